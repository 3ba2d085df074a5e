/*
 * Awake compares height / width with a threshold and returns early for tall screens; otherwise it
 * sets a local scale, adds a screen-relative offset, or does both.
 */
#include "ui/screens/main_menu/UiAspectRatioManager.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace Brawnex::UI {

float UiAspectRatioManager::Height() { return static_cast<float>(engine::Screen::height()); }
float UiAspectRatioManager::Width() { return static_cast<float>(engine::Screen::width()); }

void UiAspectRatioManager::Awake() {
    // 1920 / 1080 is 1.78 and leaves the element alone; 1024 / 768 is 1.33 and adjusts it.
    aspectRatio = Width() > 0 ? Height() / Width() : 0.0f;
    if (aspectRatio >= changeScaleNeededValue) return;
    engine::Transform* t = transform();
    if (isScale) t->SetLocalScale({changedScale, changedScale, 1});
    if (isMoving)
        t->SetLocalPosition(t->localPosition() +
                            engine::Vector3(moveWidth * Width(), moveHeight * Height(), 0));
}

}  // namespace Brawnex::UI
