// The generator's own random sequence: fixed constants and integer steps, so a number draws the same picture everywhere.
#pragma once

#include <cstdint>

namespace korv {

// PCG32 (XSH RR): 64-bit state, 32-bit output.
class PictureRandom {
public:
    explicit PictureRandom(std::uint64_t seed) : state_(0) {
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
    }

    // In 0 .. bound - 1, bound > 0: the high half of a 32 x 32 bit product, bias below 2^-32 * bound.
    int Below(int bound) {
        return static_cast<int>((static_cast<std::uint64_t>(Next()) * static_cast<std::uint32_t>(bound)) >> 32u);
    }

private:
    std::uint64_t state_;
};

}  // namespace korv
