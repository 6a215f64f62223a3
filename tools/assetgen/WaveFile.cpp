// Quantises samples and writes them with the RIFF, format and data headers.
#include "tools/assetgen/WaveFile.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/ByteWriter.h"

namespace korv {

std::vector<std::uint8_t> EncodeWave(const std::vector<double>& samples, WaveFormat format) {
    // This is bytes per mono frame: 1 for 8-bit and 2 for 16-bit.
    const std::uint16_t blockAlign = format.bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);
    // RIFF chunks must have even length, so a pad byte is added when the data size is odd.
    const std::uint32_t padBytes = dataBytes % 2;

    ByteWriter out;
    out.tag("RIFF");
    // The size counts everything after this field: "WAVE", the 24-byte format chunk and the data
    // chunk. Three 8-bit samples give 4+24+8+3+1 = 40.
    out.u32(4 + (8 + 16) + (8 + dataBytes + padBytes));
    out.tag("WAVE");
    out.tag("fmt ");
    out.u32(16);
    out.u16(1);  // PCM
    out.u16(1);  // mono
    out.u32(format.sampleRate);
    out.u32(format.sampleRate * blockAlign);
    out.u16(blockAlign);
    out.u16(format.bitsPerSample);
    out.tag("data");
    out.u32(dataBytes);
    for (double sample : samples) {
        const double s = std::clamp(sample, -1.0, 1.0);
        if (format.bitsPerSample == 8) {
            // 8-bit samples are unsigned and centred on 128: -1 maps to 1 and 1 maps to 255.
            out.u8(static_cast<std::uint8_t>(std::lround(128.0 + s * 127.0)));
        } else {
            // Going through int16 keeps the two's-complement bit pattern of negative samples.
            out.u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0))));
        }
    }
    if (padBytes != 0) {
        out.u8(0);
    }
    return out.take();
}

}  // namespace korv
