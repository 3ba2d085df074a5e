#pragma once
// The computer fighters' components installers. AiCharacterComponentsInstaller
// builds the battle's computer fighters (PlayerAI); the weak and strong
// tutorial installers the two walking tutorial bots. They differ only in their
// rows (AiFighterComponentsBinding.h) and tuning.
//
// Main thread.

#include "ai/installers/AiFighterComponentsInstaller.h"

namespace Brawnex::Characters {

class AiCharacterComponentsInstaller final
    : public AiFighterComponentsInstaller<AiComponentRows::PlayerAi, CharacterType::PlayerAI,
                                          true> {
public:
    AiCharacterComponentsInstaller(const PlayerInstaller::Settings& settings,
                                   IBattleService& battleService,
                                   const GameSettingsInstaller::AiInputParametersByType& parameters)
        : AiFighterComponentsInstaller(battleService, settings.AiCharacterBaseParameters(),
                                       parameters) {}
};

class AiWeakTutorialCharacterComponentsInstaller final
    : public AiFighterComponentsInstaller<AiComponentRows::TutorialBot,
                                          CharacterType::TutorialWeakWalkingAI, false> {
public:
    AiWeakTutorialCharacterComponentsInstaller(
        const PlayerInstaller::Settings& settings, IBattleService& battleService,
        const GameSettingsInstaller::AiInputParametersByType& parameters)
        : AiFighterComponentsInstaller(battleService, settings.AiWeakTutorialCharacterParameters(),
                                       parameters) {}
};

class AiStrongTutorialCharacterComponentsInstaller final
    : public AiFighterComponentsInstaller<AiComponentRows::TutorialBot,
                                          CharacterType::TutorialStrongWalkingAI, false> {
public:
    AiStrongTutorialCharacterComponentsInstaller(
        const PlayerInstaller::Settings& settings, IBattleService& battleService,
        const GameSettingsInstaller::AiInputParametersByType& parameters)
        : AiFighterComponentsInstaller(
              battleService, settings.AiStrongTutorialCharacterParameters(), parameters) {}
};

/// Defined for a standing tutorial opponent that no fighter kind installs:
/// its components only, with a stage record of its own and no brain states. It binds the
/// plain special-abilities component, which every fighter needs.
class AiTutorialCharacterComponentsInstaller final : public CharacterComponentsInstaller {
public:
    using Inject = engine::InjectCtor<const PlayerInstaller::Settings&>;
    explicit AiTutorialCharacterComponentsInstaller(const PlayerInstaller::Settings& settings)
        : CharacterComponentsInstaller(nullptr, settings.AiTutorialCharacterParameters()) {}

    void InstallBindings() override;
};

}  // namespace Brawnex::Characters
