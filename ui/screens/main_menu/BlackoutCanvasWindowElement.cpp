/*
 * Fades a dimming image and a loading icon together with a single tween that starts from the alpha
 * currently on screen. Showing enables the canvas and objects before the fade; hiding disables
 * them only after it. Each show or hide kills the running tween first, otherwise the end of an old
 * fade-out could switch off an overlay that was just shown again.
 */
#include "ui/screens/main_menu/BlackoutCanvasWindowElement.h"

#include "engine/core/GameObject.h"

namespace Brawnex::UI {

void BlackoutCanvasWindowElement::Initialize() {
    // The flag keeps a repeated Initialize from adding a second listener. With no button it stays
    // false, so a later call can still wire one.
    if (!wired_)
        if (engine::Button* button = blackoutButton.get()) {
            wired_ = true;
            click_ = button->onClick.AddListener([this] { OnPanelClick(); });
        }
    SetBlackoutInvisible(true);
}

void BlackoutCanvasWindowElement::DeInitialize() {
    if (!wired_) return;
    wired_ = false;
    if (engine::Button* button = blackoutButton.get()) button->onClick.RemoveListener(click_);
}

void BlackoutCanvasWindowElement::OnCanvasWindowShowBegin() { SetBlackoutInvisible(true); }

void BlackoutCanvasWindowElement::OnDisable() { KillFade(); }

void BlackoutCanvasWindowElement::OnDestroy() {
    KillFade();
    DeInitialize();
}

float BlackoutCanvasWindowElement::Alpha() const {
    engine::Image* image = blackoutImage.get();
    return image ? image->color().a : 0.0f;
}

// Writes alpha alone and keeps each image's colour. Alpha() reads back only the dimming image, so
// without one a fade always starts from 0.
void BlackoutCanvasWindowElement::SetAlpha(float alpha) {
    for (engine::Image* image : {blackoutImage.get(), loadingIcon.get()}) {
        if (!image) continue;
        engine::Color c = image->color();
        c.a = alpha;
        image->SetColor(c);
    }
}

void BlackoutCanvasWindowElement::KillFade() {
    if (imageVisualTween) imageVisualTween.Kill(false);
    imageVisualTween = nullptr;
}

void BlackoutCanvasWindowElement::SwitchOff() {
    if (engine::Image* image = blackoutImage.get()) image->gameObject()->SetActive(false);
    if (engine::Image* icon = loadingIcon.get()) icon->gameObject()->SetActive(false);
    if (engine::Canvas* c = Canvas()) c->SetEnabled(false);
}

void BlackoutCanvasWindowElement::SetBlackoutVisible(Action action, bool withRotationElement) {
    onClosePanelAction = std::move(action);
    KillFade();
    if (engine::Canvas* c = Canvas()) c->SetEnabled(true);
    if (engine::Image* image = blackoutImage.get()) image->gameObject()->SetActive(true);
    if (engine::Image* icon = loadingIcon.get())
        icon->gameObject()->SetActive(withRotationElement);
    // The duration does not shrink with the distance: going from 0.2 to 0.5 takes as long as from
    // 0 to 0.5.
    imageVisualTween = engine::Tween::To([this] { return Alpha(); },
                                         [this](float a) { SetAlpha(a); }, blackoutValue,
                                         blackoutVisibleDuration)
                           .SetUpdate(true)
                           .SetLink(this);
}

void BlackoutCanvasWindowElement::SetBlackoutInvisible(bool isImmediate) {
    onClosePanelAction = nullptr;
    KillFade();
    imageVisualTween = engine::Tween::To([this] { return Alpha(); },
                                         [this](float a) { SetAlpha(a); }, 0.0f,
                                         blackoutVisibleDuration)
                           .SetUpdate(true)
                           .SetLink(this)
                           .OnComplete([this] { SwitchOff(); });
    // The tween made above is dropped before it can finish, so the end state it would have reached
    // is set by hand.
    if (isImmediate) {
        KillFade();
        SetAlpha(0);
        SwitchOff();
    }
}

// Runs a copy because the action may itself hide the overlay, which clears the stored function
// while it is still executing.
void BlackoutCanvasWindowElement::OnPanelClick() {
    if (Action action = onClosePanelAction) action();
}

}  // namespace Brawnex::UI
