/*
 * Turns the "Move" action into a ground direction in the physics tick and tracks pointer release
 * in the frame tick. The physics tick starts or stops the stick through UpdateInput: starting
 * stores the pointer position as the stick centre, stopping zeroes the direction. While the stick
 * is held, the drag or the key value is normalised and turned by the camera. The two ticks share
 * no fields of their own.
 */
#include "fighters/input/PlayerCharacterInputHandler.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace Brawnex::Characters {

PlayerCharacterInputHandler::PlayerCharacterInputHandler(IBattleService& battleService,
                                                         engine::TickableManager& tickableManager)
    : battleService(battleService), tickableManager(tickableManager) {
    // The registry is given this object itself, so DeInitialize must run before the handler is
    // destroyed.
    tickableManager.AddFixed(*this);
    tickableManager.Add(*this);
}

void PlayerCharacterInputHandler::DeInitialize() {
    tickableManager.Remove(*this);
    tickableManager.RemoveFixed(*this);
}

PlayerInputControl& PlayerCharacterInputHandler::PlayerInput() {
    if (!playerInput) playerInput = std::make_unique<PlayerInputControl>();
    // Every read of an action goes through here, so the map is enabled before it is read.
    playerInput->CharacterControl().Enable();
    return *playerInput;
}

engine::Vector2 PlayerCharacterInputHandler::ScreenCoordinates() {
    return PlayerInput().CharacterControl().PrimaryScreenCoordinates().ReadValue<engine::Vector2>();
}

void PlayerCharacterInputHandler::SetIsActive(bool value) {
    // Repeating the current value does nothing; otherwise the stick centre would jump to the
    // pointer in the middle of a hold.
    if (value != isActive) UpdateInput(value);
}

void PlayerCharacterInputHandler::UpdateInput(bool status) {
    isActive = status;
    if (status)
        ActivateMoveInput();
    else
        DeActivateMoveInput();
}

void PlayerCharacterInputHandler::ActivateMoveInput() {
    startScreenCoordinatesClick = ScreenCoordinates();
}

void PlayerCharacterInputHandler::ComputeTargetDirection() {
    const engine::Vector2 move =
        PlayerInput().CharacterControl().Move().ReadValue<engine::Vector2>();
    // Held: the squared length is not below 1e-10 (the vectors' equality test).
    const bool moving = move != engine::Vector2::zero();
    // On the tick a hold begins the centre is the pointer's present position, so a drag gives no
    // direction until the pointer moves.
    if (moving != isActive) UpdateInput(moving);
    if (!isActive) return;

    // Clamped per axis, then normalised: inside the square the direction
    // follows the offset, beyond it it bends towards the diagonal. Keys move
    // no pointer: held keys give the direction themselves.
    engine::Vector2 offset;
    if (MovedByKeys()) {
        offset = move;
    } else {
        const engine::Vector2 max = MaxDirectionVector();
        const engine::Vector2 drag = ScreenCoordinates() - startScreenCoordinatesClick;
        // A drag of (30, 40) gives (0.25, 0.333) and, normalised, (0.6, 0.8), the drag's own
        // direction. A drag of (60, -300) is clamped to (60, -120), gives (0.5, -1) and ends as
        // (0.447, -0.894).
        offset = {engine::Mathf::Clamp(drag.x, -max.x, max.x) / radius,
                  engine::Mathf::Clamp(drag.y, -max.y, max.y) / radius};
    }
    const float length = offset.magnitude();
    // The threshold only guards the division. One pixel is already 1/120, about 0.008, so there is
    // no dead zone in practice.
    offset = length > 1e-5f ? offset / length : engine::Vector2::zero();

    engine::Vector3 position, scale = engine::Vector3::one();
    float yaw = 0;
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Transform* view = camera->transform();
        position = view->position();
        yaw = view->eulerAngles().y;
        scale = view->lossyScale();
    }
    const engine::Matrix4x4 ground = engine::Matrix4x4::TRS(
        position, engine::Quaternion::Euler(0.0f, yaw, 0.0f), scale);
    // Only the yaw is used, so a camera looking down does not tilt the direction out of the ground
    // plane. With a yaw of 90 degrees, stick up (0, 1) becomes (0, 0, 1) and then (1, 0, 0). A
    // vector is not moved by the camera's position, but its length does follow the camera's scale.
    targetDirection = ground.MultiplyVector(ReplaceAxes(offset));
}

bool PlayerCharacterInputHandler::MovedByKeys() {
    const std::string& control = PlayerInput().CharacterControl().Move().activeControl();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return control.rfind("<Keyboard>/", 0) == 0;
}

void PlayerCharacterInputHandler::CalculateButtonUp() {
    // Outside a running battle the flag keeps its last value.
    if (!battleService.IsBattle() || battleService.IsBattlePaused()) return;
    if (engine::Input::GetMouseButtonUp(0)) wasInputReleased = true;
    // Checked second, so a release and a new press within one frame count as pressed.
    if (engine::Input::GetMouseButtonDown(0)) wasInputReleased = false;
}

}  // namespace Brawnex::Characters
