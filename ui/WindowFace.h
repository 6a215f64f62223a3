// The face the windows' own controls (edit field, list, switches) draw their text in.
#pragma once

#include <QFont>

namespace korv::ui {

// The old desktop's dialog face at its size, by its metric twin here.
QFont WindowFace();

// Makes the window face the application's default; tool tips keep the desktop's. An edit field lays its text
// out in the default face as it is made, before it takes its window's: with the desktop's there, the first
// show of a window with one loads a face that nothing draws in. Call before the first window shows.
void UseWindowFaceByDefault();

}  // namespace korv::ui
