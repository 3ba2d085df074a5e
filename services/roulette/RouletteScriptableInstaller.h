#pragma once
// The roulettes' reward tables, a settings asset
// (settings/RouletteScriptableInstaller.json) that binds them with the reward
// generation controller and the two reward handlers, each a single instance
// made at its first request.

#include "engine/di/ScriptableObjectInstaller.h"
#include "library/containers/SerializableDictionary.h"
#include "services/economy/RouletteType.h"
#include "services/roulette/RouletteRewardCollectionBatch.h"

namespace Brawnex::Roulette {

class RouletteScriptableInstaller : public engine::ScriptableObjectInstaller {
public:
    using RewardDictionary =
        Module::General::SerializableDictionary<RouletteType, RouletteRewardCollectionBatch>;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("rewards", rewards);
    }

    RewardDictionary rewards;
};

}  // namespace Brawnex::Roulette
