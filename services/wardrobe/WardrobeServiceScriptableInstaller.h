#pragma once
// The wardrobe's settings asset (settings/WardrobeServiceScriptableInstaller.json):
// the default skin and the skin catalogue in groups, bound as single instances
// for the wardrobe service. The replace helpers serve the catalogue editing
// tools only; nothing calls them at run time.

#include <string>
#include <vector>

#include "engine/di/ScriptableObjectInstaller.h"
#include "services/wardrobe/SkinGroupData.h"
#include "services/wardrobe/WardrobeSettings.h"

namespace Brawnex::Services::Wardrobe {

class WardrobeServiceScriptableInstaller : public engine::ScriptableObjectInstaller {
public:
    WardrobeSettings wardrobeSettings;
    std::vector<SkinGroupData> skinGroupsData;
    std::string skinGroupToReplaceFrom;
    std::string skinNameToReplaceFrom;
    std::string skinGroupToReplaceTo;

    const std::vector<SkinGroupData>& SkinGroupsData() const { return skinGroupsData; }

    void InstallBindings() override;

    /// Moves skin `skinNameToReplaceFrom` of `skinGroupToReplaceFrom` to the end
    /// of `skinGroupToReplaceTo`.
    void ReplaceSkin();
    std::vector<std::string> GetSkinGroups() const;
    /// The skin names of `skinGroupToReplaceFrom`; empty when it is missing.
    std::vector<std::string> GetSkinNames() const;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("wardrobeSettings", wardrobeSettings);
        v("skinGroupsData", skinGroupsData);
        v("skinGroupToReplaceFrom", skinGroupToReplaceFrom);
        v("skinNameToReplaceFrom", skinNameToReplaceFrom);
        v("skinGroupToReplaceTo", skinGroupToReplaceTo);
    }
};

}  // namespace Brawnex::Services::Wardrobe
