// The face the windows' own controls (edit field, list, switches) draw their text in.
#pragma once

#include <QFont>

namespace korv::ui {

// The old desktop's dialog face and its size. A label style in them draws in the same face as the window's
// controls, which LoadWindowFace then has loaded for it too.
inline constexpr char kWindowFaceFamily[] = "MS Sans Serif";
inline constexpr int kWindowFacePixelSize = 11;

// The window face, by its metric twin here.
QFont WindowFace();

// Makes the window face the application's default; tool tips keep the desktop's. An edit field lays its text
// out in the default face as it is made, before it takes its window's: with the desktop's there, the first
// show of a window with one loads a face that nothing draws in. Call before the first window shows.
void UseWindowFaceByDefault();

// Loads the window face at the zoom, which the first show of a window with text would otherwise do: for the
// idle time after the main window's first paint. Only the face: its shaping tables and plan, which laying a
// line out would build, take more memory (about 0.1 MB) than their time is worth before they are needed.
void LoadWindowFace();

}  // namespace korv::ui
