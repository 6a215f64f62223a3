// The win animation: a figure on a stool throwing its arms up in cheer and lowering them again.
#include "tools/assetgen/Artwork.h"

#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/Canvas.h"

namespace korv {
namespace {

constexpr int kHeight = 142;
constexpr double kCentre = 53;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * kPi;

constexpr std::uint32_t kSkin = 0xF0C39A;
constexpr std::uint32_t kSkinShade = 0xC98F66;
constexpr std::uint32_t kShirt = 0x2F63C0;
constexpr std::uint32_t kShirtShade = 0x1D3F86;
constexpr std::uint32_t kTrousers = 0x2A2A38;
constexpr std::uint32_t kWood = 0x8A5628;
constexpr std::uint32_t kWoodShade = 0x5A3414;
constexpr std::uint32_t kHair = 0x3A2416;

// One moment of the movement.
struct Pose {
    double upperArm;  // screen angle of the upper arm, radians (pi/2 hangs straight down)
    double forearm;
    double lift;      // pixels the body rises off the seat
    double mouth;     // 0 smile, 1 wide-open cheer
    bool eyesClosed;
};

constexpr double Deg(double degrees) { return degrees * kPi / 180.0; }

// Arm angles are for the figure's right arm (the viewer's left); the other mirrors them.
constexpr std::array<Pose, 5> kPoses = {{
    {Deg(112), Deg(60), 0, 0.0, false},    // hands resting on the knees
    {Deg(165), Deg(215), 1, 0.3, false},   // arms swing out
    {Deg(235), Deg(260), 3, 0.9, true},    // arms high: cheer
    {Deg(222), Deg(285), 2, 1.0, true},    // fists shaken over the head
    {Deg(150), Deg(120), 1, 0.4, false},   // arms come down again
}};

// Pixels over which the frame's own red gives way to the background's ground at its right edge.
constexpr double kBlendWidth = 36;

void Backdrop(cairo_t* cr, int width) {
    SetSourceHex(cr, 0xE01812);
    cairo_paint(cr);
    // Studio light from the front: brighter behind the figure, a little darker in the corners.
    cairo_pattern_t* light = cairo_pattern_create_radial(kCentre, 55, 5, kCentre, 70, 95);
    AddStopHex(light, 0.0, 0xFF5A40, 0.45);
    AddStopHex(light, 1.0, 0x600000, 0.25);
    DrawWithPattern(cr, light, PatternUse::Paint);
    // The background's own ground shows through more and more towards the right edge, so that the frame
    // ends where the background begins without a seam.
    cairo_push_group(cr);
    PaintWinGround(cr);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* blend = cairo_pattern_create_linear(width - kBlendWidth, 0, width, 0);
    cairo_pattern_add_color_stop_rgba(blend, 0.0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(blend, 1.0, 0, 0, 0, 1.0);
    cairo_mask(cr, blend);
    cairo_pattern_destroy(blend);
    // Soft floor shadow under the stool.
    for (int i = 0; i < 6; ++i) {
        SetSourceHex(cr, 0x400000, 0.07);
        cairo_save(cr);
        cairo_translate(cr, kCentre + 4, 131);
        cairo_scale(cr, 1.0, 0.22);
        cairo_arc(cr, 0, 0, 30 - i * 3.5, 0, kTwoPi);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

void Stool(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.2);
    SetSourceHex(cr, kWoodShade);
    cairo_move_to(cr, kCentre - 15, 98);
    cairo_line_to(cr, kCentre - 20, 131);
    cairo_move_to(cr, kCentre + 15, 98);
    cairo_line_to(cr, kCentre + 20, 131);
    cairo_move_to(cr, kCentre - 5, 99);
    cairo_line_to(cr, kCentre - 6, 127);
    cairo_move_to(cr, kCentre + 5, 99);
    cairo_line_to(cr, kCentre + 6, 127);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, kCentre - 18, 118);
    cairo_line_to(cr, kCentre + 18, 118);
    cairo_stroke(cr);
}

void Seat(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kCentre, 96);
    cairo_scale(cr, 1.0, 0.3);
    cairo_arc(cr, 0, 0, 21, 0, kTwoPi);
    cairo_restore(cr);
    cairo_pattern_t* wood = cairo_pattern_create_linear(kCentre - 21, 0, kCentre + 21, 0);
    AddStopHex(wood, 0.0, 0xB07840);
    AddStopHex(wood, 1.0, kWood);
    DrawWithPattern(cr, wood, PatternUse::Fill);
    SetSourceHex(cr, kWoodShade);
    cairo_rectangle(cr, kCentre - 21, 96, 42, 3);
    cairo_fill(cr);
}

void Legs(cairo_t* cr, double lift) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        // Thigh coming towards the viewer, shin down to the floor, a shoe.
        const double hipX = kCentre + side * 7;
        const double kneeX = kCentre + side * 12;
        SetSourceHex(cr, kTrousers);
        cairo_set_line_width(cr, 10);
        cairo_move_to(cr, hipX, 90 - lift);
        cairo_line_to(cr, kneeX, 99 - lift * 0.5);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 8);
        cairo_move_to(cr, kneeX, 99 - lift * 0.5);
        cairo_line_to(cr, kneeX + side * 2, 125);
        cairo_stroke(cr);
        SetSourceHex(cr, 0x151515);
        cairo_save(cr);
        cairo_translate(cr, kneeX + side * 4, 128);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, 6, 0, kTwoPi);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

