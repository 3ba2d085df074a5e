#pragma once
// CharacterComponentsInstaller: the base of the installers that bind a
// fighter's components into its sub-container, one per fighter kind
// (PlayerCharacterComponentsInstaller here, the computer fighters' in the AI
// layer). It carries the fighter's tuning and, for the kinds that take part
// in stages, the record the fighter carries to the next stage: taken from the
// battle context's queue when the fighter is built, pushed back when the
// battle ends. Installers are made in spawning order and push in
// subscription order, so the queue hands each fighter of the next stage the
// record of the fighter built at the same position before.
//
// A kind's components are listed as a row: a struct naming, for each
// contract, the implementation from the components table. The four contracts
// of pick-up, motion, pickable and raycast follow the battle's fight style
// unless the row fixes them. The rows and InstallComponents' body live in the
// installers' .cpp files (CharacterComponentsBinding.h), so that this header
// names no component class.
//
// Main thread.

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/di/Installer.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "services/battle/BattleEndReason.h"
#include "services/battle/BattleResult.h"
#include "services/battle/FightStyleType.h"

namespace engine {
class DiContainer;
}
namespace Brawnex {
class BattleIntermediateData;
class IBattleContext;
class IBattleService;
}  // namespace Brawnex

namespace Brawnex::Characters {

class CharacterComponentsInstaller : public engine::Installer {
public:
    /// Leaves the battle end if the battle has not ended yet.
    ~CharacterComponentsInstaller() override;

    /// The record this fighter carries; null before InstallIntermediateData.
    const std::shared_ptr<Brawnex::BattleIntermediateData>& BattleIntermediateData() const {
        return battleIntermediateData;
    }

    /// The four style-dependent components; nothing (logged) for a style
    /// outside 1..4, which leaves the fighter unbuildable.
    static void InstallStyleComponents(engine::DiContainer& container, FightStyleType style);

    /// Binds every component of `Row` (its base logic only when the row names
    /// one), the special ability (unless the row declares
    /// kHasNoSpecialAbilities), the calculated parameters and the tuning record.
    /// Defined in CharacterComponentsBinding.h.
    template <class Row>
    static void InstallComponents(engine::DiContainer& container, FightStyleType style,
                                  const CharacterBaseParameters& baseParameters);

protected:
    /// With a battle service, subscribes OnBattleEnd to its battle end.
    CharacterComponentsInstaller(IBattleService* battleService,
                                 const CharacterBaseParameters& baseParameters);

    /// Takes the next record of the battle context's queue, or a new one, and
    /// binds it.
    void InstallIntermediateData();
    /// The battle context's fight style; None without a battle.
    FightStyleType BattleFightStyle() const;

    IBattleService* battleService;
    CharacterBaseParameters baseParameters;
    std::shared_ptr<Brawnex::BattleIntermediateData> battleIntermediateData;

private:
    void OnBattleEnd(IBattleContext& context, BattleResult result, BattleEndReason reason);

    std::optional<engine::EventHandle> battleEndSubscription;
};

}  // namespace Brawnex::Characters
