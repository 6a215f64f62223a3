// The main window's background: emblem, clue panels, the board's empty grid and the dark ground around them.
#include "tools/assetgen/Artwork.h"

#include <numbers>

#include "game/BoardGeometry.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Decor.h"
#include "tools/assetgen/Emblem.h"

namespace korv {
namespace {

constexpr int kSize = 348;
constexpr int kBoard = kBoardOrigin;                      // first pixel of the board, both ways
constexpr int kBoardEnd = kBoardOrigin + kBoardExtent - 1;  // last pixel of the board
constexpr int kPanelNear = 92;    // last pixel of either clue panel before the dark strip
constexpr int kColumnPanelTop = 31;
constexpr int kRowPanelLeft = 33;
constexpr int kStrip = 93;        // the 3-pixel strips run from here to the board

void Rect(cairo_t* cr, int x0, int y0, int x1, int y1, std::uint32_t colour, double alpha = 1.0) {
    SetSourceHex(cr, colour, alpha);
    cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    cairo_fill(cr);
}

// A translucent pale panel over the ground, split into 20 strips by lines on the grid's pitch.
void CluePanel(cairo_t* cr, int x0, int y0, int x1, int y1, bool vertical) {
    cairo_pattern_t* tint = vertical ? cairo_pattern_create_linear(0, y0, 0, y1 + 1)
                                     : cairo_pattern_create_linear(x0, 0, x1 + 1, 0);
    AddStopHex(tint, 0.0, 0xE0D8F6, 0.86);
    AddStopHex(tint, 1.0, 0xEEE8FC, 0.93);
    cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    DrawWithPattern(cr, tint, PatternUse::Fill);
    for (int line = kBoard + 10; line < kBoardEnd; line += kCellPitch) {
        if (vertical) {
            Rect(cr, line, y0, line, y1, 0x8E7FBE);
        } else {
            Rect(cr, x0, line, x1, line, 0x8E7FBE);
        }
    }
    // A thin darker rim keeps the panel's edge crisp against the ground.
    SetSourceHex(cr, 0x6F5FA8);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, x1 - x0, y1 - y0);
    cairo_stroke(cr);
}

void GridLine(cairo_t* cr, int line, std::uint32_t colour) {
    Rect(cr, line, kBoard, line, kBoardEnd, colour);
    Rect(cr, kBoard, line, kBoardEnd, line, colour);
}

// Every fifth line darker, as on printed puzzles, so that a player counts cells at a glance; drawn last, so
// that they run unbroken across the others.
void Board(cairo_t* cr) {
    Rect(cr, kBoard, kBoard, kBoardEnd, kBoardEnd, 0xFFFFFF);
    for (int line = kBoard + 10; line < kBoardEnd; line += kCellPitch) GridLine(cr, line, 0x808080);
    for (int cells = kCellsPerDarkLine; cells < kBoardSide; cells += kCellsPerDarkLine)
        GridLine(cr, TileStart(cells) - 1, 0x404040);
}

// Gentle scrolls that frame the board on the right and below it, where the buttons sit.
void BoardFrameOrnament(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.4);
    SetSourceHex(cr, 0x9A86D8, 0.45);
    for (int i = 0; i < 4; ++i) {
        DrawScroll(cr, 331, 120 + i * 56, 9, 0, 1.4, i % 2 == 0);
        DrawScroll(cr, 18, 120 + i * 56, 9, 3.14159, 1.4, i % 2 == 1);
    }
    cairo_restore(cr);
}

// A warm glow and a soft shadow seat the emblem on the dark ground.
void EmblemSetting(cairo_t* cr, double cx, double cy, double radius) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, radius, cx, cy, radius + 9);
    AddStopHex(glow, 0.0, 0xE8C090, 0.35);
    AddStopHex(glow, 1.0, 0xE8C090, 0.0);
    cairo_arc(cr, cx, cy, radius + 9, 0, 2 * std::numbers::pi);
    DrawWithPattern(cr, glow, PatternUse::Fill);
    for (int grow = 4; grow >= 0; --grow) {
        SetSourceHex(cr, 0x000000, 0.12);
        cairo_arc(cr, cx + 2, cy + 3, radius + grow * 0.6, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
}

}  // namespace

RgbImage MakeMainBackground() {
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    // The puzzle title and the three buttons.
    DrawDarkGround(cr, kSize, kSize, 1, {{96, 9, 250, 18}, {96, 320, 220, 18}});
    BoardFrameOrnament(cr);
    EmblemSetting(cr, 46, 46, 40);
    DrawEmblem(cr, 46, 46, 40);

    CluePanel(cr, kBoard, kColumnPanelTop, kBoardEnd, kPanelNear, true);
    CluePanel(cr, kRowPanelLeft, kBoard, kPanelNear, kBoardEnd, false);
    Rect(cr, kStrip, kStrip, kBoard - 1, kBoardEnd, 0x0C0818);
    Rect(cr, kStrip, kStrip, kBoardEnd, kBoard - 1, 0x0C0818);
    Board(cr);
    return canvas.rgb();
}

}  // namespace korv
