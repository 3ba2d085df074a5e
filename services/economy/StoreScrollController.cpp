/*
 * Looks up the current target's position and moves the scroll rect there; if either is missing,
 * the list stays where it was.
 */
#include "services/economy/StoreScrollController.h"

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex {

void StoreScrollController::Scroll() {
    float position = 0;
    // None is looked up like the other targets, so scrolling before a target is set logs this
    // error unless the table has an entry for None.
    if (!scrollPositions.TryGetValue(scrollTarget, position)) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found store scroll position for target <b>{0}</b>!", scrollTarget));
        return;
    }
    if (!scrollRect) {
        engine::Debug::LogError("StoreScrollController has no scroll rect to scroll");
        return;
    }
    scrollRect->SetVerticalNormalizedPosition(position);
}

}  // namespace Brawnex
