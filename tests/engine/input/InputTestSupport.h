#pragma once
// Shared by the input tests: a fresh engine per test with the game's data
// folder, and a recorder of an action's callbacks.

#include <string>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/input/InputAction.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace engine::test {

class InputFixture : public EngineFixture {
protected:
    InputFixture() : savedRoot_(DataPath::Root()) { DataPath::SetRoot(DataDir()); }
    ~InputFixture() override { DataPath::SetRoot(savedRoot_); }
    void Frame() { RunFrames(1); }

private:
    std::filesystem::path savedRoot_;
};

/// Records "started", "performed", "canceled" (with a value read in the
/// callback) for each callback of an action.
struct PhaseLog {
    std::vector<std::string> phases;
    std::vector<Vector2> values;

    void Attach(InputAction& action) {
        auto record = [this](const char* name) {
            return [this, name](const InputAction::CallbackContext& ctx) {
                phases.push_back(name);
                values.push_back(ctx.value.type == InputValueType::Vector2
                                     ? ctx.ReadValue<Vector2>()
                                     : Vector2(ctx.ReadValue<float>(), 0.0f));
            };
        };
        action.started.Subscribe(record("started"));
        action.performed.Subscribe(record("performed"));
        action.canceled.Subscribe(record("canceled"));
    }
    std::vector<std::string> Take() {
        auto out = std::move(phases);
        phases.clear();
        values.clear();
        return out;
    }
};

}  // namespace engine::test
