#pragma once
// The go-to-store sub-window that the wardrobe and the weapon stock carry: a
// panel that grows in from smallScale when shown and shrinks back before its
// canvas goes off; its close and go-to-store buttons are off while it
// scales. The two kinds differ only in which controller operations their
// buttons run.

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "ui/framework/CanvasWindowElement.h"

namespace Brawnex::UI {

class IapSubWindowElementController;

class StoreSubWindowElement : public CanvasWindowElement {
public:
    void ConstructController(IapSubWindowElementController& controller) {
        iapSubWindowElementController = &controller;
    }
    static constexpr auto InjectMethods = std::tuple{&StoreSubWindowElement::ConstructController};

    void DeInitialize() override;
    void OnDestroy() override;
    /// The canvas on, the buttons off, the panel grown from small to base
    /// scale over `duration`, then the buttons on.
    void ShowWindowElement() override;
    /// The buttons off, the panel shrunk to small scale, then the canvas off.
    void HideWindowElementWithEffect();

    engine::Vector3 SmallScale() const { return {smallScale, smallScale, 1}; }
    engine::Vector3 BaseScale() const { return {baseScale, baseScale, 1}; }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("panel", panel);
        v("closeWindowButton", closeWindowButton);
        v("goToIapWindowButton", goToIapWindowButton);
        v("smallScale", smallScale);
        v("baseScale", baseScale);
        v("duration", duration);
    }

    engine::Ref<engine::Transform> panel;
    engine::Ref<engine::Button> closeWindowButton;
    engine::Ref<engine::Button> goToIapWindowButton;
    float smallScale = 0.4f;
    float baseScale = 1.0f;
    /// s, each way.
    float duration = 1.0f;

protected:
    void Wire(engine::Button* button, std::function<void()> handler);
    void SetButtonsInteractable(bool value);

    IapSubWindowElementController* iapSubWindowElementController = nullptr;
    engine::Tween tween;

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> wired_;
};

class StoreSubWindowWardrobe final : public StoreSubWindowElement {
public:
    void Initialize() override;
};

class StoreSubWindowWeaponStock final : public StoreSubWindowElement {
public:
    void Initialize() override;
};

}  // namespace Brawnex::UI
