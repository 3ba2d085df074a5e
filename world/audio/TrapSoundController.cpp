/*
 * Wraps one optional AudioController so that callers can ask for a trap sound without first
 * checking for a source or a library. Each named play picks its clip through Clip and hands it to
 * PlaySound with a fixed loop flag.
 */
#include "world/audio/TrapSoundController.h"

namespace Brawnex::Audio {

using Library = EnvironmentsSoundsLibrary;

TrapSoundController::TrapSoundController(
    std::shared_ptr<EnvironmentsSoundsLibrary> environmentsSoundsLibrary,
    engine::AudioSource* audioSource)
    : environmentsSoundsLibrary(std::move(environmentsSoundsLibrary)) {
    // The controller is created nowhere else, so an object built with a null source stays silent
    // for its whole life.
    if (audioSource) audioController.emplace(audioSource);
}

void TrapSoundController::PlayFireDoorMove() {
    // The clip is looked up before PlaySound tests for a source, so the library getter runs even
    // on a silent trap.
    PlaySound(Clip([](const Library& l) { return l.FireDoorMoveSound(); }), true);
}
void TrapSoundController::PlayElevatorDoorMove() {
    PlaySound(Clip([](const Library& l) { return l.ElevatorDoorMoveSound(); }), true);
}
void TrapSoundController::PlayFanWorkSound() {
    PlaySound(Clip([](const Library& l) { return l.FanWorkSound(); }), true);
}
void TrapSoundController::PlayLaserWorkSound() {
    PlaySound(Clip([](const Library& l) { return l.LaserWorkSound(); }), true);
}
void TrapSoundController::PlayTossJumpSound() {
    PlaySound(Clip([](const Library& l) { return l.TossJumpSound(); }), false);
}
void TrapSoundController::PlayHockeyGoalSound() {
    PlaySound(Clip([](const Library& l) { return l.HockeyGoalSound(); }), false);
}
void TrapSoundController::PlayTeleportSound() {
    PlaySound(Clip([](const Library& l) { return l.TeleportSound(); }), false);
}

void TrapSoundController::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    if (audioController) audioController->PlaySound(clip, loop);
}

void TrapSoundController::StopSound() {
    if (audioController) audioController->StopSound();
}

}  // namespace Brawnex::Audio
