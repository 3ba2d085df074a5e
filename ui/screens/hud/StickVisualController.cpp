#include "ui/screens/hud/StickVisualController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "fighters/input/PlayerInputControl.h"

namespace Brawnex::UI {

StickVisualController::StickVisualController() = default;
StickVisualController::~StickVisualController() = default;

StickVisualController::Visual StickVisualController::ComputeVisual(engine::Vector2 delta,
                                                                   float radius, float v,
                                                                   float rotationOffset) {
    Visual visual;
    if (radius <= 0.0f) return visual;
    // A square clamp: each component on its own.
    const engine::Vector2 p{engine::Mathf::Clamp(delta.x / radius, -1.0f, 1.0f),
                            engine::Mathf::Clamp(delta.y / radius, -1.0f, 1.0f)};
    const float length = p.magnitude();
    engine::Vector2 knob = p;
    if (length > 1.0f) knob = p.normalized();
    visual.knob = knob * radius;
    const float ax = std::fabs(p.x), ay = std::fabs(p.y);
    if (length >= v * v && !(ax < v && ay < v))
        visual.glowAlpha = (std::max(ax, ay) - v) / (1.0f - v);
    visual.glowAngle = std::atan2(p.x, -p.y) * engine::Mathf::Rad2Deg + rotationOffset;
    return visual;
}

PlayerInputControl& StickVisualController::PlayerInput() {
    if (!playerInput) playerInput = std::make_unique<PlayerInputControl>();
    playerInput->CharacterControl().Enable();
    return *playerInput;
}

engine::Vector2 StickVisualController::InputDirection() {
    return PlayerInput().CharacterControl().Move().ReadValue<engine::Vector2>();
}

engine::Vector2 StickVisualController::ScreenCoordinates() {
    return PlayerInput().CharacterControl().PrimaryScreenCoordinates().ReadValue<engine::Vector2>();
}

void StickVisualController::Start() {
    Initialize();
}

void StickVisualController::Initialize() {
    stickRadius = stickTransform ? stickTransform->rect().width * 0.5f : 0.0f;
    normalizedStickRadius = stickRadius * stickPointDistanceFromCenterToEdge;
    if (stickTransform) stickTransform->gameObject()->SetActive(isVisibleAlways);
}

void StickVisualController::OnEnable() {
    if (stickTransform && stickDefaultPoint) {
        const engine::Vector3 rest = stickDefaultPoint->transform()->localPosition();
        stickTransform->transform()->SetLocalPosition({rest.x, rest.y, 0.0f});
    }
    if (stickLightImage) stickLightImage->SetColor(engine::Color::clear());
    CheckInput();
}

void StickVisualController::Update() {
    CheckInput();
}

void StickVisualController::CheckInput() {
    KeepPixelSpace();
    const engine::Vector2 direction = InputDirection();
    const bool inUse = direction.sqrMagnitude() >= 1e-10f;
    if (inUse != isActive) SetIsActive(inUse);
    if (isActive) OnUpdateStickVisual();
}

void StickVisualController::KeepPixelSpace() {
    if (!stickTransform) return;
    engine::Transform* parent = stickTransform->transform()->parent();
    const engine::Canvas* canvas = engine::FindCanvasOf(gameObject());
    if (!parent || !canvas) return;
    const float scale = canvas->scaleFactor();
    if (scale <= 0.0f) return;
    // The parent's own parent is in canvas units; undo the canvas's scale.
    parent->SetLocalScale({1.0f / scale, 1.0f / scale, 1.0f});
}

void StickVisualController::SetIsActive(bool value) {
    if (value != isActive) UpdateActiveStatus(value);
}

void StickVisualController::UpdateActiveStatus(bool value) {
    isActive = value;
    if (value)
        ActivateStick();
    else
        DeActivateStick();
}

void StickVisualController::ActivateStick() {
    if (!stickTransform) return;
    if (!isVisibleAlways) stickTransform->gameObject()->SetActive(true);
    startScreenCoordinatesClick = ScreenCoordinates();
    const float halfW = std::floor(static_cast<float>(engine::Screen::width()) / 2.0f);
    const float halfH = std::floor(static_cast<float>(engine::Screen::height()) / 2.0f);
    stickTransform->transform()->SetLocalPosition(
        {startScreenCoordinatesClick.x - halfW, startScreenCoordinatesClick.y - halfH, 0.0f});
}

void StickVisualController::DeActivateStick() {
    if (!stickTransform) return;
    if (!isVisibleAlways) stickTransform->gameObject()->SetActive(false);
    if (stickDefaultPoint) {
        const engine::Vector3 rest = stickDefaultPoint->transform()->localPosition();
        stickTransform->transform()->SetLocalPosition({rest.x, rest.y, 0.0f});
    }
    if (stickLightImage) stickLightImage->SetColor(engine::Color::clear());
    if (stickPointTransform) stickPointTransform->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void StickVisualController::OnUpdateStickVisual() {
    const Visual visual =
        ComputeVisual(ScreenCoordinates() - startScreenCoordinatesClick, normalizedStickRadius,
                      stickLightMagnitudeVisibleValue, stickLightRotationOffset);
    if (stickPointTransform)
        stickPointTransform->transform()->SetLocalPosition({visual.knob.x, visual.knob.y, 0.0f});
    if (stickLightImage) {
        engine::Color glow =
            visual.glowAlpha > 0.0f ? engine::Color::white() : engine::Color::clear();
        if (visual.glowAlpha > 0.0f) glow.a = visual.glowAlpha;
        stickLightImage->SetColor(glow);
    }
    if (stickLightTransform)
        stickLightTransform->transform()->SetLocalRotation(
            engine::Quaternion::Euler(0.0f, 0.0f, visual.glowAngle));
}

}  // namespace Brawnex::UI
