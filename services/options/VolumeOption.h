#pragma once
// The shape the music, sound and interface-sound options share: on or off, and
// a volume kept within 0..MAX_VOLUME. Read and changed by the settings screen
// and the audio system.

#include <algorithm>

#include "services/options/IOption.h"

namespace Brawnex::Options {

class VolumeOption : public IOption {
public:
    static constexpr float MAX_VOLUME = 1.0f;

    bool IsActive = true;

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = std::clamp(value, 0.0f, MAX_VOLUME); }

    /// A stored volume goes through the same clamp as the setter.
    void OnAfterDeserialize() { SetVolume(volume); }

    template <class V>
    void Fields(V& v) {
        v("IsActive", IsActive);
        v("Volume", volume);
    }

private:
    float volume = MAX_VOLUME;
};

}  // namespace Brawnex::Options
