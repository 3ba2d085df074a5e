#pragma once
// The roulette window's reward part: all panels off when the window begins
// to show; when the spin completes it hands the reward to the preview
// controller and activates the panel of its kind (duplicate skin, new skin,
// or the currency's panel).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "library/containers/SerializableDictionary.h"
#include "services/economy/CurrencyType.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/roulette/RouletteRewardPreviewSubWindowCurrency.h"
#include "ui/screens/roulette/RouletteRewardPreviewSubWindowSkin.h"
#include "ui/screens/roulette/RouletteRewardPreviewSubWindowSkinDuplicate.h"

namespace Brawnex::UI {

class RouletteCanvasWindowRewardPreviewElement : public CanvasWindowElement {
public:
    /// Listens to the spin's completion for the life of the part.
    void Construct(RouletteCanvasWindowElementController& rouletteController,
                   RouletteCanvasWindowRewardPreviewElementController& previewController);

    void OnCanvasWindowShowBegin() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("skinRewardSubWindow", skinRewardSubWindow);
        v("skinRewardDuplicateSubWindow", skinRewardDuplicateSubWindow);
        v("currencyRewardSubWindows", currencyRewardSubWindows);
    }

    engine::Ref<RouletteRewardPreviewSubWindowSkin> skinRewardSubWindow;
    engine::Ref<RouletteRewardPreviewSubWindowSkinDuplicate> skinRewardDuplicateSubWindow;
    Module::General::SerializableDictionary<Currency::CurrencyType,
                                            engine::Ref<RouletteRewardPreviewSubWindowCurrency>>
        currencyRewardSubWindows;

private:
    void OnCompleteRouletteSpin();

    RouletteCanvasWindowElementController* rouletteCanvasWindowElementController = nullptr;
    RouletteCanvasWindowRewardPreviewElementController* rouletteCanvasWindowRewardPreviewElementController =
        nullptr;
    engine::EventHandle spinSubscription_;
};

}  // namespace Brawnex::UI
