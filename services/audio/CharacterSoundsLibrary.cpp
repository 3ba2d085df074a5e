/*
 * Picks a fighter clip at random or by kind of death; when the data has nothing to offer, both
 * methods log an error and return null, so callers have to expect null.
 */
#include "services/audio/CharacterSoundsLibrary.h"

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Audio {

CharacterSoundsLibrary::Clip CharacterSoundsLibrary::RandomPunchSound() const {
    if (punchSound.empty()) {
        engine::Debug::LogError("CharacterSoundsLibrary has no punch sounds!");
        return nullptr;
    }
    return punchSound[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(punchSound.size())))];
}

CharacterSoundsLibrary::Clip CharacterSoundsLibrary::GetDeathSound(DeathSounds type) const {
    Clip clip;
    // Only the lookup is tested, not the clip it fills in.
    if (!killTrapSounds.TryGetValue(type, clip)) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found death sound {0} in CharacterSoundsLibrary!", engine::EnumName(type)));
        return nullptr;
    }
    return clip;
}

}  // namespace Brawnex::Audio
