/*
 * Stores a match's values as independent fields and queues the records passed between stages. The
 * setters check nothing and do not affect one another, so whoever creates a context has to set the
 * total and the remaining stage count separately.
 */
#pragma once
// The battle context the context creator makes: the values of one match and
// its intermediate-data queue, which survives from stage to stage while the
// creator reuses the context.

#include <deque>
#include <memory>

#include "services/battle/IBattleContext.h"

namespace Brawnex {

class BattleContext final : public IBattleContext {
public:
    int PlayersCount() const override { return playersCount; }
    void SetPlayersCount(int value) override { playersCount = value; }
    LocationTypes LocationType() const override { return locationType; }
    void SetLocationType(LocationTypes value) override { locationType = value; }
    // The type is qualified because the getter of the same name hides it inside the class; the
    // mode and fight style below need the same.
    Brawnex::BattleType BattleType() const override { return battleType; }
    void SetBattleType(Brawnex::BattleType value) override { battleType = value; }
    Brawnex::GameMode GameMode() const override { return gameMode; }
    void SetGameMode(Brawnex::GameMode value) override { gameMode = value; }
    Brawnex::FightStyleType FightStyleType() const override { return fightStyleType; }
    void SetFightStyleType(Brawnex::FightStyleType value) override { fightStyleType = value; }
    int StagesCount() const override { return stagesCount; }
    void SetStagesCount(int value) override { stagesCount = value; }
    int StagesCountRemaining() const override { return stagesCountRemaining; }
    void SetStagesCountRemaining(int value) override { stagesCountRemaining = value; }

    // Ask this before popping: a pop from an empty queue logs an error and returns null.
    bool IsIntermediateDataExists() const override { return !intermediateData.empty(); }

protected:
    void PushIntermediateDataRecord(std::shared_ptr<BattleIntermediateData> data) override;
    std::shared_ptr<BattleIntermediateData> PopIntermediateDataRecord() override;

private:
    int playersCount = 0;
    LocationTypes locationType = LocationTypes::None;
    Brawnex::BattleType battleType = Brawnex::BattleType::Offline;
    Brawnex::GameMode gameMode = Brawnex::GameMode::DeathMatch;
    Brawnex::FightStyleType fightStyleType = Brawnex::FightStyleType::TailGrabStyle;
    int stagesCount = 0;
    // While this is above zero, the context creator's GenerateBattleContext hands out its last
    // context again; nothing in this class counts it down.
    int stagesCountRemaining = 0;
    // Oldest record at the front; each pop removes one.
    std::deque<std::shared_ptr<BattleIntermediateData>> intermediateData;
};

}  // namespace Brawnex
