/*
 * Instantiates the shared AI fighter installer for three fighter kinds and binds the standing
 * tutorial opponent separately. The template's bodies sit in a header that only .cpp files
 * include, so a new row, kind or flag combination needs its own instantiation line.
 */
#include "ai/installers/AiCharacterComponentsInstaller.h"

#include <memory>

#include "ai/installers/AiFighterComponentsBinding.h"

namespace Brawnex::Characters {

// Only this kind passes true, which also binds its brain as IAiStateMachineBehaviour.
template class AiFighterComponentsInstaller<AiComponentRows::PlayerAi, CharacterType::PlayerAI,
                                            true>;
template class AiFighterComponentsInstaller<AiComponentRows::TutorialBot,
                                            CharacterType::TutorialWeakWalkingAI, false>;
template class AiFighterComponentsInstaller<AiComponentRows::TutorialBot,
                                            CharacterType::TutorialStrongWalkingAI, false>;

void AiTutorialCharacterComponentsInstaller::InstallBindings() {
    // Its statistic keeps score, and its skin draws from the AI skin odds
    // (the default tuning), for this stage only.
    Container().Bind<Brawnex::BattleIntermediateData>().FromInstance(
        std::make_shared<Brawnex::BattleIntermediateData>());
    Container().Bind<AiInputParameters>().FromInstance(std::make_shared<AiInputParameters>());
    Container()
        .Bind<ICharacterBaseLogicComponent>()
        .To<AiComponentsTable::AiCharacterBaseLogicComponent>()
        .AsSingle();
    // The constructor hands the base a null battle service, so the style is fixed here instead of
    // read from a battle.
    InstallComponents<AiComponentRows::Tutorial>(Container(), FightStyleType::None,
                                                 baseParameters);
}

}  // namespace Brawnex::Characters
