#pragma once
// AiFighterComponentsInstaller: what the computer fighters' installers share.
// `Row` lists the components (AiComponentRows, in AiFighterComponentsBinding.h),
// `Kind` is the fighter kind whose AI input parameters it binds; the brain of
// `BindsStateMachine` is also bound as the AI state machine. It binds the
// fighter's stage record, its kind's AI input parameters, its components (the
// brain as the base logic) and the brain's states.
//
// The members are defined in AiFighterComponentsBinding.h, which only the
// installers' .cpp files include; the three rows of the AI layer are
// instantiated once, in AiCharacterComponentsInstaller.cpp.
//
// Main thread.

#include "ai/contracts/AiInputParameters.h"
#include "fighters/contracts/CharacterType.h"
#include "fighters/installers/CharacterComponentsInstaller.h"
#include "fighters/installers/GameSettingsInstaller.h"
#include "fighters/installers/PlayerInstaller.h"
#include "engine/di/Inject.h"

namespace Brawnex::Characters {

namespace AiComponentRows {
struct PlayerAi;
struct TutorialBot;
struct Tutorial;
}  // namespace AiComponentRows

namespace AiComponentsTable {
/// The states a brain gets, in order; the first is its initial state.
template <class... States>
struct AiStates {};
}  // namespace AiComponentsTable

template <class Row, CharacterType Kind, bool BindsStateMachine>
class AiFighterComponentsInstaller : public CharacterComponentsInstaller {
public:
    using Inject = engine::InjectCtor<const PlayerInstaller::Settings&, IBattleService&,
                                      const GameSettingsInstaller::AiInputParametersByType&>;

    const AiInputParameters& InputParameters() const { return aiInputParameters; }

    void InstallBindings() override;

    /// Binds the states, in order, as the brain's states.
    template <class... States>
    static void InstallAiBaseLogicStates(engine::DiContainer& container,
                                         AiComponentsTable::AiStates<States...>);

protected:
    /// `parameters` is the AI input map; a map without the kind's entry is
    /// logged and the defaults are used.
    AiFighterComponentsInstaller(IBattleService& battleService,
                                 const CharacterBaseParameters& baseParameters,
                                 const GameSettingsInstaller::AiInputParametersByType& parameters);

    AiInputParameters aiInputParameters;
};

extern template class AiFighterComponentsInstaller<AiComponentRows::PlayerAi,
                                                   CharacterType::PlayerAI, true>;
extern template class AiFighterComponentsInstaller<AiComponentRows::TutorialBot,
                                                   CharacterType::TutorialWeakWalkingAI, false>;
extern template class AiFighterComponentsInstaller<AiComponentRows::TutorialBot,
                                                   CharacterType::TutorialStrongWalkingAI, false>;

}  // namespace Brawnex::Characters
