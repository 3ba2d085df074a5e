#pragma once
// The store's price tables, a settings asset (settings/StoreButtonsDataInstaller.json)
// that binds them as single, eager instances: what each coin pack costs in gems
// and gives in coins, and what each roulette spin costs in gems.

#include <cstdint>

#include "engine/di/ScriptableObjectInstaller.h"
#include "engine/reflect/EnumNames.h"
#include "library/containers/SerializableDictionary.h"
#include "services/economy/RouletteType.h"

namespace Brawnex {

class StoreButtonsDataInstaller : public engine::ScriptableObjectInstaller {
public:
    enum class StoreCountsButton : int32_t {
        None = 0,
        HandfulOfCoins = 1,
        MediumPackOfCoins = 2,
        ALotOfCoins = 3,
        CoinOverload = 4
    };

    struct StoreCoinsButtonData {
        int32_t GemsCost = 0;
        int32_t CoinsGetting = 0;
        template <class V>
        void Fields(V& v) {
            v("GemsCost", GemsCost);
            v("CoinsGetting", CoinsGetting);
        }
    };
    struct StoreRouletteData {
        int32_t GemsCost = 0;
        template <class V>
        void Fields(V& v) {
            v("GemsCost", GemsCost);
        }
    };

    using CoinsButtonsTable =
        Module::General::SerializableDictionary<StoreCountsButton, StoreCoinsButtonData>;
    using RouletteTable =
        Module::General::SerializableDictionary<Roulette::RouletteType, StoreRouletteData>;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("coinsButtons", coinsButtons);
        v("roulettes", roulettes);
    }

    CoinsButtonsTable coinsButtons;
    RouletteTable roulettes;
};

}  // namespace Brawnex
