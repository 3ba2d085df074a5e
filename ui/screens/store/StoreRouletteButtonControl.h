/*
 * Ties buttons to the two virtual click handlers and takes those ties off again on destruction.
 * Start calls the virtual Initialize, so a derived class can extend the setup and wire more
 * buttons. Wire records each listener it adds, and OnDestroy works through that record. Injected
 * services may be null, and the helpers test them before use.
 */
#pragma once
// The base of the store's roulette buttons: an open button and an info
// button, wired when the button starts; each kind decides what they open.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/ui/Button.h"
#include "services/audio/SoundType.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::Currency {
class ICurrencyService;
}

namespace Brawnex::UI {

class ICanvasService;
class StorePopupsInfoWindowsElement;

class StoreRouletteButtonControl : public engine::MonoBehaviour {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    void Construct(engine::Optional<ICanvasService> canvasService,
                   engine::Optional<UiSoundManager> uiSoundManager,
                   engine::Optional<Currency::ICurrencyService> currencyService);

    virtual void OnOpenRoulettePopupButtonClick() = 0;
    virtual void OnOpenInfoPopupButtonClick() = 0;
    /// Wires the open and info buttons.
    virtual void Initialize();

    void Start() override { Initialize(); }
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("openPopupButton", openPopupButton);
        v("infoPopupButton", infoPopupButton);
    }

    engine::Ref<engine::Button> openPopupButton;
    engine::Ref<engine::Button> infoPopupButton;

protected:
    void Wire(engine::Button* button, std::function<void()> handler);
    // Null when there is no canvas service or no store window, so callers test the result.
    StorePopupsInfoWindowsElement* Popups() const;
    void PlaySound(Audio::SoundType type);

    std::shared_ptr<ICanvasService> canvasService;
    std::shared_ptr<UiSoundManager> uiSoundManager;
    std::shared_ptr<Currency::ICurrencyService> currencyService;

private:
    // Each handle is kept beside its button because RemoveListener needs the one that AddListener
    // returned.
    std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> wired_;
};

}  // namespace Brawnex::UI
