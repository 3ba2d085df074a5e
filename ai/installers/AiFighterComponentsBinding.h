#pragma once
// The computer fighters' rows of components and the body of
// AiFighterComponentsInstaller, with the components tables they bind from.
// Included only by the .cpp files that define an AI fighter kind's installer.

#include "ai/contracts/IAiCharacterBaseLogicState.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/installers/AiComponentsTable.h"
#include "ai/installers/AiFighterComponentsInstaller.h"
#include "engine/log/Debug.h"
#include "fighters/installers/CharacterComponentsBinding.h"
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

template <class Row, CharacterType Kind, bool BindsStateMachine>
AiFighterComponentsInstaller<Row, Kind, BindsStateMachine>::AiFighterComponentsInstaller(
    IBattleService& battleService, const CharacterBaseParameters& baseParameters,
    const GameSettingsInstaller::AiInputParametersByType& parameters)
    : CharacterComponentsInstaller(&battleService, baseParameters) {
    if (!parameters.TryGetValue(Kind, aiInputParameters))
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "The AI input parameters have no entry for {0}; its defaults are used",
            engine::EnumName(Kind)));
}

template <class Row, CharacterType Kind, bool BindsStateMachine>
void AiFighterComponentsInstaller<Row, Kind, BindsStateMachine>::InstallBindings() {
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

template <class Row, CharacterType Kind, bool BindsStateMachine>
template <class... States>
void AiFighterComponentsInstaller<Row, Kind, BindsStateMachine>::InstallAiBaseLogicStates(
    engine::DiContainer& container, AiComponentsTable::AiStates<States...>) {
    (container.Bind<IAiCharacterBaseLogicState>().template To<States>().AsSingle(), ...);
}

}  // namespace Brawnex::Characters
