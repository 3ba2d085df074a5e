/*
 * Plays a currency gain as icons cloned from a template, with one tween sequence per call. Each
 * icon fades in at the start point, spreads out, flies to the target and reports its share on
 * landing; the sequence's completion then closes the flight and runs the caller's callback. Play
 * keeps no state on the window, so overlapping calls stay separate. The callbacks go through refs
 * and check them, because icons or target may be gone by then.
 */
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"

#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "library/extensions/Extensions.h"
#include "ui/framework/ExpendableElementsTarget.h"

namespace Brawnex::UI {

namespace {
// The lambda holds its own copy of the curve, so a running tween does not depend on the window's
// field.
engine::EaseFunction CurveEase(const engine::AnimationCurve& curve) {
    return [curve](float t) { return curve.Evaluate(t); };
}
}  // namespace

// Play indexes this by icon number, so it needs at least ELEMENTS_MAX_COUNT entries. Offsets are
// scaled by dispersionFactor: at 60, the second icon moves 60 units right.
std::vector<engine::Vector2> ExpendableElementsCanvasWindow::ElementsDispersion() {
    return {{0, 0},         {1, 0},          {-1, 0},        {0.8f, -0.45f},
            {-0.8f, -0.45f}, {0.5f, 0.25f},  {-0.5f, 0.25f}};
}

void ExpendableElementsCanvasWindow::Play(Currency::CurrencyType elementType, int count,
                                          const engine::Vector3& startPosition,
                                          ExpendableElementsTarget* target,
                                          std::function<void()> onComplete) {
    const ElementData* data = nullptr;
    for (const ElementData& entry : elementInfo)
        if (entry.elementType == elementType) {
            data = &entry;
            break;
        }
    if (!data || !data->ElementPrototype()) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Attempt to show element with {0}, but it does not exists!",
            engine::EnumName(elementType)));
        return;
    }
    // A null target returns without a log, and here too onComplete is not called, so a caller must
    // not rely on it to continue.
    if (!target) return;
    engine::Ref<ExpendableElementsTarget> targetRef(target);
    target->OnFlyBegin(elementType, static_cast<float>(count));
    const int n = std::clamp(count, 1, ELEMENTS_MAX_COUNT);
    const float d = flyDuration / 3.0f;
    // Read once, so the icons do not follow a target that moves during the flight.
    const engine::Vector3 end = target->GetExpendableElementsTargetPosition(elementType);
    const std::vector<engine::Vector2> dispersion = ElementsDispersion();
    engine::Transform* parent =
        targetCanvas ? targetCanvas->transform() : transform();
    engine::Sequence sequence = engine::Tween::Sequence();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* icon = engine::Object::Instantiate(data->ElementPrototype(), parent);
        icon->SetActive(true);
        engine::Transform* t = icon->transform();
        t->SetPosition(startPosition);
        auto* group = icon->GetComponent<engine::CanvasGroup>();
        // Icons appear one after another; a waiting one must stay invisible at the start point.
        if (group) group->SetAlpha(0);
        // The shares add up to count: 13 over 5 icons gives 2, 2, 2, 2 and 5. A count of 0 still
        // flies one icon, with share 0.
        const int share = count / n + (i == n - 1 ? count % n : 0);
        const engine::Vector3 spread =
            startPosition + engine::Vector3(dispersion[i].x * dispersionFactor,
                                            dispersion[i].y * dispersionFactor, 0);
        // With the default 0.6 s flight and five icons, d is 0.2 s, so the first flight starts at
        // 0.5 s and the last at 0.8 s.
        const float flyStart = d * static_cast<float>(n) * 0.5f + flyDelay * 0.5f * i;
        if (group)
            sequence.Insert(d * i, engine::Tweens::DOFade(group, 1.0f, d).SetEase(engine::Ease::OutExpo));
        sequence.Insert(d * i, engine::Tweens::DOMove(t, spread, 2 * d).SetEase(engine::Ease::OutExpo));
        if (group)
            sequence.Insert(flyStart, engine::Tweens::DOFade(group, 0.0f, flyDuration)
                                          .SetEase(CurveEase(flyFadeEase)));
        engine::Ref<engine::GameObject> iconRef(icon);
        const float fade = flyDuration / 3.0f;
        sequence.Insert(flyStart,
                        engine::Tweens::DOMove(t, end, flyDuration)
                            .SetEase(CurveEase(flyEase))
                            .OnComplete([iconRef, targetRef, elementType, share, fade] {
                                // The landing fade starts outside the sequence, so it sets its own
                                // update mode and destroys the icon when it ends.
                                if (engine::GameObject* go = iconRef.get()) {
                                    if (auto* g = go->GetComponent<engine::CanvasGroup>())
                                        engine::Tweens::DOFade(g, 0.0f, fade)
                                            .SetUpdate(true)
                                            .OnComplete([iconRef] {
                                                engine::Object::Destroy(iconRef.get());
                                            });
                                    else
                                        engine::Object::Destroy(go);
                                }
                                if (ExpendableElementsTarget* to = targetRef.get())
                                    to->OnElementFlewIn(elementType, share);
                            }));
    }
    // With five icons and the defaults this fires at 1.4 s, when the last flight ends, without
    // waiting for the landing fades.
    sequence.SetUpdate(true).OnComplete(
        [targetRef, elementType, count, onComplete = std::move(onComplete)] {
            if (ExpendableElementsTarget* to = targetRef.get())
                to->OnFlyEnd(elementType, static_cast<float>(count));
            if (onComplete) onComplete();
        });
}

}  // namespace Brawnex::UI
