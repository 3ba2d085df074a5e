/*
 * Draws a joystick from polled input. Each Update compares the move vector with isActive: a change
 * runs ActivateStick or DeActivateStick, then an active stick is redrawn from the finger's offset
 * and an idle one is put back to rest. ActivateStick stores the press point that later offsets are
 * measured from, so it has to run before OnUpdateStickVisual. Initialize supplies the knob's
 * travel; until then the radius is 0 and ComputeVisual returns an all-zero picture.
 */
#include "ui/screens/hud/StickVisualController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "fighters/input/PlayerInputControl.h"

namespace Brawnex::UI {

StickVisualController::StickVisualController() = default;
StickVisualController::~StickVisualController() = default;

// `delta` and `radius` must share one unit. With radius 80 and v 0.9, delta (76, 0) gives p (0.95,
// 0), the knob at (76, 0) and a glow alpha of (0.95 - 0.9) / 0.1 = 0.5.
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
    // The square clamp lets a diagonal reach length 1.41, so the knob is pulled back onto the
    // circle. The glow below still uses the unnormalised p.
    if (length > 1.0f) knob = p.normalized();
    visual.knob = knob * radius;
    const float ax = std::fabs(p.x), ay = std::fabs(p.y);
    // The larger component decides, not the length: a push of (0.7, 0.7) is almost 0.99 long yet
    // stays dark at v 0.9.
    if (length >= v * v && !(ax < v && ay < v))
        visual.glowAlpha = (std::max(ax, ay) - v) / (1.0f - v);
    // Measured from straight down: a push to the right gives 90 and a push up gives 180, before
    // the offset is added.
    visual.glowAngle = std::atan2(p.x, -p.y) * engine::Mathf::Rad2Deg + rotationOffset;
    return visual;
}

PlayerInputControl& StickVisualController::PlayerInput() {
    // Created on first use and owned by this object; the actions are enabled on each access,
    // before a caller reads them.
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
    // In canvas units: a ring 200 wide has radius 100, and at 0.8 the knob travels 80.
    normalizedStickRadius = stickRadius * stickPointDistanceFromCenterToEdge;
    if (stickTransform) stickTransform->gameObject()->SetActive(isVisibleAlways);
}

void StickVisualController::OnEnable() {
    Rest();
    if (stickLightImage) stickLightImage->SetColor(engine::Color::clear());
    CheckInput();
}

void StickVisualController::Update() {
    CheckInput();
}

void StickVisualController::CheckInput() {
    const engine::Vector2 direction = InputDirection();
    // The limit is on the squared length, so a push of about 0.00001 already counts as use.
    const bool inUse = direction.sqrMagnitude() >= 1e-10f;
    if (inUse != isActive) SetIsActive(inUse);
    if (isActive)
        OnUpdateStickVisual();
    else
        Rest();  // the window's layout may move the resting place
}

void StickVisualController::Rest() {
    if (!stickTransform || !stickDefaultPoint) return;
    engine::Transform* stick = stickTransform->transform();
    engine::Transform* rest = stickDefaultPoint->transform();
    engine::Vector3 at = rest->localPosition();
    // Local positions compare only under one parent; otherwise the resting place goes through
    // world space into the stick's parent.
    if (engine::Transform* parent = stick->parent(); parent && rest->parent() != parent)
        at = parent->InverseTransformPoint(rest->position());
    stick->SetLocalPosition({at.x, at.y, 0.0f});
}

float StickVisualController::PixelsPerUnit() const {
    const engine::Canvas* canvas = engine::FindCanvasOf(gameObject());
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Callers divide by this, so a zero or negative scale falls back to 1.
    return scale > 0.0f ? scale : 1.0f;
}

void StickVisualController::SetIsActive(bool value) {
    // Without this guard a repeated true would capture a new press point in mid-push and make the
    // knob jump back to the centre.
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
    const float scale = PixelsPerUnit();
    // Assumes the parent's origin is the screen's centre. On a 1920 by 1080 screen at scale 2, a
    // press at (300, 200) lands at (-330, -170).
    stickTransform->transform()->SetLocalPosition({(startScreenCoordinatesClick.x - halfW) / scale,
                                                   (startScreenCoordinatesClick.y - halfH) / scale,
                                                   0.0f});
}

void StickVisualController::DeActivateStick() {
    if (!stickTransform) return;
    if (!isVisibleAlways) stickTransform->gameObject()->SetActive(false);
    Rest();
    if (stickLightImage) stickLightImage->SetColor(engine::Color::clear());
    if (stickPointTransform) stickPointTransform->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void StickVisualController::OnUpdateStickVisual() {
    const Visual visual =
        ComputeVisual((ScreenCoordinates() - startScreenCoordinatesClick) / PixelsPerUnit(),
                      normalizedStickRadius,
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
