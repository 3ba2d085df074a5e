#pragma once
// The panels that reveal a roulette reward after the spin (currency, new
// skin, duplicate skin). The reward-preview part activates one; a panel does
// its work when it becomes enabled and leaves through its apply button.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/roulette/RouletteCanvasWindowElementController.h"
#include "ui/screens/roulette/RouletteCanvasWindowRewardPreviewElementController.h"

namespace Brawnex::UI {


class ExpendableElementsCanvasWindow;

class RouletteRewardPreviewSubWindow : public engine::MonoBehaviour {
public:
    void Construct(ICanvasService& canvasService,
                   RouletteCanvasWindowElementController& rouletteCanvasWindowElementController,
                   RouletteCanvasWindowRewardPreviewElementController& previewElementController);

    /// Wires the apply button.
    void Awake() override;
    virtual void OnApplyButtonClicked() = 0;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("applyButton", applyButton);
    }

    engine::Ref<engine::Button> applyButton;

protected:
    ExpendableElementsCanvasWindow* FlyInWindow() const;
    void SetApplyInteractable(bool interactable);

    ICanvasService* canvasService = nullptr;
    RouletteCanvasWindowElementController* rouletteCanvasWindowElementController = nullptr;
    RouletteCanvasWindowRewardPreviewElementController* previewElementController = nullptr;
};

}  // namespace Brawnex::UI
