#pragma once
// CameraController: owns the game's one camera and exactly one active camera
// state, which it runs once per frame after every frame update (a late
// tickable). It starts on the menus' state and switches to the end-of-battle
// state when the battle ends; the match search, the game time's slow motion,
// the revive offer and the result windows switch it through
// ICameraController. Every switch disposes the running state and makes a
// fresh one, also for the state already active.
//
// Bound by CameraInstaller as a single, eager instance behind its interfaces
// and itself. Main thread only.

#include <memory>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/Inject.h"
#include "engine/render/Camera.h"
#include "world/camera/CameraStateFactory.h"
#include "world/camera/MainCameraState.h"
#include "world/contracts/camera/ICameraController.h"

namespace Brawnex {

class IBattleService;

class CameraController final : public ICameraController, public engine::ILateTickable {
public:
    static constexpr CameraStates DEFAULT_CAMERA_STATE = CameraStates::MenuScreens;

    using Contracts = std::tuple<ICameraController, engine::ILateTickable>;
    using Inject =
        engine::InjectCtor<engine::Ref<engine::Camera>, CameraStateFactory&, IBattleService&>;

    /// Starts on DEFAULT_CAMERA_STATE and follows the battle's end.
    CameraController(engine::Ref<engine::Camera> camera, CameraStateFactory& cameraStateFactory,
                     IBattleService& battleService);
    ~CameraController() override;
    CameraController(const CameraController&) = delete;
    CameraController& operator=(const CameraController&) = delete;

    /// Disposes the active state and starts a fresh one for `state`; a value
    /// outside the enumeration logs "Not found state {0}" and leaves no state
    /// active until the next valid switch.
    void ChangeCameraState(CameraStates state) override;
    void LateTick() override;

    /// Null once the camera's object is destroyed.
    engine::Camera* Camera() const { return camera.get(); }
    /// The active state, or null.
    MainCameraState* CameraState() const { return cameraState.get(); }

private:
    std::shared_ptr<MainCameraState> cameraState;
    CameraStateFactory& cameraStateFactory;
    engine::Ref<engine::Camera> camera;
    IBattleService& battleService;
    engine::EventHandle battleEndHandle;
};

}  // namespace Brawnex
