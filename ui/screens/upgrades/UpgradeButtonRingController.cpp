/*
 * Swaps the image's material for a copy at start, then writes the progress into that copy every
 * frame; without an image both steps do nothing.
 */
#include "ui/screens/upgrades/UpgradeButtonRingController.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Brawnex::UI {

void UpgradeButtonRingController::Start() {
    engine::Image* image = ringPatternImage.get();
    if (!image) return;
    ringPatternMaterial = std::make_shared<engine::Material>(*image->material());
    image->SetMaterial(ringPatternMaterial);
}

void UpgradeButtonRingController::Update() {
    if (ringPatternMaterial) ringPatternMaterial->SetFloat(PROGRESS_PARAMETER_NAME, ringProgress);
}

}  // namespace Brawnex::UI
