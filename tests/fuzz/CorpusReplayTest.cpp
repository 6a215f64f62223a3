// Replays every corpus file through the fuzz targets' bodies, so that a fault once found stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "tests/fuzz/FuzzEntries.h"

namespace korv::fuzz {
namespace {

namespace fs = std::filesystem;

struct Reader {
    const char* folder;
    Outcome (*entry)(std::span<const std::uint8_t>);
};

void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.folder; }

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class CorpusReplay : public testing::TestWithParam<Reader> {};

// Seeds are named valid-*: well-formed files that must be accepted. Every other file is an
// input the fuzzer kept, which only has to end in a consistent result.
TEST_P(CorpusReplay, EveryFileEndsConsistentlyAndEverySeedIsAccepted) {
    const fs::path folder = fs::path(FUZZ_CORPUS_DIR) / GetParam().folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int seeds = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().filename().string());
        const std::vector<std::uint8_t> bytes = ReadFile(file.path());
        ASSERT_EQ(bytes.size(), file.file_size());
        const Outcome outcome = GetParam().entry(bytes);
        EXPECT_EQ(outcome.fault, "");
        if (file.path().filename().string().starts_with("valid-")) {
            ++seeds;
            EXPECT_TRUE(outcome.accepted) << outcome.error;
        }
    }
    EXPECT_GE(seeds, 3) << "too few valid seeds in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Readers, CorpusReplay,
                         testing::Values(Reader{"jpeg", DecodeJpegInput}, Reader{"bmp", DecodeBmpInput},
                                         Reader{"wave", LoadCueInput}, Reader{"game", ReadSavedGameInput},
                                         Reader{"solved", ReadSolvedPicturesInput}),
                         [](const testing::TestParamInfo<Reader>& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace korv::fuzz
