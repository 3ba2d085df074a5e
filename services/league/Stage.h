#pragma once
// One stage of a season's battle pass: the cups needed to reach it and the
// stable key its saved progress is found by ("<battle pass>_<key>").

#include <cstdint>
#include <string>

#include "engine/assets/SettingsAsset.h"

namespace Brawnex::League {

class Stage : public engine::SettingsAsset {
public:
    static constexpr int KEY_SYMBOLS_COUNT = 6;

    int32_t Order() const { return order; }
    void SetOrder(int32_t value) { order = value; }
    /// The cups needed to reach the stage.
    int32_t NeededScore() const { return neededNeededScore; }
    void SetNeededScore(int32_t value) { neededNeededScore = value; }
    void SetBattlePassName(std::string value) { battlePassName = std::move(value); }
    const std::string& KeyName() const { return keyName; }
    std::string StageKey() const { return battlePassName + "_" + keyName; }

    /// Editor action: fills an empty key with a new GUID text (8-4-4-4-12 hex
    /// digits); a filled key stays.
    void GenerateKey();

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("order", order);
        v("neededNeededScore", neededNeededScore);
        v("battlePassName", battlePassName);
        v("keyName", keyName);
    }

protected:
    int32_t order = 0;
    int32_t neededNeededScore = 0;
    std::string battlePassName;
    std::string keyName;
};

}  // namespace Brawnex::League
