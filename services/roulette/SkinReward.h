#pragma once
// A roulette reward of a skin drawn from one wardrobe group. The skin handler
// writes the drawn skin and whether it was owned already onto this authored
// object each time it handles it; readers take them right after.

#include <string>
#include <vector>

#include "services/roulette/RouletteReward.h"
#include "services/wardrobe/SkinData.h"

namespace Brawnex::Roulette {

class SkinReward : public RouletteReward {
public:
    SkinReward() = default;
    /// The reel's icon entries name only the group.
    explicit SkinReward(std::string skinGroup) : skinGroup(std::move(skinGroup)) {}

    const std::string& SkinGroup() const { return skinGroup; }
    void SetSkinGroup(std::string value) { skinGroup = std::move(value); }
    /// Skins of the group that are never drawn.
    const std::vector<std::string>& ExcludeSkinsData() const { return excludeSkinsData; }
    void SetExcludeSkinsData(std::vector<std::string> value) {
        excludeSkinsData = std::move(value);
    }
    /// The skin drawn by the last handling.
    const Services::Wardrobe::SkinData& GeneratedSkinData() const { return generatedSkinData; }
    void SetGeneratedSkinData(Services::Wardrobe::SkinData value) {
        generatedSkinData = std::move(value);
    }
    /// The skin drawn by the last handling was owned already.
    bool IsDuplicate() const { return isDuplicate; }
    void SetIsDuplicate(bool value) { isDuplicate = value; }

    /// The editor's pick list of groups; empty at run time.
    std::vector<std::string> GetSkinGroups() const { return {}; }

    std::string ToString() const override { return "SkinReward"; }

    template <class V>
    void Fields(V& v) {
        RouletteReward::Fields(v);
        v("SkinGroup", skinGroup);
        v("ExcludeSkinsData", excludeSkinsData);
    }

private:
    std::string skinGroup;
    std::vector<std::string> excludeSkinsData;
    Services::Wardrobe::SkinData generatedSkinData;
    bool isDuplicate = false;
};

}  // namespace Brawnex::Roulette
