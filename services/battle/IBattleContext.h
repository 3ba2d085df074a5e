#pragma once
// What battle is to be fought (fighters, arena, type, mode, fight style,
// stages) and the first-in first-out queue of intermediate data that carries
// the fighters' records from one stage to the next.

#include <memory>
#include <type_traits>

#include "services/battle/BattleIntermediateData.h"
#include "services/battle/BattleType.h"
#include "services/battle/FightStyleType.h"
#include "services/battle/GameMode.h"
#include "world/contracts/locations/LocationTypes.h"

namespace Brawnex {

class IBattleContext {
public:
    virtual ~IBattleContext() = default;

    virtual int PlayersCount() const = 0;
    virtual void SetPlayersCount(int value) = 0;
    virtual LocationTypes LocationType() const = 0;
    virtual void SetLocationType(LocationTypes value) = 0;
    virtual Brawnex::BattleType BattleType() const = 0;
    virtual void SetBattleType(Brawnex::BattleType value) = 0;
    virtual Brawnex::GameMode GameMode() const = 0;
    virtual void SetGameMode(Brawnex::GameMode value) = 0;
    virtual Brawnex::FightStyleType FightStyleType() const = 0;
    virtual void SetFightStyleType(Brawnex::FightStyleType value) = 0;
    virtual int StagesCount() const = 0;
    virtual void SetStagesCount(int value) = 0;
    virtual int StagesCountRemaining() const = 0;
    virtual void SetStagesCountRemaining(int value) = 0;

    /// True while the queue holds a record.
    virtual bool IsIntermediateDataExists() const = 0;

    /// Appends a record (a BattleIntermediateData or a type derived from it).
    template <class T>
    void PushIntermediateData(std::shared_ptr<T> data) {
        static_assert(std::is_base_of_v<BattleIntermediateData, T>,
                      "PushIntermediateData: T must be a BattleIntermediateData");
        PushIntermediateDataRecord(std::move(data));
    }
    /// Takes the oldest record as T; null (logged) on an empty queue, null
    /// when the record is not a T.
    template <class T = BattleIntermediateData>
    std::shared_ptr<T> PopIntermediateData() {
        static_assert(std::is_base_of_v<BattleIntermediateData, T>,
                      "PopIntermediateData: T must be a BattleIntermediateData");
        return std::dynamic_pointer_cast<T>(PopIntermediateDataRecord());
    }

protected:
    virtual void PushIntermediateDataRecord(std::shared_ptr<BattleIntermediateData> data) = 0;
    virtual std::shared_ptr<BattleIntermediateData> PopIntermediateDataRecord() = 0;
};

}  // namespace Brawnex
