#pragma once
// The skin a new player receives; must name a catalogue skin.

#include <string>

namespace Brawnex::Services::Wardrobe {

struct WardrobeSettings {
    std::string defaultSkinGroup;
    std::string defaultSkinName;

    const std::string& DefaultSkinGroup() const { return defaultSkinGroup; }
    const std::string& DefaultSkinName() const { return defaultSkinName; }

    template <class V>
    void Fields(V& v) {
        v("DefaultSkinGroup", defaultSkinGroup);
        v("DefaultSkinName", defaultSkinName);
    }
};

}  // namespace Brawnex::Services::Wardrobe
