// The second click of a double click whose first click closed its window: it must not go through to the window below.
#pragma once

class QMouseEvent;
class QWindow;

namespace korv::ui {

// Noted by each modal window, for every press that it receives.
void NotePressOnModalWindow(QWindow* window, const QMouseEvent& press);

// True for a press that finishes a double click begun on a modal window that has closed since: the same
// button, within the toolkit's double-click interval and distance of the noted press. Answers once for
// each noted press.
bool FinishesDoubleClickOnClosedWindow(const QMouseEvent& press);

}  // namespace korv::ui
