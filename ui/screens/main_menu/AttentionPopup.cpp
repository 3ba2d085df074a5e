/*
 * Runs an endless scale tween on the badge's own transform between enable and disable, while
 * visibility is switched on a separate content object.
 */
#include "ui/screens/main_menu/AttentionPopup.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Brawnex::UI {

void AttentionPopup::SetActive(bool isActive) {
    if (engine::GameObject* content = visualContent.get()) content->SetActive(isActive);
}

bool AttentionPopup::IsShown() const {
    engine::GameObject* content = visualContent.get();
    return content && content->activeSelf();
}

// Snapping to the smallest scale first makes every loop start where the last one ended; with the
// default fields, 0.85 to 1.15 and back takes 1.5 s.
void AttentionPopup::OnEnable() {
    KillPulse();
    engine::Transform* t = transform();
    t->SetLocalScale(MinimalScaleVector());
    scaleSequence = engine::Tween::Sequence();
    scaleSequence.Append(engine::Tweens::DOScale(t, MaximumScaleVector(), duration)
                             .SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::DOScale(t, MinimalScaleVector(), duration)
                    .SetEase(engine::Ease::Linear))
        .SetLoops(-1);
}

// Clearing the handle makes a repeated call do nothing.
void AttentionPopup::KillPulse() {
    if (scaleSequence) scaleSequence.Kill(false);
    scaleSequence = nullptr;
}

void AttentionPopup::OnDisable() { KillPulse(); }
void AttentionPopup::OnDestroy() { KillPulse(); }

}  // namespace Brawnex::UI
