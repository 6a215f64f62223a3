// The kept folders: a base variable counts only when it is an absolute path, else its default in the home.
#include <stdlib.h>

#include <gtest/gtest.h>

#include "tests/ui/KeptScratch.h"
#include "ui/KeptPlaces.h"

namespace korv::ui::test {
namespace {

using KeptPlaces = KeptScratch;

TEST_F(KeptPlaces, EachFolderFollowsItsVariableOnlyWhenItIsAbsolute) {
    struct Folder {
        const char* variable;
        QString (*place)();
        std::string homeDefault;
    };
    const Folder folders[] = {
        {"XDG_CONFIG_HOME", SettingsFolder, "/.config/korvanite"},
        {"XDG_STATE_HOME", PlayFolder, "/.local/state/korvanite"},
        {"XDG_DATA_HOME", SolvedFolder, "/.local/share/korvanite"},
    };
    const std::string home = Path("home");
    struct Case {
        std::optional<std::string> value;   // none: unset
        std::optional<std::string> folder;  // none: the default in the home
    };
    const Case cases[] = {
        {"/srv/kept", "/srv/kept/korvanite"},
        {"/srv/kept/", "/srv/kept/korvanite"},
        {"/srv//kept/../other", "/srv/other/korvanite"},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"kept", std::nullopt},
        {"./kept", std::nullopt},
        {"~/kept", std::nullopt},
    };
    for (const Folder& f : folders) {
        for (const Case& c : cases) {
            if (c.value)
                setenv(f.variable, c.value->c_str(), 1);
            else
                unsetenv(f.variable);
            EXPECT_EQ(f.place().toStdString(), c.folder.value_or(home + f.homeDefault))
                << f.variable << "=" << c.value.value_or("(unset)");
        }
    }
}

}  // namespace
}  // namespace korv::ui::test
