/*
 * Shows the time left as a ring trimmed by the shader and as a number. Initialize prepares the
 * material, OnEnable fills the ring, and UpdateTimerInfo then drives both from the same timer.
 */
#include "ui/screens/battle/ReviveBlockTimerVisual.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brawnex::UI {

ReviveBlockTimerVisual::ReviveBlockTimerVisual()
    : leftAngleHashKey(engine::Shader::PropertyToID("_Arc1")),
      rightAngleHashKey(engine::Shader::PropertyToID("_Arc2")) {}

void ReviveBlockTimerVisual::Initialize() {
    if (wasInitialize) return;
    if (!material && radialMaterialTemplate)
        material = std::make_shared<engine::Material>(*radialMaterialTemplate);
    if (engine::Image* image = timerImageFullfield.get(); image && material)
        image->SetMaterial(material);
    wasInitialize = true;
}

void ReviveBlockTimerVisual::OnEnable() {
    // Comes first because the ring can only be filled once the material exists.
    Initialize();
    if (material) SetShaderValue(1.0f);
}

void ReviveBlockTimerVisual::UpdateTimerInfo(float timerMax, float timer) {
    if (material) SetShaderValue(timer / timerMax);
    if (engine::Text* text = timerText.get()) text->SetText(SecondsText(timer));
}

void ReviveBlockTimerVisual::SetShaderValue(float value) {
    if (!material) return;
    const float filled = std::clamp(value, 0.0f, 1.0f);
    // With 3 s left of 12 the value is 0.25, so 360 x 0.75 = 270 degrees are trimmed.
    material->SetFloat(leftAngleHashKey, static_cast<float>(MAX_ANGLE) * (1.0f - filled));
    material->SetFloat(rightAngleHashKey, static_cast<float>(MIN_ANGLE));
}

std::string ReviveBlockTimerVisual::SecondsText(float timer) {
    if (timer == 0.0f) return "0";
    return std::to_string(static_cast<int>(timer) + 1);
}

}  // namespace Brawnex::UI
