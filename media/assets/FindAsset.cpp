// Looks an embedded asset up by name in the sorted table.
#include <algorithm>

#include "media/Assets.h"

namespace korv {

std::span<const std::uint8_t> FindAsset(std::string_view name) {
    const std::span<const Asset> assets = AllAssets();
    const auto found = std::lower_bound(assets.begin(), assets.end(), name,
                                        [](const Asset& asset, std::string_view wanted) { return asset.name < wanted; });
    if (found == assets.end() || found->name != name) {
        return {};
    }
    return found->bytes;
}

}  // namespace korv
