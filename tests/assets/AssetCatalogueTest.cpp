// The embedded table holds exactly the game's assets, in name order, and finds each by its exact name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "media/Assets.h"

namespace korv {
namespace {

const std::vector<std::string> kExpectedNames = {
    "common/knop_ok.jpg",   "icon/mainicon.ico",   "info/bg.jpg",          "main/achtergrond.jpg",
    "main/bov0.jpg",        "main/knopinfo.jpg",   "main/knopquit.jpg",    "main/knopsettings.jpg",
    "main/zyk0.jpg",        "settings/bg.jpg",     "settings/knop_cancel.jpg", "sounds/snd01.wav",
    "sounds/snd02.wav",     "sounds/snd03.wav",    "sounds/snd04.wav",     "sounds/snd05.wav",
    "sounds/snd06.wav",     "sounds/snd07.wav",    "tiles/leeg.bmp",       "tiles/punt.bmp",
    "tiles/vol.bmp",        "win/bg.jpg",          "win/image1.jpg",       "win/image2.jpg",
    "win/image3.jpg",       "win/image4.jpg",      "win/image5.jpg",
};

TEST(AssetCatalogue, HoldsExactlyTheGameAssetsInNameOrder) {
    std::vector<std::string> names;
    for (const Asset& asset : AllAssets()) {
        names.emplace_back(asset.name);
        EXPECT_FALSE(asset.bytes.empty()) << asset.name;
    }
    EXPECT_EQ(names, kExpectedNames);
}

TEST(AssetCatalogue, FindsEveryAssetByName) {
    for (const std::string& name : kExpectedNames) {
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
