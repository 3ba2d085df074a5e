/*
 * Drives the pit's doors, kill trap, fires and door sound from one flag, isDoorsActive. An
 * interaction flips the flag and pushes it to each part, while Initialize pushes it unchanged.
 * Moving the doors also starts the sound, and Update polls the doors to end it.
 */
#include "world/mechanisms/DoorPitControl.h"

namespace Brawnex::World {

void DoorPitControl::Construct(engine::Optional<Audio::AudioLibrary::Library> library) {
    std::shared_ptr<Audio::EnvironmentsSoundsLibrary> sounds;
    if (const auto* l = library.Get().get()) sounds = l->environmentsSoundsLibrary.shared();
    // The controller is built even without a library; it then gets a null sounds pointer.
    trapSoundController.emplace(std::move(sounds), doorMoveAudioSource.get());
}

void DoorPitControl::Start() {
    if (!initialized_) Initialize();
}

void DoorPitControl::Initialize() {
    // Set here rather than in Start, so a direct call made before Start is not repeated by it.
    initialized_ = true;
    const bool open = isDoorsActive;
    if (Traps::KillTrap* trap = deathTrap.get()) trap->SetTrapEnabled(open);
    SetDoorsStatus(open);
    SetFireEffectsActive(open);
    // SetDoorsStatus has just started the sound, so this must come after it to keep the set-up
    // silent.
    StopDoorSound();
}

void DoorPitControl::Update() {
    if (soundPlaying_ && !AnyDoorMoving()) StopDoorSound();
}

void DoorPitControl::OnInteractWithDoor() {
    const bool open = !isDoorsActive;
    isDoorsActive = open;
    SetDoorsStatus(open);
    if (Traps::KillTrap* trap = deathTrap.get()) trap->SetTrapEnabled(open);
    SetFireEffectsActive(open);
    // Raised last, so listeners find the doors, trap, fires and WasPitOpened already switched.
    if (open)
        OnDoorOpened.Invoke();
    else
        OnDoorClosed.Invoke();
}

void DoorPitControl::SetDoorsStatus(bool isOpened) {
    for (const auto& door : doors)
        if (AutomaticSlidingDoorControl* d = door.get()) d->ChangeDoorStatus(isOpened);
    PlayDoorSound();
    SetWasPitOpened(isOpened);
}

void DoorPitControl::SetDoorsStatus() {
    for (const auto& door : doors)
        if (AutomaticSlidingDoorControl* d = door.get()) d->ChangeDoorStatus();
    PlayDoorSound();
}

void DoorPitControl::SetFireEffectsActive(bool active) {
    for (const auto& effect : fireEffects) {
        engine::ParticleSystem* fire = effect.get();
        if (!fire) continue;
        if (active)
            fire->Play();
        else
            fire->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    }
}

void DoorPitControl::PlayDoorSound() {
    // Without a controller soundPlaying_ stays false, and Update never polls the doors.
    if (!trapSoundController) return;
    trapSoundController->PlayFireDoorMove();
    soundPlaying_ = true;
}

void DoorPitControl::StopDoorSound() {
    if (trapSoundController) trapSoundController->StopSound();
    soundPlaying_ = false;
}

bool DoorPitControl::AnyDoorMoving() const {
    for (const auto& door : doors)
        if (const AutomaticSlidingDoorControl* d = door.get())
            if (d->IsDoorChangePositionProcess()) return true;
    return false;
}

}  // namespace Brawnex::World
