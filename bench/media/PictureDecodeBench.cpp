// Decode time of every embedded picture, one by one and all together.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "media/Assets.h"
#include "media/BmpDecoder.h"
#include "media/JpegDecoder.h"

namespace korv {
namespace {

// The extension picks the decoder: ".bmp" goes to DecodeBmp and anything else to DecodeJpeg, which
// is right only because PictureAssets passes on just .jpg and .bmp names.
DecodedPicture DecodeAsset(const Asset& asset) {
    return asset.name.ends_with(".bmp") ? DecodeBmp(asset.bytes) : DecodeJpeg(asset.bytes);
}

// Pointers into the AllAssets storage, kept so no asset bytes are copied for each benchmark.
std::vector<const Asset*> PictureAssets() {
    std::vector<const Asset*> pictures;
    for (const Asset& asset : AllAssets())
        if (asset.name.ends_with(".jpg") || asset.name.ends_with(".bmp")) pictures.push_back(&asset);
    return pictures;
}

void Decode(benchmark::State& state, const std::vector<const Asset*>& assets) {
    for (auto _ : state)
        for (const Asset* asset : assets) {
            DecodedPicture picture = DecodeAsset(*asset);
            // A failed decode marks the benchmark with the decoder's own error text.
            if (!picture.ok()) state.SkipWithError(picture.error.c_str());
            // Keeps the decoded pixels alive in the optimiser's view so that the decode is not
            // dropped.
            benchmark::DoNotOptimize(picture.image.rgb.data());
        }
}

}  // namespace
}  // namespace korv

int main(int argc, char** argv) {
    const std::vector<const korv::Asset*> pictures = korv::PictureAssets();
    // One benchmark per picture, named "Decode/" plus the asset name, registered before Initialize
    // so that a command-line filter can pick them out.
    for (const korv::Asset* asset : pictures)
        benchmark::RegisterBenchmark(("Decode/" + std::string(asset->name)).c_str(), korv::Decode,
                                     std::vector<const korv::Asset*>{asset})
            ->Unit(benchmark::kMicrosecond);
    // The same pictures decoded in one iteration, for the total cost.
    benchmark::RegisterBenchmark("Decode/all", korv::Decode, pictures)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
