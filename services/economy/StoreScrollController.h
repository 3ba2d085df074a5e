#pragma once
// Scrolls the store window's list to a section (special offer, roulettes,
// gems, tickets, coins). Whoever opens the store sets the target; the store
// window calls Scroll when it shows. Positions are vertical normalised scroll
// positions set per target in the scene.

#include <array>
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
    friend constexpr auto EnumEntries(ScrollTarget) {
        using T = ScrollTarget;
        return std::array{engine::EnumEntry{T::None, "None"},
                          engine::EnumEntry{T::SpecialOffer, "SpecialOffer"},
                          engine::EnumEntry{T::Roulette, "Roulette"},
                          engine::EnumEntry{T::Gems, "Gems"},
                          engine::EnumEntry{T::Tickets, "Tickets"},
                          engine::EnumEntry{T::Coins, "Coins"}};
    }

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
