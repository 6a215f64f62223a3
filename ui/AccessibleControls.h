// How a screen reader finds the game's windows and their own controls: frames and dialogs that list only the
// controls that matter, picture buttons and links with their press, labels with their text, and texts of lines
// with a caret.
#pragma once

#include <vector>

#include <QComboBox>
#include <QString>
#include <QWidget>

namespace korv::ui {

enum class WindowRole { Frame, Dialog };

// `window` reads as a frame or a dialog that holds `controls` alone, in this order; the rest of what it holds
// only draws. Picture buttons read as buttons (links as links) that a reader can press, labels as their text.
// A frame holds besides a status bar, hidden, through which it says words.
void ReadAsWindow(QWidget* window, WindowRole role, std::vector<QWidget*> controls);

// Makes the screen reader's views of the game's own controls known to the toolkit; before the first control asks
// for one (the toolkit keeps the first view it makes of each control).
void InstallScreenReaderViews();

// A listening screen reader says `words` once, and nothing else, for a frame of ReadAsWindow; nothing changes.
void Say(QWidget* frame, const QString& words);

// `control` reads as the read-only text `lines` (one line per '\n'), whatever it draws, with a caret at the start
// of one of its lines, the first to begin with.
void ReadAsText(QWidget* control, const QString& lines);

// While a screen reader listens: the caret of a text of ReadAsText goes `lines` lines on (back, if negative),
// within the text, and the reader is told, which then reads the line it reached.
void MoveCaretByLines(QWidget* control, int lines);

// The label `label` of ReadAsWindow reads as the label of `control`: a reader says it with that control, not as a
// loose text of the window as the window opens.
void ReadAsLabelOf(QWidget* label, QWidget* control);

// While a screen reader listens, the items of `chooser`'s list are out of its sight while the list is closed: the
// toolkit would have them tell that they show where the list last stood, or at the screen's corner before it opens.
void HideClosedList(QComboBox* chooser);

}  // namespace korv::ui
