// The main window's key table against what tells players the keys: the README's key table, the help text and
// the board's description for screen readers; and each key's action reached through the window's key path.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "game/StoredText.h"
#include "game/StoredTexts.h"
#include "tests/windows/GameWindows.h"
#include "windows/BoardKeys.h"

namespace korv::test {
namespace {

// The rows of the README's table of the main window's keys.
std::string ReadmeKeyTable() {
    std::ifstream file(KORVANITE_SOURCE_DIR "/README.md");
    std::stringstream whole;
    whole << file.rdbuf();
    const std::string text = whole.str();
    const std::size_t start = text.find("| key | in the main window |");
    const std::size_t end = text.find("\n\n", start);
    EXPECT_NE(start, std::string::npos) << "the README has no table of the main window's keys";
    return start == std::string::npos ? std::string() : text.substr(start, end - start);
}

std::string HelpText() {
    std::string help;
    for (const std::string_view line : InfoLines) {
        StoredTextBuffer buffer;
        help += std::string(DecodeStoredText(line, buffer)) + " ";
    }
    return help;
}

TEST(BoardKeys, EachKeyIsNamedWhereThePlayerReadsTheKeys) {
    const std::string readme = ReadmeKeyTable();
    const std::string help = HelpText();
    for (const BoardKey& entry : kBoardKeys) {
        const std::string name(entry.name);
        EXPECT_NE(readme.find("**" + name + "**"), std::string::npos) << name << " is not in the README's key table";
        if (!entry.helpName.empty()) {
            EXPECT_NE(help.find(entry.helpName), std::string::npos) << name << " is not in the help text";
        }
    }
    // And the other way round: a key the README names in bold is one the window has ("Ctrl" alone goes with
    // the wheel and the keypad's plus).
    std::set<std::string> names{"Ctrl"};
    for (const BoardKey& entry : kBoardKeys) names.emplace(entry.name);
    const std::regex bold(R"(\*\*([^*]+)\*\*)");
    for (std::sregex_iterator it(readme.begin(), readme.end(), bold), end; it != end; ++it)
        EXPECT_TRUE(names.count((*it)[1].str())) << (*it)[1].str() << " in the README is no key of the window";
}

TEST(BoardKeys, NoKeyStandsForTwoActions) {
    std::set<std::pair<int, int>> seen;
    for (const BoardKey& entry : kBoardKeys)
        EXPECT_TRUE(seen.emplace(entry.key, entry.modifiers.toInt()).second) << entry.name << " is in the table twice";
}

class BoardKeysInTheWindow : public GameWindows {};

TEST_F(BoardKeysInTheWindow, TheBoardsDescriptionNamesItsKeys) {
    const std::string description = puzzlemain->PaintBox1->accessibleDescription().toStdString();
    for (const BoardKey& entry : kBoardKeys) {
        if (!entry.descriptionName.empty()) {
            EXPECT_NE(description.find(entry.descriptionName), std::string::npos)
                << entry.name << " is not in the board's description";
        }
    }
}

// The keypad's keys are the same keys; a modifier pressed alone is no key of the board.
TEST_F(BoardKeysInTheWindow, TheKeypadsKeysAreTheSameKeysAndAModifierAloneIsNone) {
    EXPECT_EQ(BoardActionOf(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier), BoardAction::ZoomIn);
    EXPECT_EQ(BoardActionOf(Qt::Key_Left, Qt::KeypadModifier), BoardAction::Left);
    EXPECT_EQ(BoardActionOf(Qt::Key_Left, Qt::AltModifier), std::nullopt);
    ShowMain();
    EXPECT_FALSE(puzzlemain->FormKeyDown(Qt::Key_Shift, Qt::ShiftModifier));
    EXPECT_FALSE(puzzlemain->FormKeyDown(Qt::Key_A, Qt::NoModifier));
    EXPECT_TRUE(puzzlemain->FormKeyDown(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_EQ(Game().board[0], Full) << "the keypad's Enter fills the cursor's cell";
}

}  // namespace
}  // namespace korv::test
