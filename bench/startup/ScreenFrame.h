// One grab of a window's pixels as the X server shows them.
#pragma once

#include <cstdint>

namespace korv::bench {

struct ScreenFrame {
    int width = 0;
    int height = 0;
    const std::uint8_t* data = nullptr;  // 32 bits a pixel, 0x00RRGGBB in the machine's order
    int bytesPerLine = 0;

    std::uint32_t rgb(int x, int y) const {
        return *reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * bytesPerLine + 4 * x) &
               0xFFFFFFu;
    }
};

}  // namespace korv::bench
