#include "app/MatchAutopilot.h"

#include <memory>

#include "ai/installers/AiFighterComponentsBinding.h"
#include "app/AutopilotCalculatableParams.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Brawnex::App {

namespace {

namespace T = Characters::ComponentsTable;

/// A computer fighter's row with the player's own presentation and upgrades;
/// its health and damage are the player's, its brain's draws a computer
/// fighter's of the player's league.
struct AutopilotPlayerRow : Characters::AiComponentRows::PlayerAi {
    using Skin = T::PlayerCharacterSkinComponent;
    using Nickname = T::PlayerCharacterNicknameComponent;
    using Sound = T::PlayerCharacterSoundComponent;
    using Vibration = T::PlayerCharacterVibrationComponent;
    using CalculatableParams = AutopilotCalculatableParams;
};

/// The player's fighter with a brain, thinking as a computer fighter does.
class AutopilotPlayerComponentsInstaller final
    : public Characters::AiFighterComponentsInstaller<AutopilotPlayerRow,
                                                      Characters::CharacterType::PlayerAI, true> {
public:
    AutopilotPlayerComponentsInstaller(
        const Characters::PlayerInstaller::Settings& settings, IBattleService& battleService,
        const Characters::GameSettingsInstaller::AiInputParametersByType& parameters)
        : AiFighterComponentsInstaller(battleService, settings.PlayerCharacterBaseParameters(),
                                       parameters) {}
};

}  // namespace

bool MatchAutopilot::InstallComponentsInstaller(Characters::CharacterType characterType,
                                                engine::DiContainer& container) {
    if (characterType != Characters::CharacterType::Player) return false;
    container.Install<AutopilotPlayerComponentsInstaller>();
    return true;
}

void MatchAutopilot::Install(engine::DiContainer& container) {
    using Source = Characters::ICharacterComponentsInstallerSource;
    const auto sources = container.ResolveAll<Source>();
    container.Rebind<Source>().FromInstance(
        std::static_pointer_cast<Source>(std::make_shared<MatchAutopilot>()));
    for (const auto& source : sources) container.Bind<Source>().FromInstance(source);
}

}  // namespace Brawnex::App
