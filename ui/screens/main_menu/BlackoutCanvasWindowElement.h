#pragma once
// A window's dimming overlay, shared by every popup of the window: shown
// (faded in) under a popup with what a click on it runs, faded out and
// switched off when the popup closes. The last SetBlackoutVisible decides
// what a click runs; SetBlackoutInvisible forgets it. Fades ignore the time
// scale.

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/CanvasWindowElement.h"

namespace Brawnex::UI {

class BlackoutCanvasWindowElement : public CanvasWindowElement {
public:
    using Action = std::function<void()>;

    /// Hides at once and wires the overlay's click.
    void Initialize() override;
    void DeInitialize() override;
    /// Hides at once.
    void OnCanvasWindowShowBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Keeps the action, switches the overlay (and, when asked, the loading
    /// icon) on and fades it to blackoutValue.
    void SetBlackoutVisible(Action onClosePanelAction, bool withRotationElement);
    /// Forgets the action and fades out, then switches everything off; at
    /// once when `isImmediate`.
    void SetBlackoutInvisible(bool isImmediate);
    /// A click on the overlay: the stored action, if any.
    void OnPanelClick();

    /// The dimming image's alpha now.
    float Alpha() const;

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("blackoutImage", blackoutImage);
        v("loadingIcon", loadingIcon);
        v("blackoutButton", blackoutButton);
        v("blackoutVisibleDuration", blackoutVisibleDuration);
        v("blackoutValue", blackoutValue);
    }

    engine::Ref<engine::Image> blackoutImage;
    engine::Ref<engine::Image> loadingIcon;
    /// The click area over the dimming image.
    engine::Ref<engine::Button> blackoutButton;
    /// s, each way.
    float blackoutVisibleDuration = 0.1f;
    /// Alpha of the shown overlay, 0..1.
    float blackoutValue = 0.5f;

private:
    void SetAlpha(float alpha);
    void SwitchOff();
    void KillFade();

    engine::Tween imageVisualTween;
    Action onClosePanelAction;
    engine::EventHandle click_{};
    bool wired_ = false;
};

}  // namespace Brawnex::UI
