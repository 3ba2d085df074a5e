#pragma once
// The reward collections of one roulette kind, keyed by their weight: a spin
// first draws a collection by these weights, then a reward inside it.

#include "library/containers/SerializableDictionary.h"
#include "services/roulette/RouletteRewardCollection.h"

namespace Brawnex::Roulette {

class RouletteRewardCollectionBatch {
public:
    using RewardsDictionary =
        Module::General::SerializableDictionary<float, RouletteRewardCollection>;

    const RewardsDictionary& RewardCollections() const { return rewardCollections; }
    RewardsDictionary& RewardCollections() { return rewardCollections; }

    template <class V>
    void Fields(V& v) {
        v("rewardCollections", rewardCollections);
    }

    RewardsDictionary rewardCollections;
};

}  // namespace Brawnex::Roulette
