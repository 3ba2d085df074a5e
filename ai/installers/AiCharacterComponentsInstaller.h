#pragma once
// The computer fighters' components installers. AiCharacterComponentsInstaller
// builds the battle's computer fighters (PlayerAI); the weak and strong
// tutorial installers the two walking tutorial bots. Each binds the fighter's
// stage record and its kind's AI input parameters, its components (the brain
// as the base logic) and its brain's states. The four installers share one
// header: they differ only in their rows and tuning.
//
// Main thread.

#include <memory>
#include <string>

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/IAiCharacterBaseLogicState.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/installers/AiComponentsTable.h"
#include "engine/di/Inject.h"
#include "engine/log/Debug.h"
#include "fighters/installers/CharacterComponentsInstaller.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/installers/PlayerInstaller.h"
#include "library/extensions/Extensions.h"
#include "services/battle/BattleIntermediateData.h"

namespace Brawnex::Characters {

/// The component rows of the computer fighters.
namespace AiComponentRows {
namespace T = ComponentsTable;
namespace A = AiComponentsTable;
struct PlayerAi {
    using Attack = A::AiCharacterAutomaticAttackComponent;
    using Effects = T::CharacterEffectsComponent;
    using Skin = A::AiCharacterSkinComponent;
    using Nickname = A::AiCharacterNicknameComponent;
    using Sound = A::AiCharacterSoundComponent;
    using Animation = T::CharacterAnimationComponent;
    using Live = T::CharacterLiveComponent;
    using CalculatableParams = A::AiCharacterLegacyCalculatableParams;
    using Vibration = A::AiCharacterVibrationComponent;
};
/// The walking tutorial bots: the tutorial attack, nickname and live
/// component, the rest as a computer fighter's.
struct TutorialBot : PlayerAi {
    using Attack = A::AiTutorialAutomaticAttackComponent;
    using Nickname = A::AiTutorialCharacterNicknameComponent;
    using Live = A::AiTutorialLiveComponent;
};
/// The standing tutorial opponent: its own animation and motion, and the
/// plain pick-up, pickable and raycast whatever the fight style.
struct Tutorial : PlayerAi {
    static constexpr bool kHasNoSpecialAbilities = true;
    using Nickname = A::AiTutorialCharacterNicknameComponent;
    using Animation = T::CharacterTutorialAnimationComponent;
    using PickUp = T::CharacterPickUpComponent;
    using Motion = T::CharacterTutorialMotionComponent;
    using Pickable = T::CharacterPickableComponent;
    using Raycast = T::CharacterRaycastComponent;
};
}  // namespace AiComponentRows

/// What the three AI fighter installers share: `Row` lists the components,
/// `Kind` is the fighter kind whose AI input parameters it binds; the brain of
/// `BindsStateMachine` is also bound as the AI state machine.
template <class Row, CharacterType Kind, bool BindsStateMachine>
class AiFighterComponentsInstaller : public CharacterComponentsInstaller {
public:
    using Inject = engine::InjectCtor<const PlayerInstaller::Settings&, IBattleService&,
                                      const GameSettingsInstaller::AiInputParametersByType&>;

    const AiInputParameters& InputParameters() const { return aiInputParameters; }

    void InstallBindings() override {
        engine::DiContainer& c = Container();
        InstallIntermediateData();
        c.Bind<AiInputParameters>().FromInstance(aiInputParameters);
        if constexpr (BindsStateMachine)
            c.Bind<ICharacterBaseLogicComponent, IAiStateMachineBehaviour>()
                .template To<AiComponentsTable::AiCharacterBaseLogicComponent>()
                .AsSingle();
        else
            c.Bind<ICharacterBaseLogicComponent>()
                .template To<AiComponentsTable::AiCharacterBaseLogicComponent>()
                .AsSingle();
        InstallComponents<Row>(c, BattleFightStyle(), baseParameters);
        InstallAiBaseLogicStates(c, AiComponentsTable::AiCharacterBaseLogicStates{});
    }

    /// Binds the states, in order, as the brain's states.
    template <class... States>
    static void InstallAiBaseLogicStates(engine::DiContainer& container,
                                         AiComponentsTable::AiStates<States...>) {
        (container.Bind<IAiCharacterBaseLogicState>().template To<States>().AsSingle(), ...);
    }

protected:
    /// `parameters` is the AI input map; a map without the kind's entry is
    /// logged and the defaults are used.
    AiFighterComponentsInstaller(IBattleService& battleService,
                                 const CharacterBaseParameters& baseParameters,
                                 const GameSettingsInstaller::AiInputParametersByType& parameters)
        : CharacterComponentsInstaller(&battleService, baseParameters) {
        if (!parameters.TryGetValue(Kind, aiInputParameters))
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "The AI input parameters have no entry for {0}; its defaults are used",
                engine::EnumName(Kind)));
    }

    AiInputParameters aiInputParameters;
};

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

    void InstallBindings() override {
        // Its statistic keeps score, and its skin draws from the AI skin odds
        // (the default tuning), for this stage only.
        Container().Bind<Brawnex::BattleIntermediateData>().FromInstance(
            std::make_shared<Brawnex::BattleIntermediateData>());
        Container().Bind<AiInputParameters>().FromInstance(std::make_shared<AiInputParameters>());
        Container()
            .Bind<ICharacterBaseLogicComponent>()
            .To<AiComponentsTable::AiCharacterBaseLogicComponent>()
            .AsSingle();
        InstallComponents<AiComponentRows::Tutorial>(Container(), FightStyleType::None,
                                                     baseParameters);
    }
};

}  // namespace Brawnex::Characters
