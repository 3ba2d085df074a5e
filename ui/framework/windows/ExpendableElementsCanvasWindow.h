#pragma once
// The currency fly-in over the menu, league, shop, store and roulette screens:
// a gain is shown as up to five icons that pop out at a point, spread, and fly
// into a target (a counter or a panel), each carrying its share of the amount.
// A window shown through the canvas service; its icon templates are its
// children, one per currency. Each Play is independent and its icons destroy
// themselves after landing.

#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "services/economy/CurrencyType.h"
#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

class ExpendableElementsTarget;

class ExpendableElementsCanvasWindow : public CanvasWindow {
public:
    static constexpr int ELEMENTS_MAX_COUNT = 5;

    /// The icon template of one currency (it carries a canvas group).
    struct ElementData {
        Currency::CurrencyType elementType = Currency::CurrencyType::None;
        engine::Ref<engine::GameObject> elementPrototype;

        Currency::CurrencyType ElementType() const { return elementType; }
        engine::GameObject* ElementPrototype() const { return elementPrototype.get(); }

        template <class V>
        void Fields(V& v) {
            v("elementType", elementType);
            v("elementPrototype", elementPrototype);
        }
    };

    /// Flies clamp(count, 1, 5) icons from `startPosition` (world) into
    /// `target`; the target hears OnFlyBegin, OnElementFlewIn per icon with
    /// its share (count / n, the remainder on the last) and OnFlyEnd, then
    /// `onComplete` runs. A currency without a template is logged and nothing
    /// flies or calls back.
    void Play(Currency::CurrencyType elementType, int count, const engine::Vector3& startPosition,
              ExpendableElementsTarget* target, std::function<void()> onComplete);

    /// The spread pattern, one offset per icon.
    static std::vector<engine::Vector2> ElementsDispersion();

    template <class V>
    void Fields(V& v) {
        CanvasWindow::Fields(v);
        v("targetCanvas", targetCanvas);
        v("elementInfo", elementInfo);
        v("dispersionFactor", dispersionFactor);
        v("flyDuration", flyDuration);
        v("flyEase", flyEase);
        v("flyFadeEase", flyFadeEase);
        v("flyDelay", flyDelay);
    }

    engine::Ref<engine::Canvas> targetCanvas;
    std::vector<ElementData> elementInfo;
    /// World units (the screen's pixels on the overlay canvas).
    float dispersionFactor = 60.0f;
    /// s
    float flyDuration = 0.6f;
    engine::AnimationCurve flyEase = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve flyFadeEase{{0.0f, 0.0f}, {0.8f, 0.0f}, {1.0f, 1.0f}};
    /// s between two icons' flights (half of it per icon).
    float flyDelay = 0.15f;
};

}  // namespace Brawnex::UI
