/*
 * Keeps a single shared clip, null until it is filled in, and exposes it to callers by reference
 * and to a field visitor by name.
 */
#pragma once
// The arena hazards' sounds (settings/NpcSoundsLibrary.json): the robot
// teacher's wheels.

#include <memory>

#include "engine/assets/SettingsAsset.h"
#include "engine/audio/AudioClip.h"

namespace Brawnex::Audio {

class NpcSoundsLibrary : public engine::SettingsAsset {
public:
    std::shared_ptr<engine::AudioClip> movementWheelsSound;

    const std::shared_ptr<engine::AudioClip>& MovementWheelsSound() const {
        return movementWheelsSound;
    }

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        // The visitor knows the clip by this string, not by the C++ member.
        v("movementWheelsSound", movementWheelsSound);
    }
};

}  // namespace Brawnex::Audio
