/*
 * Keeps one camera state running: a switch tears down the old state, asks the factory for a new
 * one and hands it the camera, and LateTick passes the frame on to it.
 */
#include "world/camera/CameraController.h"

#include "services/battle/IBattleService.h"

namespace Brawnex {

CameraController::CameraController(engine::Ref<engine::Camera> camera,
                                   CameraStateFactory& cameraStateFactory,
                                   IBattleService& battleService)
    : cameraStateFactory(cameraStateFactory), camera(camera), battleService(battleService) {
    ChangeCameraState(DEFAULT_CAMERA_STATE);
    // The handler captures this, so the handle is kept for the destructor to unsubscribe before
    // the object is gone.
    battleEndHandle = battleService.OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult, BattleEndReason) {
            ChangeCameraState(CameraStates::CompleteBattle);
        });
}

CameraController::~CameraController() {
    battleService.OnBattleEnd().Unsubscribe(battleEndHandle);
    if (cameraState) cameraState->Dispose();
}

void CameraController::ChangeCameraState(CameraStates state) {
    // The old state is disposed before the new one is made, so two states are never active
    // together.
    if (cameraState) {
        cameraState->Dispose();
        cameraState.reset();
    }
    cameraState = cameraStateFactory.Create(state);
    if (cameraState) cameraState->Initialize(camera.get());
}

void CameraController::LateTick() {
    if (cameraState) cameraState->LateTick();
}

}  // namespace Brawnex
