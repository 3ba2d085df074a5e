#pragma once
// A state machine that only records the switches a state asks for, for tests
// of one AI or NPC state at a time.

#include <typeindex>
#include <vector>

#include "ai/contracts/IAiStateMachineBehaviour.h"

namespace Brawnex::AI::test {

class RecordingMachine : public Characters::IAiStateMachineBehaviour {
public:
    void WaitForAsyncUpdate() override {}
    bool IsInAsyncUpdate() const override { return false; }
    std::vector<std::type_index> switches;

protected:
    void SwitchStateByType(std::type_index type) override { switches.push_back(type); }
    void SwitchStateAsyncByType(std::type_index type) override { switches.push_back(type); }
    Characters::IAiCharacterBaseLogicState* GetStateInstanceByType(std::type_index) override {
        return nullptr;
    }
};

}  // namespace Brawnex::AI::test
