// Writes the generated seeds of the fuzz corpus: small valid files of every layout the readers take, and games played.
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/Catalogue.h"
#include "game/Marking.h"
#include "game/SavedGame.h"
#include "game/SolvedPictures.h"
#include "game/Stroke.h"
#include "tests/media/PutLittleEndian.h"
#include "tests/media/WaveFixture.h"
#include "tools/assetgen/JpegEncoder.h"

namespace korv {
namespace {

namespace fs = std::filesystem;
using test::PutU16;
using test::PutU32;
using Bytes = std::vector<std::uint8_t>;

// Gives each pixel and channel a fixed level, so every seed is reproducible. The cast wraps it
// modulo 256: x=1, y=1, channel 2 gives 37+23+182=242.
std::uint8_t Level(int x, int y, int channel) { return static_cast<std::uint8_t>(37 * x + 23 * y + 91 * channel); }

enum class JpegKind { BaselineWithRestarts, Progressive, Subsampled, Grayscale, Arithmetic };

// Each call of the row callback overwrites the same one-row buffer and returns it, so a returned
// pointer holds row y only until the next call.
Bytes EncodeJpeg(int width, int height, JpegKind kind) {
    const bool gray = kind == JpegKind::Grayscale;
    const int components = gray ? 1 : 3;
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(width) * components);
    const JpegSamples input{width, height, components, [&](int y) {
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < components; ++ch) samples[static_cast<std::size_t>(x * components + ch)] = Level(x, y, ch);
        return samples.data();
    }};
    // Quality 85. The lambda adjusts the compressor for each kind. Grayscale has one component, so
    // its sampling is left as it is.
    return CompressJpeg(input, 85, [kind, gray](jpeg_compress_struct& c) {
        // libjpeg's default is 2x2 luma; the game's own pictures are unsubsampled.
        if (kind != JpegKind::Subsampled && !gray) WithoutSubsampling(c);
        // A restart marker after every MCU row puts the decoder's restart handling in the seed.
        if (kind == JpegKind::BaselineWithRestarts) c.restart_in_rows = 1;
        if (kind == JpegKind::Progressive) jpeg_simple_progression(&c);
        if (kind == JpegKind::Arithmetic) c.arith_code = TRUE;
    });
}

// gap: bytes between the headers and the pixels; the image-size field is left 0 when there is one.
Bytes EncodeBmp(int width, int height, std::size_t gap) {
    // Rows of 3-byte pixels are padded to a multiple of 4 bytes. Widths 1, 2, 3 and 4 give strides
    // 4, 8, 12 and 12, which is 1, 2, 3 and 0 bytes of padding.
    const std::size_t stride = static_cast<std::size_t>(width * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header. The gap bytes follow and stay
    // zero.
    const std::size_t pixelOffset = 54 + gap;
    // Zero-filled, so the compression field, the unset header fields, the gap and the row padding
    // are all 0.
    Bytes b(pixelOffset + stride * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    PutU32(b, 2, static_cast<std::uint32_t>(b.size()));
    PutU32(b, 10, static_cast<std::uint32_t>(pixelOffset));
    PutU32(b, 14, 40);
    PutU32(b, 18, static_cast<std::uint32_t>(width));
    // A positive height marks bottom-up rows in BMP, so y=0 here is stored first and is the bottom
    // row.
    PutU32(b, 22, static_cast<std::uint32_t>(height));
    PutU16(b, 26, 1);
    PutU16(b, 28, 24);
    PutU32(b, 34, gap == 0 ? static_cast<std::uint32_t>(stride * height) : 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch) b[pixelOffset + stride * y + 3 * x + ch] = Level(x, y, ch);
    return b;
}

// A tone of a tenth of a second, or of the given number of frames.
Bytes EncodeTone(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::size_t frames = 0) {
    // With no frame count, a tenth of the rate is used: 32000 Hz gives 3200 frames.
    if (frames == 0) frames = rate / 10;
    Bytes data;
    for (std::size_t i = 0; i < frames; ++i)
        for (std::uint16_t ch = 0; ch < channels; ++ch) {
            // Half of full scale, at 440 Hz times the channel number, so the two stereo channels
            // differ (440 and 880 Hz).
            const double level = 0.5 * std::sin(2 * 3.14159265 * 440.0 * (ch + 1) * static_cast<double>(i) / rate);
            if (bits == 8) {
                // 8-bit samples are unsigned around 128, so levels stay within about 128±64.
                data.push_back(static_cast<std::uint8_t>(128 + std::lround(127 * level)));
            } else {
                // 16-bit samples are signed and stored low byte first.
                const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(32767 * level)));
                data.push_back(static_cast<std::uint8_t>(sample));
                data.push_back(static_cast<std::uint8_t>(sample >> 8));
            }
        }
    return test::MakeWave(channels, rate, bits, data);
}

// The window's side of a press, left out.
class NoEffects final : public PressEffects {
public:
    void requestCue(const char*) override {}
    void showTile(int, int, CellState) override {}
    void showWinWindow() override {}
};

