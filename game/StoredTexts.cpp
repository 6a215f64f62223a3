// The stored texts, written readable here and complemented by the compiler.
#include "game/StoredTexts.h"

#include <algorithm>

#include "game/StoredText.h"

namespace korv {
namespace {

// The template argument is the text's character count, 27 here, as for each text below. The
// constant holds the stored form, not this readable literal, which is why the views built from it
// are decoded before use.
constexpr auto kCaptionBytes = StoreText<27>("Brannock's Korvanite puzzle");
constexpr auto kVersionBytes = StoreText<13>("Version 1.0.0");
constexpr auto kLink1Bytes = StoreText<25>("https://www.korvanite.org");
constexpr auto kLink2Bytes = StoreText<35>("https://www.korvanite.org/feedback/");

// One space rather than an empty text. InfoLines uses this one constant for each of its four blank
// help lines.
constexpr auto kBlankLine = StoreText<1>(" ");
// Each help line is wrapped to stay within kLongestStoredText (52), which the static_assert below
// checks for every text of this file. The longest lines here are 50 characters.
constexpr auto kHelp01 = StoreText<49>("Uncover the picture hidden in the 20 by 20 board.");
constexpr auto kHelp02 = StoreText<49>("The numbers over each column and left of each row");
constexpr auto kHelp03 = StoreText<47>("are the lengths of its runs of filled cells, in");
constexpr auto kHelp04 = StoreText<48>("order, blank cells between runs; the number next");
constexpr auto kHelp05 = StoreText<45>("to the board is the run nearest it. C, or the");
constexpr auto kHelp06 = StoreText<48>("Settings box, crosses off the numbers your marks");
constexpr auto kHelp07 = StoreText<47>("prove; orange numbers no longer fit their line.");
constexpr auto kHelp09 = StoreText<10>("How to win");
constexpr auto kHelp11 = StoreText<49>("A left press fills a cell, or clears a full cell.");
constexpr auto kHelp12 = StoreText<50>("A right press puts a dot on a cell (a note that it");
constexpr auto kHelp13 = StoreText<48>("stays blank) or takes it away. Dots never count.");
constexpr auto kHelp14 = StoreText<48>("Hold the button to drag the change along a line.");
constexpr auto kHelp15 = StoreText<47>("Fill every cell of the picture and no other one");
constexpr auto kHelp16 = StoreText<21>("to complete the game.");
constexpr auto kHelp18 = StoreText<49>("Keys: arrows move, Space fills, X dots, Shift and");
constexpr auto kHelp19 = StoreText<48>("an arrow drag, Ctrl+Z undoes, Ctrl+Y redoes, and");
constexpr auto kHelp20 = StoreText<49>("Ctrl+N starts a new generated picture. Ctrl+Plus,");
constexpr auto kHelp21 = StoreText<47>("Ctrl+Minus and Ctrl+0 set the zoom; R, Shift+R:");
constexpr auto kHelp22 = StoreText<45>("row, column's filled, dots, undecided. Ctrl+R");
constexpr auto kHelp23 = StoreText<50>("starts the picture afresh. H hints in three steps:");
constexpr auto kHelp24 = StoreText<49>("the line to look at, then the cells and why, then");
constexpr auto kHelp25 = StoreText<50>("it marks them, one Ctrl+Z. Wrong marks come first.");
constexpr auto kHelp27 = StoreText<49>("The game keeps your settings, the picture in play");
constexpr auto kHelp28 = StoreText<46>("and your best times in korvanite folders under");
constexpr auto kHelp29 = StoreText<45>("~/.config, ~/.local/state and ~/.local/share;");
constexpr auto kHelp30 = StoreText<40>("remove those folders to forget them all.");
constexpr auto kHelp31 = StoreText<9>("Have fun!");
// A text added to this file must also join the static_assert's list, or its length against the
// decode buffer goes unchecked.
constexpr auto kHelp32 = StoreText<8>("Brannock");

// Every stored text fits the decode buffer.
static_assert(std::max({
    kCaptionBytes.size(), kVersionBytes.size(), kLink1Bytes.size(), kLink2Bytes.size(), kBlankLine.size(),
    kHelp01.size(), kHelp02.size(), kHelp03.size(), kHelp04.size(), kHelp05.size(), kHelp06.size(), kHelp07.size(),
    kHelp09.size(), kHelp11.size(), kHelp12.size(), kHelp13.size(), kHelp14.size(), kHelp15.size(), kHelp16.size(),
    kHelp18.size(), kHelp19.size(), kHelp20.size(), kHelp21.size(), kHelp22.size(), kHelp23.size(), kHelp24.size(),
    kHelp25.size(), kHelp27.size(), kHelp28.size(), kHelp29.size(), kHelp30.size(), kHelp31.size(),
    kHelp32.size()}) <= kLongestStoredText);

}  // namespace

// constinit makes the view constant-initialized, so it is set before any dynamic initializer in
// another file can read it. As NewGame does for the caption, a reader gets readable text through
// DecodeStoredText and a StoredTextBuffer.
constinit const std::string_view kStoredCaption = StoredView(kCaptionBytes);
constinit const std::string_view kStoredVersion = StoredView(kVersionBytes);
constinit const std::string_view kStoredLink1 = StoredView(kLink1Bytes);
constinit const std::string_view kStoredLink2 = StoredView(kLink2Bytes);

// There are 32 entries in help-line order, with blanks at indices 7, 9, 16 and 25. One initializer
// too many fails to compile unless kHelpLineCount grows; one too few leaves an empty view at the
// end.
constinit const std::array<std::string_view, kHelpLineCount> InfoLines = {
    StoredView(kHelp01), StoredView(kHelp02), StoredView(kHelp03), StoredView(kHelp04),
    StoredView(kHelp05), StoredView(kHelp06), StoredView(kHelp07), StoredView(kBlankLine),
    StoredView(kHelp09), StoredView(kBlankLine), StoredView(kHelp11), StoredView(kHelp12),
    StoredView(kHelp13), StoredView(kHelp14), StoredView(kHelp15), StoredView(kHelp16),
    StoredView(kBlankLine), StoredView(kHelp18), StoredView(kHelp19), StoredView(kHelp20),
    StoredView(kHelp21), StoredView(kHelp22), StoredView(kHelp23), StoredView(kHelp24),
    StoredView(kHelp25), StoredView(kBlankLine), StoredView(kHelp27), StoredView(kHelp28),
    StoredView(kHelp29), StoredView(kHelp30), StoredView(kHelp31), StoredView(kHelp32),
};

}  // namespace korv