void Torso(cairo_t* cr, double lift) {
    const double shoulders = 56 - lift;
    const double waist = 90 - lift;
    cairo_move_to(cr, kCentre - 14, shoulders + 2);
    cairo_curve_to(cr, kCentre - 10, shoulders - 2, kCentre + 10, shoulders - 2, kCentre + 14, shoulders + 2);
    cairo_line_to(cr, kCentre + 11, waist);
    cairo_line_to(cr, kCentre - 11, waist);
    cairo_close_path(cr);
    cairo_pattern_t* shirt = cairo_pattern_create_linear(kCentre - 14, 0, kCentre + 14, 0);
    AddStopHex(shirt, 0.0, 0x4A80DA);
    AddStopHex(shirt, 0.6, kShirt);
    AddStopHex(shirt, 1.0, kShirtShade);
    DrawWithPattern(cr, shirt, PatternUse::Fill);
    // Collar.
    SetSourceHex(cr, kSkinShade);
    cairo_move_to(cr, kCentre - 4, shoulders - 1);
    cairo_line_to(cr, kCentre, shoulders + 5);
    cairo_line_to(cr, kCentre + 4, shoulders - 1);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Arm(cairo_t* cr, const Pose& pose, double side, double lift) {
    // side -1 is the figure's right arm on the viewer's left; the other one is its mirror image.
    const double shoulderX = kCentre + side * 12;
    const double shoulderY = 59 - lift;
    const double upper = side < 0 ? pose.upperArm : kPi - pose.upperArm;
    const double lower = side < 0 ? pose.forearm : kPi - pose.forearm;
    const double elbowX = shoulderX + 15 * std::cos(upper);
    const double elbowY = shoulderY + 15 * std::sin(upper);
    const double handX = elbowX + 14 * std::cos(lower);
    const double handY = elbowY + 14 * std::sin(lower);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSourceHex(cr, kShirtShade);
    cairo_set_line_width(cr, 7.5);
    cairo_move_to(cr, shoulderX, shoulderY);
    cairo_line_to(cr, elbowX, elbowY);
    cairo_stroke(cr);
    SetSourceHex(cr, kShirt);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, shoulderX, shoulderY);
    cairo_line_to(cr, elbowX, elbowY);
    cairo_stroke(cr);
    SetSourceHex(cr, kSkin);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, elbowX, elbowY);
    cairo_line_to(cr, handX, handY);
    cairo_stroke(cr);
    cairo_arc(cr, handX, handY, 3.6, 0, kTwoPi);
    cairo_fill(cr);
    SetSourceHex(cr, kSkinShade);
    cairo_set_line_width(cr, 0.8);
    cairo_arc(cr, handX, handY, 3.6, 0, kTwoPi);
    cairo_stroke(cr);
}

void Head(cairo_t* cr, const Pose& pose, double lift) {
    const double cx = kCentre;
    const double cy = 41 - lift;
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 4, cy - 4, 2, cx, cy, 12);
    AddStopHex(face, 0.0, 0xFFE0C0);
    AddStopHex(face, 0.7, kSkin);
    AddStopHex(face, 1.0, kSkinShade);
    cairo_arc(cr, cx, cy, 11, 0, kTwoPi);
    DrawWithPattern(cr, face, PatternUse::Fill);
    // Ears.
    SetSourceHex(cr, kSkinShade);
    cairo_arc(cr, cx - 11, cy + 1, 2.2, 0, kTwoPi);
    cairo_arc(cr, cx + 11, cy + 1, 2.2, 0, kTwoPi);
    cairo_fill(cr);
    // Hair over the top of the head.
    SetSourceHex(cr, kHair);
    cairo_arc(cr, cx, cy, 11.5, kPi * 1.03, kPi * 1.97);
    cairo_curve_to(cr, cx + 8, cy - 9, cx + 2, cy - 6, cx - 3, cy - 8);
    cairo_curve_to(cr, cx - 7, cy - 7, cx - 10, cy - 5, cx - 11.4, cy - 1);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Eyes: dots, or happy arcs when the cheer closes them.
    SetSourceHex(cr, 0x201010);
    if (pose.eyesClosed) {
        cairo_set_line_width(cr, 1.2);
        for (double side : {-1.0, 1.0}) {
            cairo_arc(cr, cx + side * 4, cy + 0.5, 2, kPi * 1.1, kPi * 1.9);
            cairo_stroke(cr);
        }
    } else {
        cairo_arc(cr, cx - 4, cy, 1.3, 0, kTwoPi);
        cairo_arc(cr, cx + 4, cy, 1.3, 0, kTwoPi);
        cairo_fill(cr);
    }
    // Mouth: from a smile to a wide-open shout.
    const double open = pose.mouth;
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 5);
    cairo_scale(cr, 1.0, 0.35 + 0.65 * open);
    cairo_arc(cr, 0, 0, 3.5 + open, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    SetSourceHex(cr, open > 0.2 ? 0x801818 : 0x201010);
    cairo_fill(cr);
    // Cheeks.
    SetSourceHex(cr, 0xF08070, 0.35);
    cairo_arc(cr, cx - 7, cy + 4, 2.2, 0, kTwoPi);
    cairo_arc(cr, cx + 7, cy + 4, 2.2, 0, kTwoPi);
    cairo_fill(cr);
}

}  // namespace

RgbImage MakeWinFrame(int frame) {
    const int width = (frame == 2 || frame == 3) ? 107 : 106;
    const Pose& pose = kPoses[static_cast<std::size_t>(frame - 1)];
    Canvas canvas(width, kHeight);
    cairo_t* cr = canvas.cr();
    Backdrop(cr, width);
    Stool(cr);
    Seat(cr);
    Legs(cr, pose.lift);
    Torso(cr, pose.lift);
    Head(cr, pose, pose.lift);
    Arm(cr, pose, -1, pose.lift);
    Arm(cr, pose, 1, pose.lift);
    return canvas.rgb();
}

}  // namespace korv
