/*
 * Holds one shared clip pointer for each arena sound, hands the pointers out through read-only
 * getters, and names the same members for a field visitor. The getters do no checking: a clip that
 * was not filled in comes back as null, without an error.
 */
#pragma once
// The arenas' mechanism and trap sounds (settings/EnvironmentsSoundsLibrary.json),
// played by the arena's trap sound controller through the audio library.

#include <memory>

#include "engine/assets/SettingsAsset.h"
#include "engine/audio/AudioClip.h"

namespace Brawnex::Audio {

class EnvironmentsSoundsLibrary : public engine::SettingsAsset {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Doors
    Clip fireDoorMoveSound;
    Clip elevatorDoorMoveSound;
    // Mechanisms
    Clip fanWorkSound;
    Clip laserWorkSound;
    // Traps
    Clip tossJumpSound;
    // Arenas
    Clip hockeyGoalSound;
    Clip metroTrainAppear;
    Clip metroTrainMove;
    Clip truckMovementSound;
    Clip trucksClashSound;
    // Effects
    Clip teleportSound;
    Clip glassBreak;

    // The getters return references to the members, so a reference is valid only while the library
    // lives; copy the pointer to keep a clip alive longer.
    const Clip& FireDoorMoveSound() const { return fireDoorMoveSound; }
    const Clip& ElevatorDoorMoveSound() const { return elevatorDoorMoveSound; }
    const Clip& FanWorkSound() const { return fanWorkSound; }
    const Clip& LaserWorkSound() const { return laserWorkSound; }
    const Clip& TossJumpSound() const { return tossJumpSound; }
    const Clip& HockeyGoalSound() const { return hockeyGoalSound; }
    const Clip& MetroTrainAppear() const { return metroTrainAppear; }
    const Clip& MetroTrainMove() const { return metroTrainMove; }
    const Clip& TruckMovementSound() const { return truckMovementSound; }
    const Clip& TrucksClashSound() const { return trucksClashSound; }
    const Clip& TeleportSound() const { return teleportSound; }
    const Clip& GlassBreak() const { return glassBreak; }

    // The base class's fields are visited first, then each clip under its member's name. A new
    // clip needs a line here as well as its member and getter, or the visitor does not see it.
    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("fireDoorMoveSound", fireDoorMoveSound);
        v("elevatorDoorMoveSound", elevatorDoorMoveSound);
        v("fanWorkSound", fanWorkSound);
        v("laserWorkSound", laserWorkSound);
        v("tossJumpSound", tossJumpSound);
        v("hockeyGoalSound", hockeyGoalSound);
        // The two metro clips and glassBreak have no "Sound" suffix in their keys, unlike the
        // others.
        v("metroTrainAppear", metroTrainAppear);
        v("metroTrainMove", metroTrainMove);
        v("truckMovementSound", truckMovementSound);
        v("trucksClashSound", trucksClashSound);
        v("teleportSound", teleportSound);
        v("glassBreak", glassBreak);
    }
};

}  // namespace Brawnex::Audio
