// The program icon for desktop menus and launchers: the emblem as PNG at the hicolor theme's sizes.
#pragma once

#include <array>
#include <filesystem>

namespace korv {

// The sizes that desktops ask the hicolor theme for.
inline constexpr std::array<int, 8> kDesktopIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Writes OUTDIR/hicolor/NxN/apps/korvanite.png for every size, ready to copy into the icon theme.
void WriteDesktopIcons(const std::filesystem::path& outDir);

}  // namespace korv
