// Picture cache: each embedded picture is decoded on first use and kept, failures included.
#include "media/PictureCache.h"

#include <cstdio>
#include <map>
#include <string>

#include "media/Assets.h"
#include "media/BmpDecoder.h"
#include "media/JpegDecoder.h"

namespace korv {
namespace {

DecodedPicture Decode(std::string_view assetName) {
    const std::span<const std::uint8_t> bytes = FindAsset(assetName);
    if (bytes.empty()) return DecodedPicture{RgbImage{}, "no such asset"};
    if (assetName.ends_with(".jpg")) return DecodeJpeg(bytes);
    if (assetName.ends_with(".bmp")) return DecodeBmp(bytes);
    return DecodedPicture{RgbImage{}, "not a JPEG or BMP asset"};
}

}  // namespace

const RgbImage& CachedPicture(std::string_view assetName) {
    // Only the window thread asks for pictures, so the cache needs no lock.
    static std::map<std::string, RgbImage, std::less<>> decoded;
    if (const auto kept = decoded.find(assetName); kept != decoded.end()) return kept->second;

    DecodedPicture picture = Decode(assetName);
    if (!picture.ok())
        std::fprintf(stderr, "picture %.*s: %s\n", static_cast<int>(assetName.size()), assetName.data(),
                     picture.error.c_str());
    return decoded.emplace(std::string(assetName), std::move(picture.image)).first->second;
}

}  // namespace korv
