#pragma once
// What one fighter carries from one stage of a match to the next: nickname,
// skin, upgrade levels and score. Fighters push theirs when a stage ends and the
// fighters of the next stage pop them in build order.

#include <string>

#include "services/wardrobe/SkinData.h"

namespace Brawnex {

class BattleIntermediateData {
public:
    virtual ~BattleIntermediateData() = default;

    std::string PlayerNickname;
    Services::Wardrobe::SkinData SkinData;
    int PlayerHealthLevel = -1;
    int PlayerPowerLevel = -1;
    int PlayerScore = 0;

    template <class V>
    void Fields(V& v) {
        v("PlayerNickname", PlayerNickname);
        v("SkinData", SkinData);
        v("PlayerHealthLevel", PlayerHealthLevel);
        v("PlayerPowerLevel", PlayerPowerLevel);
        v("PlayerScore", PlayerScore);
    }
};

}  // namespace Brawnex
