// The generator makes the same bytes on every run, and they are the bytes the build embedded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "media/Assets.h"

namespace korv {
namespace {

namespace fs = std::filesystem;

using FileMap = std::map<std::string, std::vector<char>>;

// Maps each regular file under root to its full contents, keyed by its path relative to root with
// forward slashes. Directories are skipped, so an empty tree gives an empty map. The keys sort, so
// two maps compare file by file.
FileMap ReadTree(const fs::path& root) {
    FileMap files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            // Reading through istreambuf_iterator in binary mode takes the bytes as they are, line
            // endings included.
            files[fs::relative(entry.path(), root).generic_string()] =
                std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

class GeneratorRun : public testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes that run at the same time in
        // separate folders.
        root_ = fs::temp_directory_path() / ("assetgen-test-" + std::to_string(getpid()));
        // Clears anything left under the same name, so the trees read later hold only this test's
        // output.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs the generator into a fresh subfolder and returns the tree it wrote. The paths are
    // single-quoted for the shell. A nonzero exit is recorded as a failure, but the tree is still
    // read.
    FileMap generate(const std::string& name) {
        const fs::path out = root_ / name;
        // fontconfig keeps its caches to the end, which a sanitized generator would report as leaks.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + std::string(ASSETGEN_PATH) + "' '" + out.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadTree(out);
    }

    fs::path root_;
};

TEST_F(GeneratorRun, MakesTheSameBytesTwiceAndTheyAreTheEmbeddedOnes) {
    const FileMap first = generate("first");
    const FileMap second = generate("second");
    // Together with every asset being found below, an equal count means the generator wrote no
    // extra files.
    EXPECT_EQ(first.size(), AllAssets().size());
    for (const Asset& asset : AllAssets()) {
        const auto made = first.find(std::string(asset.name));
        ASSERT_NE(made, first.end()) << asset.name;
        // second.at throws if the second run lacks the file, which fails the test.
        EXPECT_TRUE(made->second == second.at(made->first)) << asset.name << " differs between runs";
        // Generated bytes are char and embedded ones uint8_t, so each char is cast to unsigned
        // before comparing. The four-iterator equal also fails when the lengths differ.
        EXPECT_TRUE(std::equal(made->second.begin(), made->second.end(), asset.bytes.begin(), asset.bytes.end(),
                               [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            << asset.name << " differs from the embedded copy";
    }
}

TEST_F(GeneratorRun, RefusesToRunWithoutAnOutputFolder) {
    // Given no output folder, the generator must exit nonzero; its output is thrown away.
    const std::string command = "'" + std::string(ASSETGEN_PATH) + "' > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace korv
