#pragma once
// CharacterStatisticComponent: a fighter's kills, deaths, place and score in
// one battle stage (slot 11). The score a fighter brought from the previous
// stage (its intermediate record's PlayerScore) is its base score; setting
// the stage's score writes the total back into the record, so the next
// stage starts from it. Place and score read -1 until the battle statistics
// set them. Main thread only.

#include "engine/di/Inject.h"
#include "fighters/contracts/components/ICharacterStatisticComponent.h"
#include "services/battle/BattleIntermediateData.h"

namespace Brawnex::Characters {

class CharacterStatisticComponent : public ICharacterStatisticComponent {
public:
    using Inject = engine::InjectCtor<BattleIntermediateData&>;

    explicit CharacterStatisticComponent(BattleIntermediateData& battleIntermediateData)
        : battleIntermediateData(battleIntermediateData),
          baseScore(battleIntermediateData.PlayerScore) {}

    int BattlePlace() const override { return place; }
    int Kills() const override { return kills; }
    int Deaths() const override { return deaths; }
    int Score() const override { return score; }
    /// Also writes the total (value + BaseScore) into the intermediate record.
    void SetScore(int value) override {
        score = value;
        battleIntermediateData.PlayerScore = value + baseScore;
    }
    int BaseScore() const override { return baseScore; }
    /// BaseScore - 1 before the score is set.
    int TotalScore() const override { return baseScore + score; }
    void AddKill() override { ++kills; }
    /// Credits the kill to `killerStatistic` when there is one.
    void AddDeath(ICharacterStatisticComponent* killerStatistic) override {
        ++deaths;
        if (killerStatistic) killerStatistic->AddKill();
    }
    void SetPlace(int value) override { place = value; }
    void Initialize() override {}
    void DeInitialize() override {}

private:
    int place = -1;
    int kills = 0;
    int deaths = 0;
    int score = -1;
    BattleIntermediateData& battleIntermediateData;
    int baseScore = 0;
};

}  // namespace Brawnex::Characters
