#pragma once
// One enemy's avatar in the HUD's row, as the row controller drives it: its
// skin's portraits, its status and its rectangle for the death flight.

#include "engine/core/Fwd.h"

namespace engine {
class RectTransform;
}
namespace Brawnex::Services::Wardrobe {
struct SkinData;
}

namespace Brawnex::UI {

class IEnemiesAliveIndicator {
public:
    enum class Status { None = 0, Alive = 1, Dead = 2, DeadImmediately = 3 };

    virtual ~IEnemiesAliveIndicator() = default;
    virtual void SetSkinData(const Services::Wardrobe::SkinData& skinData) = 0;
    virtual void SetStatus(Status status) = 0;
    virtual engine::RectTransform* SelfRectTransform() const = 0;
    /// The avatar component's own enabled flag.
    virtual bool IsIndicatorEnabled() const = 0;
    virtual engine::GameObject* IndicatorObject() const = 0;
};

}  // namespace Brawnex::UI
