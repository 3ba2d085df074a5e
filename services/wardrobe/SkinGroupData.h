#pragma once
// A named group of skins of the wardrobe catalogue, in settings order.

#include <string>
#include <vector>

#include "services/wardrobe/SkinData.h"

namespace Brawnex::Services::Wardrobe {

struct SkinGroupData {
    std::string groupName;
    std::vector<SkinData> skins;

    const std::string& GroupName() const { return groupName; }
    const std::vector<SkinData>& Skins() const { return skins; }

    template <class V>
    void Fields(V& v) {
        v("groupName", groupName);
        v("skins", skins);
    }
};

}  // namespace Brawnex::Services::Wardrobe
