#pragma once
// The fighter's battle statistic: place, kills, deaths and score.

#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterStatisticComponent : public ICharacterComponent {
public:
    virtual int BattlePlace() const = 0;
    virtual int Kills() const = 0;
    virtual int Deaths() const = 0;
    virtual int Score() const = 0;
    virtual void SetScore(int value) = 0;
    virtual int BaseScore() const = 0;
    virtual int TotalScore() const = 0;
    virtual void AddKill() = 0;
    /// `killerStatistic` is null when no one is credited.
    virtual void AddDeath(ICharacterStatisticComponent* killerStatistic) = 0;
    virtual void SetPlace(int place) = 0;
};

}  // namespace Brawnex::Characters
