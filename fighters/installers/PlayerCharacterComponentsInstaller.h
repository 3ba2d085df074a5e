#pragma once
// The player fighter's components installer: its stage record, then its
// twenty components with the player's tuning.

#include "engine/di/Inject.h"
#include "fighters/factory/ICharacterComponentsInstallerSource.h"
#include "fighters/installers/CharacterComponentsInstaller.h"
#include "fighters/installers/PlayerInstaller.h"

namespace Brawnex::Characters {

class PlayerCharacterComponentsInstaller final : public CharacterComponentsInstaller {
public:
    /// The player's row of the components table.
    struct Components {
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

    using Inject = engine::InjectCtor<const PlayerInstaller::Settings&, IBattleService&>;
    PlayerCharacterComponentsInstaller(const PlayerInstaller::Settings& settings,
                                       IBattleService& battleService)
        : CharacterComponentsInstaller(&battleService, settings.PlayerCharacterBaseParameters()) {}

    void InstallBindings() override {
        InstallIntermediateData();
        InstallComponents<Components>(Container(), BattleFightStyle(), baseParameters);
        // Made with the base logic, after the scene's tick registry is bound,
        // and joins its ticks itself: no tick contract here.
        Container()
            .Bind<ICharacterInputHandler>()
            .To<ComponentsTable::PlayerCharacterInputHandler>()
            .AsSingle();
    }
};

/// The fighters layer's installer source: the player fighter's installer.
class PlayerCharacterComponentsInstallerSource final : public ICharacterComponentsInstallerSource {
public:
    bool InstallComponentsInstaller(CharacterType characterType,
                                    engine::DiContainer& container) override {
        if (characterType != CharacterType::Player) return false;
        container.Install<PlayerCharacterComponentsInstaller>();
        return true;
    }
};

}  // namespace Brawnex::Characters
