// The windows' making and the global pointers' lifetime.
#include "windows/ProgramWindows.h"

#include "ui/WindowFace.h"

namespace korv {
ProgramWindows::DefaultFace::DefaultFace() { ui::UseWindowFaceByDefault(); }

ProgramWindows::ProgramWindows() {
    korv::settings = &settings;
    korv::info2 = &info2;
    korv::winst2 = &winst2;
}

ProgramWindows::~ProgramWindows() {
    korv::winst2 = nullptr;
    korv::info2 = nullptr;
    korv::settings = nullptr;
}

}  // namespace korv
