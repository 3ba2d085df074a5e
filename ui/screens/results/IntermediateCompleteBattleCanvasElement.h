#pragma once
// The part of the window between stages: the result part's buttons plus the
// next-stage control, which goes on to match search while stages remain and
// after the last stage plays the window's final place animation instead.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/screens/results/CompleteBattleCanvasElement.h"
#include "ui/screens/results/IntermediateCompleteBattleCanvasElementController.h"
#include "ui/screens/windows/IntermediateCanvasWindow.h"

namespace Brawnex::UI {

class IntermediateCompleteBattleCanvasElement final : public CompleteBattleCanvasElement {
public:
    void ConstructIntermediateController(
        IntermediateCompleteBattleCanvasElementController& controller) {
        completeBattleController = &controller;
        intermediateController = &controller;
    }
    static constexpr auto InjectMethods =
        std::tuple{&CompleteBattleCanvasElement::Construct,
                   &IntermediateCompleteBattleCanvasElement::ConstructIntermediateController};

    void Initialize() override;
    void DeInitialize() override;
    void OnNextRoundButton(Callback callback) override;
    /// A stage follows the one just ended.
    bool IsEnoughOfRounds() const {
        return intermediateController && intermediateController->IsEnoughOfRounds();
    }

    template <class V>
    void Fields(V& v) {
        CompleteBattleCanvasElement::Fields(v);
        v("intermediateCanvasWindow", intermediateCanvasWindow);
        v("nextRoundButton", nextRoundButton);
    }

    engine::Ref<IntermediateCanvasWindow> intermediateCanvasWindow;
    engine::Ref<engine::Button> nextRoundButton;

private:
    IntermediateCompleteBattleCanvasElementController* intermediateController = nullptr;
    engine::EventHandle nextHandle{};
    bool nextWired_ = false;
};

}  // namespace Brawnex::UI
