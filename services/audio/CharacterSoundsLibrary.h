#pragma once
// The fighters' sounds (settings/CharacterSoundsLibrary.json): punches, knock-
// out, dropping an item, revival and the death sounds of the kill traps. Read
// by the fighters' sound components through the audio library.

#include <memory>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "engine/audio/AudioClip.h"
#include "library/containers/SerializableDictionary.h"
#include "services/audio/DeathSounds.h"

namespace Brawnex::Audio {

class CharacterSoundsLibrary : public engine::SettingsAsset {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    std::vector<Clip> punchSound;
    Clip unconsciousSound;
    Clip dropItemSound;
    Clip resurrectionSound;
    Module::General::SerializableDictionary<DeathSounds, Clip> killTrapSounds;

    /// One punch clip, chosen uniformly; null (and an error) when there is none.
    Clip RandomPunchSound() const;
    const Clip& UnconsciousSound() const { return unconsciousSound; }
    const Clip& DropItemSound() const { return dropItemSound; }
    const Clip& ResurrectionSound() const { return resurrectionSound; }
    /// The clip of `type`; null (and an error) when the table has none.
    Clip GetDeathSound(DeathSounds type) const;

    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("punchSound", punchSound);
        v("unconsciousSound", unconsciousSound);
        v("dropItemSound", dropItemSound);
        v("resurrectionSound", resurrectionSound);
        v("killTrapSounds", killTrapSounds);
    }
};

}  // namespace Brawnex::Audio
