// The embedded table holds exactly the game's assets, in name order, finds each by its exact name, and lays
// their bytes out in the build's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "media/Assets.h"

namespace korv {
namespace {

// The build's list of the assets (media/assets/CMakeLists.txt), separated by spaces, in file order.
const std::vector<std::string> kListedNames = [] {
    std::vector<std::string> names;
    std::istringstream list(PUZZLE_ASSET_NAMES);
    for (std::string name; list >> name;) names.push_back(name);
    return names;
}();

TEST(AssetCatalogue, HoldsExactlyTheGameAssetsInNameOrder) {
    std::vector<std::string> names;
    for (const Asset& asset : AllAssets()) {
        names.emplace_back(asset.name);
        EXPECT_FALSE(asset.bytes.empty()) << asset.name;
    }
    std::vector<std::string> expected = kListedNames;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// What a start reads is listed first so that it shares no pages with what it does not read; that only
// holds if each asset's bytes begin where the one listed before it ends.
TEST(AssetCatalogue, LaysTheBytesOutInTheListedOrderWithoutGaps) {
    ASSERT_FALSE(kListedNames.empty());
    const std::uint8_t* next = FindAsset(kListedNames.front()).data();
    for (const std::string& name : kListedNames) {
        const std::span<const std::uint8_t> bytes = FindAsset(name);
        EXPECT_EQ(bytes.data(), next) << name;
        next = bytes.data() + bytes.size();
    }
}

TEST(AssetCatalogue, FindsEveryAssetByName) {
    for (const std::string& name : kListedNames) {
        const std::span<const std::uint8_t> bytes = FindAsset(name);
        ASSERT_FALSE(bytes.empty()) << name;
        const auto listed = std::find_if(AllAssets().begin(), AllAssets().end(),
                                         [&](const Asset& asset) { return asset.name == name; });
        EXPECT_EQ(bytes.data(), listed->bytes.data()) << name;
        EXPECT_EQ(bytes.size(), listed->bytes.size()) << name;
    }
}

TEST(AssetCatalogue, AnswersEmptyForNamesItDoesNotHold) {
    for (const char* name : {"", "main", "main/", "Main/achtergrond.jpg", "main/achtergrond.jp", "main/achtergrond.jpgx",
                             "sounds/snd08.wav", "zzz"}) {
        EXPECT_TRUE(FindAsset(name).empty()) << name;
    }
}

}  // namespace
}  // namespace korv
