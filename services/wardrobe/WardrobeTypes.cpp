/*
 * Makes the wardrobe's types known to the engine under fixed string names. Saved state, reward
 * data and settings assets go in as records, and the scene installer as a component. The names are
 * plain literals, so renaming a class does not change them.
 */
#include "services/wardrobe/WardrobeTypes.h"

#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "services/wardrobe/AdRewardSkinData.h"
#include "services/wardrobe/AdRewardSkinDataInstaller.h"
#include "services/wardrobe/WardrobeServiceInstaller.h"
#include "services/wardrobe/WardrobeServiceSD.h"
#include "services/wardrobe/WardrobeServiceScriptableInstaller.h"

namespace Brawnex::Services::Wardrobe {

void RegisterWardrobeTypes() {
    engine::RegisterRecord<WardrobeServiceSD>("Brawnex.Services.Wardrobe.WardrobeServiceSD");
    engine::RegisterRecord<AdRewardSkinData>("Brawnex.Services.Wardrobe.AdRewardSkinData");
    // The second template argument names the installer base class; the two plain data records
    // above have none.
    engine::RegisterRecord<AdRewardSkinDataInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.Services.Wardrobe.AdRewardSkinDataInstaller");
    engine::RegisterRecord<WardrobeServiceScriptableInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.Services.Wardrobe.WardrobeServiceScriptableInstaller");
    engine::RegisterComponent<WardrobeServiceInstaller, engine::MonoInstaller>(
        "Brawnex.Services.Wardrobe.WardrobeServiceInstaller");
}

}  // namespace Brawnex::Services::Wardrobe
