// The bodies of the fuzz targets, shared with the test that replays the corpus.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace korv::fuzz {

// What one input came to. fault names a broken promise of the code under test (a result
// that contradicts itself); the fuzz targets abort on it and the replay test fails on it.
struct Outcome {
    bool accepted = false;
    std::string error;  // the reader's reason for refusing the input
    std::string fault;
};

// DecodeJpeg and DecodeBmp: a picture, or an empty image with a reason.
Outcome DecodeJpegInput(std::span<const std::uint8_t> bytes);
Outcome DecodeBmpInput(std::span<const std::uint8_t> bytes);

// ReadWave, then, for a cue that parses, the cue player on a stand-in device with SDL's own
// converters: the open, one play request, the first buffers of the cue at the device and the
// close. accepted means the cue was sounding right after the request.
Outcome LoadCueInput(std::span<const std::uint8_t> bytes);

// ReadSavedGame and ReadSolvedPictures: what they accept, written again, reads back equal (a saved game written
// again is the very text read, and restored into a game it saves as itself); a refusal leaves nothing.
Outcome ReadSavedGameInput(std::span<const std::uint8_t> bytes);
Outcome ReadSolvedPicturesInput(std::span<const std::uint8_t> bytes);

}  // namespace korv::fuzz
