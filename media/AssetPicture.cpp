// Asset pictures: the embedded bytes of a JPEG, BMP or ICO asset, decoded.
#include "media/AssetPicture.h"

#include <cstdio>
#include <utility>

#include "media/Assets.h"
#include "media/BmpDecoder.h"
#include "media/JpegDecoder.h"

namespace korv {
namespace {

// Chooses the decoder by the name's ending alone, so an ".ico" asset gets the last failure here.
// An empty span from FindAsset counts as missing, so an asset that exists but holds zero bytes is
// reported the same way.
DecodedPicture Decode(std::string_view assetName) {
    const std::span<const std::uint8_t> bytes = FindAsset(assetName);
    if (bytes.empty()) return DecodedPicture{RgbImage{}, "no such asset"};
    if (assetName.ends_with(".jpg")) return DecodeJpeg(bytes);
    if (assetName.ends_with(".bmp")) return DecodeBmp(bytes);
    return DecodedPicture{RgbImage{}, "not a JPEG or BMP asset"};
}

// The name is printed with "%.*s" and an explicit length because a string_view need not end in a
// null character.
void LogFailure(std::string_view assetName, const std::string& error) {
    std::fprintf(stderr, "picture %.*s: %s\n", static_cast<int>(assetName.size()), assetName.data(), error.c_str());
}

}  // namespace

RgbImage AssetPicture(std::string_view assetName) {
    DecodedPicture picture = Decode(assetName);
    if (!picture.ok()) LogFailure(assetName, picture.error);
    // On failure the image is the empty one that the failure result carries, so callers test for
    // emptiness rather than for an error.
    return std::move(picture.image);
}

DecodedIcon AssetIcon(std::string_view assetName) {
    const std::span<const std::uint8_t> bytes = FindAsset(assetName);
    // Goes straight to DecodeIco without looking at the name's ending, so any non-empty asset is
    // parsed as an icon.
    DecodedIcon icon = bytes.empty() ? DecodedIcon{RgbImage{}, {}, "no such asset"} : DecodeIco(bytes);
    if (!icon.ok()) LogFailure(assetName, icon.error);
    return icon;
}

}  // namespace korv
