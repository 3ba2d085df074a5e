#pragma once
// Scrolls the store window's list to a section (special offer, roulettes,
// gems, tickets, coins). Whoever opens the store sets the target; the store
// window calls Scroll when it shows. Positions are vertical normalised scroll
// positions set per target in the scene.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h needs it complete
#include "engine/ui/ScrollRect.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex {

class StoreScrollController : public engine::MonoBehaviour {
public:
    enum class ScrollTarget : int32_t {
        None = 0,
        SpecialOffer = 1,
        Roulette = 2,
        Gems = 3,
        Tickets = 4,
        Coins = 5
    };

    void SetScrollTarget(ScrollTarget target) { scrollTarget = target; }
    ScrollTarget GetScrollTarget() const { return scrollTarget; }
    /// Moves the list to the position configured for the target.
    void Scroll();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("scrollRect", scrollRect);
        v("scrollPositions", scrollPositions);
    }

    engine::Ref<engine::ScrollRect> scrollRect;
    Module::General::SerializableDictionary<ScrollTarget, float> scrollPositions;

private:
    ScrollTarget scrollTarget = ScrollTarget::None;
};

}  // namespace Brawnex
