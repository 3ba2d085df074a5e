/*
 * Drives the sub-window's life: a kind's Initialize wires its buttons to the injected controller,
 * show and hide run one shared scale tween, and DeInitialize or OnDestroy takes the listeners off
 * again. ConstructController has to run before Initialize, which otherwise wires nothing.
 */
#include "ui/screens/store/StoreSubWindowElement.h"

#include "engine/tween/Tweens.h"
#include "ui/screens/store/IapSubWindowElementController.h"

namespace Brawnex::UI {

// Keeps the button with its listener handle, so that DeInitialize can remove exactly what was
// added here. Wire adds and does not replace, so a second Initialize needs a DeInitialize before
// it.
void StoreSubWindowElement::Wire(engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    wired_.emplace_back(button, button->onClick.AddListener(std::move(handler)));
}

void StoreSubWindowElement::DeInitialize() {
    // A button may be gone by now, hence the check on each reference. Clearing the list turns a
    // repeated call, such as the one from OnDestroy, into a no-op.
    for (auto& [button, handle] : wired_)
        if (engine::Button* b = button.get()) b->onClick.RemoveListener(handle);
    wired_.clear();
}

void StoreSubWindowElement::OnDestroy() {
    DeInitialize();
    if (tween) tween.Kill(false);
}

void StoreSubWindowElement::SetButtonsInteractable(bool value) {
    if (engine::Button* b = closeWindowButton.get()) b->SetInteractable(value);
    if (engine::Button* b = goToIapWindowButton.get()) b->SetInteractable(value);
}

void StoreSubWindowElement::ShowWindowElement() {
    CanvasWindowElement::ShowWindowElement();
    SetButtonsInteractable(false);
    engine::Transform* target = panel.get();
    if (!target) return;
    // The growth restarts from the small scale even when a hide was under way: by default from 0.4
    // to 1.0 in one second.
    target->SetLocalScale(SmallScale());
    if (tween) tween.Kill(false);
    tween = engine::Tweens::DOScale(target, BaseScale(), duration)
                .SetLink(this)
                .OnComplete([this] { SetButtonsInteractable(true); });
}

// Shrinks from whatever scale the panel has at the moment; without a panel there is nothing to
// wait for, so the canvas goes off at once.
void StoreSubWindowElement::HideWindowElementWithEffect() {
    SetButtonsInteractable(false);
    engine::Transform* target = panel.get();
    if (tween) tween.Kill(false);
    if (!target) {
        CanvasWindowElement::HideWindowElement();
        return;
    }
    tween = engine::Tweens::DOScale(target, SmallScale(), duration)
                .SetLink(this)
                .OnComplete([this] { CanvasWindowElement::HideWindowElement(); });
}

void StoreSubWindowWardrobe::Initialize() {
    IapSubWindowElementController* c = iapSubWindowElementController;
    if (!c) return;
    // The handlers hold the bare controller pointer, so the controller has to outlive the wiring.
    Wire(closeWindowButton.get(), [c] { c->OnCloseWardrobeSubWindow(); });
    Wire(goToIapWindowButton.get(), [c] { c->OnTransitionToIapWindowFromWardrobe(); });
}

void StoreSubWindowWeaponStock::Initialize() {
    IapSubWindowElementController* c = iapSubWindowElementController;
    if (!c) return;
    Wire(closeWindowButton.get(), [c] { c->OnCloseWeaponStockSubWindow(); });
    Wire(goToIapWindowButton.get(), [c] { c->OnTransitionToIapWindowFromWeaponStock(); });
}

}  // namespace Brawnex::UI
