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
// unless the row fixes them.
//
// Main thread.

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "fighters/CharacterBaseParameters.h"
#include "fighters/contracts/CharacterComponents.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "fighters/installers/CharacterComponentsTable.h"
#include "services/battle/BattleIntermediateData.h"
#include "services/battle/FightStyleType.h"
#include "services/battle/IBattleService.h"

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

template <class Row>
void CharacterComponentsInstaller::InstallComponents(
    engine::DiContainer& c, FightStyleType style, const CharacterBaseParameters& baseParameters) {
    if constexpr (requires { typename Row::BaseLogic; })
        c.Bind<ICharacterBaseLogicComponent>().template To<typename Row::BaseLogic>().AsSingle();
    c.Bind<ICharacterAttackComponent>().To<typename Row::Attack>().AsSingle();
    c.Bind<ICharacterEffectsComponent<>>().To<typename Row::Effects>().AsSingle();
    if constexpr (requires { typename Row::PickUp; }) {
        c.Bind<ICharacterPickUpComponent>().To<typename Row::PickUp>().AsSingle();
        c.Bind<ICharacterMotionComponent>().To<typename Row::Motion>().AsSingle();
        c.Bind<ICharacterPickableComponent>().To<typename Row::Pickable>().AsSingle();
        c.Bind<ICharacterRaycastComponent>().To<typename Row::Raycast>().AsSingle();
    } else {
        InstallStyleComponents(c, style);
    }
    c.Bind<ICharacterSkinComponent>().To<typename Row::Skin>().AsSingle();
    c.Bind<ICharacterNicknameComponent>().To<typename Row::Nickname>().AsSingle();
    c.Bind<ICharacterWeaponComponent>()
        .To<ComponentsTable::CharacterNonWeaponComponent>()
        .AsSingle();
    c.Bind<ICharacterSoundComponent<>>().To<typename Row::Sound>().AsSingle();
    c.Bind<ICharacterAnimationComponent<>>().To<typename Row::Animation>().AsSingle();
    c.Bind<ICharacterConsciousEffectComponent>()
        .To<ComponentsTable::CharacterConsciousEffectComponent>()
        .AsSingle();
    c.Bind<ICharacterStatisticComponent>()
        .To<ComponentsTable::CharacterStatisticComponent>()
        .AsSingle();
    c.Bind<ICharacterLiveComponent>().To<typename Row::Live>().AsSingle();
    c.Bind<ICharacterSpawnComponent>().To<ComponentsTable::CharacterSpawnComponent>().AsSingle();
    c.Bind<ICharacterTossComponent>().To<ComponentsTable::CharacterTossComponent>().AsSingle();
    c.Bind<ICharacterCalculatableParamsComponent>()
        .To<typename Row::CalculatableParams>()
        .AsSingle();
    c.Bind<ICharacterVibrationComponent>().To<typename Row::Vibration>().AsSingle();
    // Every fighter has the special-abilities component; a row without
    // abilities gives it none.
    c.Bind<ICharacterSpecialAbilitiesComponent>()
        .To<ComponentsTable::CharacterSpecialAbilitiesComponent>()
        .AsSingle();
    if constexpr (!requires { Row::kHasNoSpecialAbilities; })
        c.Bind<ISpecialAbility>()
            .To<ComponentsTable::CharacterHulkPowerSpecialAbility>()
            .AsSingle();
    c.Bind<ICharacterCompleteBattleActionComponent>()
        .To<ComponentsTable::CharacterCompleteBattleActionComponent>()
        .AsSingle();
    c.Bind<CharacterBaseParameters>().FromInstance(baseParameters);
}

}  // namespace Brawnex::Characters
