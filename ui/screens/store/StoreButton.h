#pragma once
// The base of every store button: its buy button and price text, and the
// services a purchase needs. The store part initialises it once (wiring the
// buy button); destroying it unwires the button.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/audio/SoundType.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::Currency {
class ICurrencyService;
}
namespace Brawnex::Services {
class IPreferenceManager;
}
namespace Brawnex::Services::Analytics {
class GameAnalyticsResourceAnalyticsController;
class IAnalyticsService;
}  // namespace Brawnex::Services::Analytics

namespace Brawnex::UI {

class ICanvasService;
class StoreCanvasWindow;

class StoreButton : public engine::MonoBehaviour {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void Construct(engine::Optional<ICanvasService> canvasService,
                   engine::Optional<Services::Analytics::IAnalyticsService> analyticsService,
                   engine::Optional<UiSoundManager> uiSoundManager,
                   engine::Optional<Currency::ICurrencyService> currencyService,
                   engine::Optional<Services::IPreferenceManager> preferenceManager);

    virtual bool IsCanBuyProduct() const { return true; }
    /// Wires the buy button and fetches the resource analytics.
    virtual void Initialize();
    virtual void OnBuyProductSuccess() = 0;
    virtual void OnBuyProductFailed() = 0;
    /// Unwires the buy button.
    virtual void DeInitialize();
    virtual void OnUpdateCostTexts() = 0;
    virtual void OnBuyProductButtonClick() = 0;

    void SetBuyButtonInteractable(bool value);
    void OnDestroy() override { DeInitialize(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("buyProductButton", buyProductButton);
        v("priceText", priceText);
    }

    engine::Ref<engine::Button> buyProductButton;
    engine::Ref<engine::Text> priceText;

protected:
    StoreCanvasWindow* Store() const;
    void PlaySound(Audio::SoundType type);

    std::shared_ptr<ICanvasService> canvasService;
    std::shared_ptr<Services::Analytics::IAnalyticsService> analyticsService;
    std::shared_ptr<UiSoundManager> uiSoundManager;
    std::shared_ptr<Currency::ICurrencyService> currencyService;
    std::shared_ptr<Services::IPreferenceManager> preferenceManager;
    Services::Analytics::GameAnalyticsResourceAnalyticsController*
        gameAnalyticsResourceAnalyticsController = nullptr;

private:
    engine::EventHandle buyClick_{};
    bool wired_ = false;
};

}  // namespace Brawnex::UI
