/*
 * Turns a row, a plain struct of type names, into container bindings at compile time.
 * InstallComponents binds the contracts the row names, takes others straight from ComponentsTable,
 * and lets requires-checks on the row decide the optional parts. The four style-dependent
 * contracts come either from the row or from InstallStyleComponents, so the runtime style matters
 * only for rows that name no PickUp.
 */
#pragma once
// The body of CharacterComponentsInstaller::InstallComponents, with the
// components table it binds from. Included only by the .cpp files that
// define a fighter kind's installer (its row of components), so that no
// header reaches every component class.

#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "fighters/contracts/CharacterComponents.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "fighters/installers/CharacterComponentsInstaller.h"
#include "fighters/installers/CharacterComponentsTable.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "services/battle/BattleIntermediateData.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

template <class Row>
void CharacterComponentsInstaller::InstallComponents(
    engine::DiContainer& c, FightStyleType style, const CharacterBaseParameters& baseParameters) {
    // A row without BaseLogic still compiles and simply leaves this contract unbound.
    if constexpr (requires { typename Row::BaseLogic; })
        c.Bind<ICharacterBaseLogicComponent>().template To<typename Row::BaseLogic>().AsSingle();
    c.Bind<ICharacterAttackComponent>().To<typename Row::Attack>().AsSingle();
    c.Bind<ICharacterEffectsComponent<>>().To<typename Row::Effects>().AsSingle();
    // PickUp alone is the switch for all four contracts: a row that names it must also name
    // Motion, Pickable and Raycast, or the instantiation fails to compile. For such a row the
    // style is ignored; passed TailGrabStyle, it still gets its own four types.
    if constexpr (requires { typename Row::PickUp; }) {
        c.Bind<ICharacterPickUpComponent>().To<typename Row::PickUp>().AsSingle();
        c.Bind<ICharacterMotionComponent>().To<typename Row::Motion>().AsSingle();
        c.Bind<ICharacterPickableComponent>().To<typename Row::Pickable>().AsSingle();
        c.Bind<ICharacterRaycastComponent>().To<typename Row::Raycast>().AsSingle();
    } else {
        // With FightStyleType::None this logs an error and binds none of the four, while the
        // bindings below still go ahead.
        InstallStyleComponents(c, style);
    }
    c.Bind<ICharacterSkinComponent>().To<typename Row::Skin>().AsSingle();
    c.Bind<ICharacterNicknameComponent>().To<typename Row::Nickname>().AsSingle();
    // Not a row entry: every kind gets this same class, as with the other ComponentsTable names
    // below.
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
    // Only the presence of the member is tested, not its value, so a row declaring
    // kHasNoSpecialAbilities = false also goes without the ability.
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
