/*
 * Links each roulette class to the full name that stands for it in JSON, so that settings text can
 * be turned into objects of the right class.
 */
#include "services/roulette/RouletteTypes.h"

#include "engine/json/RegisterRecord.h"
#include "services/roulette/CurrencyReward.h"
#include "services/roulette/RouletteScriptableInstaller.h"
#include "services/roulette/SkinReward.h"

namespace Brawnex::Roulette {

void RegisterRouletteTypes() {
    engine::RegisterRecord<RouletteReward>("Brawnex.Roulette.RouletteReward");
    // The second type is the base, which lets this class fill a collection's RouletteReward
    // pointers. Files name the class by this string, so changing it breaks them.
    engine::RegisterRecord<CurrencyReward, RouletteReward>("Brawnex.Roulette.CurrencyReward");
    engine::RegisterRecord<SkinReward, RouletteReward>("Brawnex.Roulette.SkinReward");
    engine::RegisterRecord<RouletteScriptableInstaller, engine::ScriptableObjectInstaller>(
        "Brawnex.Roulette.RouletteScriptableInstaller");
}

}  // namespace Brawnex::Roulette
