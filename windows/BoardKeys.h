// The main window's keys: each key with its modifiers, the action it stands for and the names players read.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <Qt>

namespace korv {

enum class BoardAction {
    Left, Right, Up, Down, RowStart, RowEnd, ColumnStart, ColumnEnd,
    StrokeLeft, StrokeRight, StrokeUp, StrokeDown,
    Fill, Dot,
    Undo, Redo, StartAfresh, Hint, ClueHelp, NewPicture, ReadRow, ReadColumn,
    Info, Settings, Quit,
    ZoomIn, ZoomOut, ZoomReset,
};

struct BoardKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    BoardAction action;
    // As the README's key table writes it, in bold.
    std::string_view name;
    // As the help text and the board's description for screen readers name it; empty where they leave the
    // key to the README (a second key for the same action, or a button's key).
    std::string_view helpName;
    std::string_view descriptionName;
};

inline constexpr Qt::KeyboardModifiers kNoKeys = Qt::NoModifier;
inline constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
inline constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
inline constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Plus is Shift with the equals key on many keyboards, and the keypad's own key besides (the keypad's
// modifier is taken off before the look-up).
inline constexpr std::array kBoardKeys = {
    BoardKey{Qt::Key_Left, kNoKeys, BoardAction::Left, "Left", "arrows", "Arrow keys"},
    BoardKey{Qt::Key_Right, kNoKeys, BoardAction::Right, "Right", "arrows", "Arrow keys"},
    BoardKey{Qt::Key_Up, kNoKeys, BoardAction::Up, "Up", "arrows", "Arrow keys"},
    BoardKey{Qt::Key_Down, kNoKeys, BoardAction::Down, "Down", "arrows", "Arrow keys"},
    BoardKey{Qt::Key_Home, kNoKeys, BoardAction::RowStart, "Home", "", "Home"},
    BoardKey{Qt::Key_End, kNoKeys, BoardAction::RowEnd, "End", "", "End"},
    BoardKey{Qt::Key_PageUp, kNoKeys, BoardAction::ColumnStart, "Page Up", "", "Page Up"},
    BoardKey{Qt::Key_PageDown, kNoKeys, BoardAction::ColumnEnd, "Page Down", "", "Page Down"},
    BoardKey{Qt::Key_Left, kShift, BoardAction::StrokeLeft, "Shift+Left", "Shift and an arrow", "Shift with an arrow key"},
    BoardKey{Qt::Key_Right, kShift, BoardAction::StrokeRight, "Shift+Right", "Shift and an arrow", "Shift with an arrow key"},
    BoardKey{Qt::Key_Up, kShift, BoardAction::StrokeUp, "Shift+Up", "Shift and an arrow", "Shift with an arrow key"},
    BoardKey{Qt::Key_Down, kShift, BoardAction::StrokeDown, "Shift+Down", "Shift and an arrow", "Shift with an arrow key"},
    BoardKey{Qt::Key_Space, kNoKeys, BoardAction::Fill, "Space", "Space", "Space"},
    BoardKey{Qt::Key_Return, kNoKeys, BoardAction::Fill, "Enter", "", "Enter"},
    BoardKey{Qt::Key_Enter, kNoKeys, BoardAction::Fill, "Enter", "", "Enter"},
    BoardKey{Qt::Key_X, kNoKeys, BoardAction::Dot, "X", "X", "X"},
    BoardKey{Qt::Key_Period, kNoKeys, BoardAction::Dot, ".", "", "full stop"},
    BoardKey{Qt::Key_Z, kCtrl, BoardAction::Undo, "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"},
    BoardKey{Qt::Key_Z, kCtrlShift, BoardAction::Redo, "Ctrl+Shift+Z", "", "Ctrl+Shift+Z"},
    BoardKey{Qt::Key_Y, kCtrl, BoardAction::Redo, "Ctrl+Y", "Ctrl+Y", "Ctrl+Y"},
    BoardKey{Qt::Key_R, kCtrl, BoardAction::StartAfresh, "Ctrl+R", "Ctrl+R", "Ctrl+R"},
    BoardKey{Qt::Key_H, kNoKeys, BoardAction::Hint, "H", "H", "H"},
    BoardKey{Qt::Key_C, kNoKeys, BoardAction::ClueHelp, "C", "C", "C"},
    BoardKey{Qt::Key_N, kCtrl, BoardAction::NewPicture, "Ctrl+N", "Ctrl+N", ""},
    BoardKey{Qt::Key_R, kNoKeys, BoardAction::ReadRow, "R", "R", ""},
    BoardKey{Qt::Key_R, kShift, BoardAction::ReadColumn, "Shift+R", "Shift+R", ""},
    BoardKey{Qt::Key_F1, kNoKeys, BoardAction::Info, "F1", "", ""},
    BoardKey{Qt::Key_Comma, kCtrl, BoardAction::Settings, "Ctrl+Comma", "", ""},
    BoardKey{Qt::Key_Q, kCtrl, BoardAction::Quit, "Ctrl+Q", "", ""},
    BoardKey{Qt::Key_Plus, kCtrl, BoardAction::ZoomIn, "Ctrl+Plus", "Ctrl+Plus", ""},
    BoardKey{Qt::Key_Plus, kCtrlShift, BoardAction::ZoomIn, "Ctrl+Plus", "Ctrl+Plus", ""},
    BoardKey{Qt::Key_Equal, kCtrl, BoardAction::ZoomIn, "Ctrl+=", "", ""},
    BoardKey{Qt::Key_Equal, kCtrlShift, BoardAction::ZoomIn, "Ctrl+=", "", ""},
    BoardKey{Qt::Key_Minus, kCtrl, BoardAction::ZoomOut, "Ctrl+Minus", "Ctrl+Minus", ""},
    BoardKey{Qt::Key_0, kCtrl, BoardAction::ZoomReset, "Ctrl+0", "Ctrl+0", ""},
};

// The action of a key; the keypad's keys are the same keys.
inline std::optional<BoardAction> BoardActionOf(int key, Qt::KeyboardModifiers modifiers) {
    modifiers &= ~Qt::KeypadModifier;
    for (const BoardKey& entry : kBoardKeys)
        if (entry.key == key && entry.modifiers == modifiers) return entry.action;
    return std::nullopt;
}

}  // namespace korv
