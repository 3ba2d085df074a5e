/*
 * Runs what camera states share: a field-of-view tween started by Initialize and ended by Dispose
 * or the destructor, and the follow step that derived states call each frame.
 */
#include "world/camera/MainCameraState.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Brawnex {

namespace {
/// Below this squared length a direction counts as zero.
constexpr float kZeroDirectionSqr = 9.99999944e-11f;
}  // namespace

MainCameraState::~MainCameraState() {
    // The completion callback captures this, so the tween must not outlive the state.
    tween.Kill();
}

void MainCameraState::Initialize(engine::Camera* camera) {
    mainCamera = camera;
    if (!camera) return;
    const float target = static_cast<float>(fieldOfView);
    if (camera->fieldOfView() == target) return;
    // The callbacks hold their own Ref and check it on each call, since the camera may be
    // destroyed mid-tween.
    engine::Ref<engine::Camera> tweened = camera;
    tween = engine::Tween::To(
        [tweened] {
            engine::Camera* c = tweened.get();
            return c ? c->fieldOfView() : 0.0f;
        },
        [tweened](float value) {
            if (engine::Camera* c = tweened.get()) c->SetFieldOfView(value);
        },
        target, FIELD_OF_VIEW_DURATION);
    // Clearing the handle makes IsFieldOfViewTweening report false.
    tween.OnComplete([this] { tween = nullptr; });
}

void MainCameraState::Dispose() {
    // Killed where it stands: the next state starts from this value.
    tween.Kill();
    tween = nullptr;
}

void MainCameraState::Follow(const engine::Vector3& point, const engine::Vector3& offset,
                             float speed) {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    const engine::Vector3 target = point + offset;
    // Set once, then kept: an offset of (0, 7, -6) gives (0, -7, 6), down and forward.
    if (cameraDirection.sqrMagnitude() < kZeroDirectionSqr) cameraDirection = point - target;
    // At speed 3 a 0.02 s frame covers 6% of the remaining way; a 0.5 s frame gives 1.5, clamped
    // to 1, so the camera lands on the target without overshooting.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * speed);
    engine::Transform* transform = camera->transform();
    const engine::Vector3 position = transform->position();
    transform->SetPosition(position + (target - position) * t);
    // A zero offset leaves nothing to look along.
    if (cameraDirection.sqrMagnitude() < kZeroDirectionSqr) return;
    transform->SetRotation(engine::Quaternion::Slerp(
        transform->rotation(), engine::Quaternion::LookRotation(cameraDirection), t));
}

}  // namespace Brawnex
