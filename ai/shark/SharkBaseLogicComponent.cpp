/*
 * Runs one step of the shark's logic: wait for asynchronous work, update the current state, apply
 * a requested switch, then start the next asynchronous part.
 */
#include "ai/shark/SharkBaseLogicComponent.h"

#include "ai/locations/AiCharacterLocationActivityState.h"

namespace Brawnex::AI {

SharkBaseLogicComponent::SharkBaseLogicComponent(
    IBattleService& battleService, Characters::ICharacterEntity& characterEntity,
    const Characters::IDataHoldable<Characters::CharacterBodyData>& characterBodyDataHoldable,
    engine::TickableManager& tickableManager, States states)
    : AiCharacterBaseLogicComponent(battleService, characterEntity, characterBodyDataHoldable,
                                    tickableManager, std::move(states), {}) {}

SharkBaseLogicComponent::~SharkBaseLogicComponent() { CancelAsyncUpdate(); }

// The join comes first so that the state is not updated from two sides at once. A null state skips
// only its own update.
void SharkBaseLogicComponent::HandleBaseLogic() {
    JoinAsyncUpdate();
    if (Characters::IAiCharacterBaseLogicState* state = CurrentState()) state->OnStateSyncUpdate();
    ApplyPendingSwitch();
    StartAsyncUpdate();
}

}  // namespace Brawnex::AI
