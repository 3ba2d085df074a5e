#include "fighters/installers/PlayerCharacterComponentsInstaller.h"

#include "fighters/installers/CharacterComponentsBinding.h"

namespace Brawnex::Characters {

namespace {

/// The player's row of the components table.
struct PlayerComponents {
    using BaseLogic = ComponentsTable::PlayerCharacterBaseLogicComponent;
    using Attack = ComponentsTable::PlayerCharacterAutomaticAttackComponent;
    using Effects = ComponentsTable::CharacterEffectsComponent;
    using Skin = ComponentsTable::PlayerCharacterSkinComponent;
    using Nickname = ComponentsTable::PlayerCharacterNicknameComponent;
    using Sound = ComponentsTable::PlayerCharacterSoundComponent;
    using Animation = ComponentsTable::CharacterAnimationComponent;
    using Live = ComponentsTable::CharacterLiveComponent;
    using CalculatableParams = ComponentsTable::PlayerCharacterCalculatableParams;
    using Vibration = ComponentsTable::PlayerCharacterVibrationComponent;
};

}  // namespace

void PlayerCharacterComponentsInstaller::InstallBindings() {
    InstallIntermediateData();
    InstallComponents<PlayerComponents>(Container(), BattleFightStyle(), baseParameters);
    // Made with the base logic, after the scene's tick registry is bound,
    // and joins its ticks itself: no tick contract here.
    Container()
        .Bind<ICharacterInputHandler>()
        .To<ComponentsTable::PlayerCharacterInputHandler>()
        .AsSingle();
}

bool PlayerCharacterComponentsInstallerSource::InstallComponentsInstaller(
    CharacterType characterType, engine::DiContainer& container) {
    if (characterType != CharacterType::Player) return false;
    container.Install<PlayerCharacterComponentsInstaller>();
    return true;
}

}  // namespace Brawnex::Characters
