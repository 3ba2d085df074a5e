#pragma once
// The headless match's stand-in for touch input: the player's fighter is
// built with a computer fighter's brain, states and attack, and keeps the
// player's tuning, upgrades, skin and nickname. MatchAutopilot::Install puts
// its installer source ahead of the game scene's, so the fighter factory asks
// it first for the player's kind and the other sources for the rest.
//
// Main thread.

#include <memory>

#include "ai/installers/AiCharacterComponentsInstaller.h"
#include "app/AutopilotCalculatableParams.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "fighters/factory/ICharacterComponentsInstallerSource.h"
#include "fighters/installers/PlayerCharacterComponentsInstaller.h"

namespace Brawnex::App {

namespace AutopilotRows {
namespace T = Characters::ComponentsTable;
/// A computer fighter's row with the player's own presentation and upgrades;
/// its health and damage are the player's, its brain's draws a computer
/// fighter's of the player's league.
struct Player : Characters::AiComponentRows::PlayerAi {
    using Skin = T::PlayerCharacterSkinComponent;
    using Nickname = T::PlayerCharacterNicknameComponent;
    using Sound = T::PlayerCharacterSoundComponent;
    using Vibration = T::PlayerCharacterVibrationComponent;
    using CalculatableParams = AutopilotCalculatableParams;
};
}  // namespace AutopilotRows

/// The player's fighter with a brain, thinking as a computer fighter does.
class AutopilotPlayerComponentsInstaller final
    : public Characters::AiFighterComponentsInstaller<AutopilotRows::Player,
                                                      Characters::CharacterType::PlayerAI, true> {
public:
    AutopilotPlayerComponentsInstaller(
        const Characters::PlayerInstaller::Settings& settings, IBattleService& battleService,
        const Characters::GameSettingsInstaller::AiInputParametersByType& parameters)
        : AiFighterComponentsInstaller(battleService, settings.PlayerCharacterBaseParameters(),
                                       parameters) {}
};

class MatchAutopilot final : public Characters::ICharacterComponentsInstallerSource {
public:
    bool InstallComponentsInstaller(Characters::CharacterType characterType,
                                    engine::DiContainer& container) override {
        if (characterType != Characters::CharacterType::Player) return false;
        container.Install<AutopilotPlayerComponentsInstaller>();
        return true;
    }

    /// Binds the autopilot first among `container`'s installer sources.
    static void Install(engine::DiContainer& container) {
        using Source = Characters::ICharacterComponentsInstallerSource;
        const auto sources = container.ResolveAll<Source>();
        container.Rebind<Source>().FromInstance(
            std::static_pointer_cast<Source>(std::make_shared<MatchAutopilot>()));
        for (const auto& source : sources) container.Bind<Source>().FromInstance(source);
    }
};

}  // namespace Brawnex::App
