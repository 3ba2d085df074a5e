/*
 * Feeds a fill shader with a bar's value and world-space geometry. Awake creates the material and
 * hands it to the graphic; Update rewrites its inputs every frame, so changes to Value, position
 * or size need no further call.
 */
#include "ui/screens/main_menu/SlicedSlider.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Brawnex::UI {

void SlicedSlider::Awake() {
    material = engine::Material::Create(shader);
    if (engine::Graphic* graphic = targetGraphics.get()) graphic->SetMaterial(material);
}

void SlicedSlider::Update() {
    engine::Graphic* graphic = targetGraphics.get();
    if (!material || !graphic) return;
    if (isHorizontalFill)
        material->EnableKeyword("HORIZONTAL_FILL");
    else
        material->DisableKeyword("HORIZONTAL_FILL");
    material->SetFloat("_Value", Value);
    engine::Transform* t = graphic->transform();
    const engine::Vector3 p = t->position();
    const engine::Vector3 scale = t->lossyScale();
    engine::Vector2 size;
    if (auto* rect = graphic->GetComponent<engine::RectTransform>()) size = rect->rect().size();
    // Half the scaled size is taken off the position, so the pivot must be centred: x 100, width
    // 40 and scale 2 give 60.
    material->SetVector("_Pivot", {p.x - size.x * scale.x * 0.5f, p.y - size.y * scale.y * 0.5f,
                                   0, 0});
    material->SetVector("_LossyScale", {scale.x, scale.y, 0, 0});
    material->SetVector("_Size", {size.x * scale.x, size.y * scale.y, 0, 0});
}

}  // namespace Brawnex::UI