enum class Play { AFewPresses, StrokesAndUndo, Finished };

Bytes SavedGameOf(std::string_view title, Play play) {
    GameState game;
    GameUi ui;
    NoEffects effects;
    StartPuzzle(game, title);
    // A finished game presses Left on every cell whose solution is 1. The index is split into row
    // (index / kBoardSide) and column (the remainder).
    if (play == Play::Finished) {
        for (int index = 0; index < kCellCount; ++index)
            if (game.solution[static_cast<std::size_t>(index)] == 1)
                PressCell(game, Button::Left, {index / kBoardSide, index % kBoardSide}, effects);
    } else {
        PressCell(game, Button::Left, {2, 3}, effects);
        // Right and then Left on the same cell {4, 3} puts a cell changed twice into the seed.
        PressCell(game, Button::Right, {4, 3}, effects);
        PressCell(game, Button::Left, {4, 3}, effects);
    }
    if (play == Play::StrokesAndUndo) {
        // A right-button stroke dragged along row 7, then a fresh start and two undos, so the
        // saved text carries history.
        BeginStroke(game, ui, Button::Right, {0, 7}, effects);
        DragStroke(game, ui, 12, 7, effects);
        EndStroke(ui);
        StartAfresh(game, effects);
        Undo(game, effects);
        Undo(game, effects);
    }
    // The cursor, play time and hint count are fixed, so each run writes the same bytes. A
    // finished game records 0 hints.
    const std::string text = WriteSavedGame(SaveGame(game, {5, 6}, 83'250, play == Play::Finished ? 0 : 2));
    return {text.begin(), text.end()};
}

// A count of n gives n-1 numbered random titles plus one record for the first catalogue title. A
// count of 0 gives no records at all.
Bytes SolvedPicturesOf(int count) {
    SolvedPictures solved;
    for (int number = 1; number < count; ++number)
        solved.RecordSolve("Random " + std::to_string(number * 7919), "2026-12-0" + std::to_string(number),
                           60'000 * number, number % 3);
    if (count > 0) solved.RecordSolve(kPuzzleTitles[0], "2024-02-29", 3'723'000, 4);
    const std::string text = WriteSolvedPictures(solved);
    return {text.begin(), text.end()};
}

void Write(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
}

}  // namespace
}  // namespace korv

// Exits with 2 unless exactly one corpus folder is given. The seeds' valid- prefix marks the files
// that CorpusReplay requires to be accepted, and it requires at least 3 in each folder. This
// writes 5 jpeg, 5 bmp, 4 wave, 3 game and 3 solved seeds.
int main(int argc, char** argv) {
    using namespace korv;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    Write(corpus / "jpeg/valid-baseline-restarts.jpg", EncodeJpeg(19, 13, JpegKind::BaselineWithRestarts));
    Write(corpus / "jpeg/valid-progressive.jpg", EncodeJpeg(19, 13, JpegKind::Progressive));
    Write(corpus / "jpeg/valid-subsampled.jpg", EncodeJpeg(17, 9, JpegKind::Subsampled));
    Write(corpus / "jpeg/valid-grayscale.jpg", EncodeJpeg(9, 7, JpegKind::Grayscale));
    Write(corpus / "jpeg/valid-arithmetic.jpg", EncodeJpeg(16, 8, JpegKind::Arithmetic));
    // Widths 1 to 4 cover paddings of 1, 2, 3 and 0 bytes.
    for (int width = 1; width <= 4; ++width)  // every row padding
        Write(corpus / ("bmp/valid-" + std::to_string(width) + "x3.bmp"), EncodeBmp(width, 3, 0));
    // A gap of 6 puts the pixels at offset 60 and leaves the image-size field 0. Width 5 gives a
    // stride of 16.
    Write(corpus / "bmp/valid-gap-before-pixels.bmp", EncodeBmp(5, 2, 6));
    Write(corpus / "wave/valid-8bit-mono.wav", EncodeTone(1, 32000, 8));
    // 2215 frames of 8-bit mono is 2215 data bytes, an odd length.
    Write(corpus / "wave/valid-8bit-odd-length.wav", EncodeTone(1, 22050, 8, 2205 + 10));  // with its pad byte
    Write(corpus / "wave/valid-16bit-mono.wav", EncodeTone(1, 44100, 16));
    Write(corpus / "wave/valid-16bit-stereo.wav", EncodeTone(2, 22050, 16));
    Write(corpus / "game/valid-a-few-presses.txt", SavedGameOf(kPuzzleTitles[0], Play::AFewPresses));
    Write(corpus / "game/valid-strokes-and-undo.txt", SavedGameOf("Random 4711", Play::StrokesAndUndo));
    Write(corpus / "game/valid-finished.txt", SavedGameOf(kPuzzleTitles[1], Play::Finished));
    Write(corpus / "solved/valid-none.txt", SolvedPicturesOf(0));
    Write(corpus / "solved/valid-one.txt", SolvedPicturesOf(1));
    Write(corpus / "solved/valid-several.txt", SolvedPicturesOf(6));
    return 0;
}
