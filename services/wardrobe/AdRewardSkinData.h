#pragma once
// Settings of the ad-reward skin offer: how many battles (wins plus losses)
// the player must have fought first, and the groups whose skins it draws from.
// Read by the ad-reward skin controller of the screens.

#include <cstdint>
#include <string>
#include <vector>

namespace Brawnex::Services::Wardrobe {

struct AdRewardSkinData {
    int32_t minimalFightCount = 5;
    std::vector<std::string> accessibleSkinGroups;

    int32_t MinimalFightCount() const { return minimalFightCount; }
    const std::vector<std::string>& AccessibleSkinGroups() const { return accessibleSkinGroups; }

    template <class V>
    void Fields(V& v) {
        v("minimalFightCount", minimalFightCount);
        v("accessibleSkinGroups", accessibleSkinGroups);
    }
};

}  // namespace Brawnex::Services::Wardrobe
