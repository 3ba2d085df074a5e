#pragma once
// The base of every camera state. Initialize keeps the camera and brings its
// field of view to the state's own over one second; LateTick runs once per
// frame while the state is active (CameraController); Dispose stops the
// field-of-view tween where it stands, so the next state tweens from there.
// States are made fresh on every switch and never reused.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "world/camera/ICameraStateHandler.h"

namespace Brawnex {

class MainCameraState : public ICameraStateHandler {
public:
    /// Seconds the field of view takes to reach the state's own.
    static constexpr float FIELD_OF_VIEW_DURATION = 1.0f;

    ~MainCameraState() override;
    MainCameraState(const MainCameraState&) = delete;
    MainCameraState& operator=(const MainCameraState&) = delete;

    engine::Camera* MainCamera() const override { return mainCamera.get(); }
    void SetMainCamera(engine::Camera* camera) override { mainCamera = camera; }
    virtual void Initialize(engine::Camera* camera);
    virtual void LateTick() {}
    virtual void Dispose();

    /// Degrees.
    int FieldOfView() const { return fieldOfView; }
    bool IsFieldOfViewTweening() const { return static_cast<bool>(tween); }
    /// Where a following state looks; zero until its first followed frame.
    const engine::Vector3& CameraDirection() const { return cameraDirection; }

protected:
    explicit MainCameraState(int fieldOfView) : fieldOfView(fieldOfView) {}

    /// One frame of following `point`: the camera eases towards point +
    /// `offset` and turns to look along cameraDirection, which becomes
    /// -`offset` on the first followed frame and stays so. The ease factor is
    /// the scaled frame time times `speed`, clamped to [0, 1].
    void Follow(const engine::Vector3& point, const engine::Vector3& offset, float speed);

    engine::Ref<engine::Camera> mainCamera;
    int fieldOfView = 60;
    engine::Tween tween;
    engine::Vector3 cameraDirection;
};

}  // namespace Brawnex
