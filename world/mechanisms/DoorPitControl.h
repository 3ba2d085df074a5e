#pragma once
// DoorPitControl: the factory's fire pit under sliding doors. Open, the
// pit is live: its kill trap is on (killing whoever it remembered inside) and
// its fire burns; shut, the trap is off and the fire dies down. A door switch
// toggles it through a scene event (OnInteractWithDoor), which then raises
// OnDoorOpened or OnDoorClosed; the start step puts it in the editor's state
// silently and raises nothing. The fire-door sound loops while the doors move
// and stops when they have all arrived.
//
// Threads: main thread, except WasPitOpened, which the computer fighters'
// worker halves read.

#include <atomic>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/SceneEvent.h"
#include "world/audio/TrapSoundController.h"
#include "world/contracts/audio/AudioLibrary.h"
#include "world/mechanisms/AutomaticSlidingDoorControl.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::World {

class DoorPitControl final : public engine::MonoBehaviour {
public:
    /// Inject method: the arena sounds (optional; without them the doors are silent).
    void Construct(engine::Optional<Audio::AudioLibrary::Library> library);

    /// Runs Initialize once.
    void Start() override;
    /// Stops the door sound once no door moves.
    void Update() override;

    /// The editor's state, with the sound stopped.
    void Initialize();
    /// Toggles the pit (doors, trap, fire) and raises the matching event.
    void OnInteractWithDoor();
    /// Every door to `isOpened` (a door already there ignores it), the door
    /// sound, and WasPitOpened = isOpened.
    void SetDoorsStatus(bool isOpened);
    /// Toggles every door and plays the door sound; WasPitOpened is left.
    void SetDoorsStatus();
    /// Plays every fire, or lets each stop emitting (what is out burns out).
    void SetFireEffectsActive(bool active);

    /// The status last given to the doors (true: open, the pit live). Any thread.
    bool WasPitOpened() const { return wasPitOpened_.load(std::memory_order_relaxed); }
    void SetWasPitOpened(bool value) { wasPitOpened_.store(value, std::memory_order_relaxed); }
    bool IsDoorsActive() const { return isDoorsActive; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("deathTrap", deathTrap);
        v("doors", doors);
        v("fireEffects", fireEffects);
        v("isDoorsActive", isDoorsActive);
        v("OnDoorOpened", OnDoorOpened);
        v("OnDoorClosed", OnDoorClosed);
        v("doorMoveAudioSource", doorMoveAudioSource);
    }

    engine::Ref<Traps::KillTrap> deathTrap;
    std::vector<engine::Ref<AutomaticSlidingDoorControl>> doors;
    std::vector<engine::Ref<engine::ParticleSystem>> fireEffects;
    /// Open at start when set in the editor; then follows the interactions.
    bool isDoorsActive = false;
    engine::SceneEvent<> OnDoorOpened;
    engine::SceneEvent<> OnDoorClosed;
    engine::Ref<engine::AudioSource> doorMoveAudioSource;

private:
    void PlayDoorSound();
    void StopDoorSound();
    bool AnyDoorMoving() const;

    std::optional<Audio::TrapSoundController> trapSoundController;
    std::atomic<bool> wasPitOpened_{false};
    bool initialized_ = false;
    bool soundPlaying_ = false;
};

}  // namespace Brawnex::World
