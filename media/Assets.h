// The assets compiled into the program file, found by their path-like names.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace korv {

struct Asset {
    std::string_view name;  // e.g. "main/achtergrond.jpg", "tiles/vol.bmp", "sounds/snd01.wav"
    std::span<const std::uint8_t> bytes;
};

// Every embedded asset, in name order.
std::span<const Asset> AllAssets();

// The bytes of the named asset (exact name), or an empty span when there is none.
std::span<const std::uint8_t> FindAsset(std::string_view name);

}  // namespace korv
