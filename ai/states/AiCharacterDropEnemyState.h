#pragma once
// AiCharacterDropEnemyState: the state of a fighter that carries a knocked-out
// enemy. The fight and pick-up states hand the fighter to it; until it learns
// to take its victim to a kill trap it stands still, ready, with what it holds.

#include "ai/states/AiCharacterBaseLogicState.h"

namespace Brawnex::Characters {

class AiCharacterDropEnemyState : public AiCharacterBaseLogicState {
public:
    using AiCharacterBaseLogicState::AiCharacterBaseLogicState;

    bool IsStateReady() const override { return true; }
    void OnStateBegin() override {
        SetMoveDirection({});
        SetRotationDirection({});
    }
};

}  // namespace Brawnex::Characters
