/*
 * Turns a sound type into a clip from the library in characterSounds and plays it on the fighter's
 * audio source. PlaySound hands each type it knows to its own virtual method, so a subclass can
 * replace one sound and leave the rest, while PlayDeathSound asks the library directly. The
 * library is set by a derived class after this constructor has run, and while it is null no clip
 * is started.
 */
#include "fighters/feedback/CharacterSoundComponent.h"

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Characters {

CharacterSoundComponent::CharacterSoundComponent(
    IDataHoldable<CharacterSoundData>& soundDataHoldable)
    : audioController(soundDataHoldable.Data().AudioSource()) {}

void CharacterSoundComponent::PlaySound(FighterCharacterSoundType soundType) {
    switch (soundType) {
        case FighterCharacterSoundType::Punch:
            PlayPunchSound();
            return;
        case FighterCharacterSoundType::Resurrection:
            PlayResurrectionSound();
            return;
        case FighterCharacterSoundType::Unconscious:
            PlayUnconsciousSound();
            return;
        case FighterCharacterSoundType::DropItem:
            PlayDropItemSound();
            return;
        // None ends up here too, so asking for it logs an error and plays nothing.
        default:
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "{0} not used.", engine::EnumName(soundType)));
            return;
    }
}

void CharacterSoundComponent::PlayDeathSound(DeathSounds deathSound) {
    // Stopping comes before the library check, so a death silences the source even when there is
    // no library to take a clip from.
    StopCharacterSounds();
    // A sound the library lacks is logged there and comes back null, which
    // plays nothing: the death goes on.
    if (characterSounds) audioController.PlaySound(characterSounds->GetDeathSound(deathSound), false);
}

void CharacterSoundComponent::StopCharacterSounds() {
    audioController.StopSound();
}

void CharacterSoundComponent::PlayPunchSound() {
    if (characterSounds) audioController.PlaySound(characterSounds->RandomPunchSound(), false);
}

void CharacterSoundComponent::PlayResurrectionSound() {
    if (characterSounds) audioController.PlaySound(characterSounds->ResurrectionSound(), false);
}

void CharacterSoundComponent::PlayUnconsciousSound() {
    if (characterSounds) audioController.PlaySound(characterSounds->UnconsciousSound(), false);
}

void CharacterSoundComponent::PlayDropItemSound() {
    if (characterSounds) audioController.PlaySound(characterSounds->DropItemSound(), false);
}

}  // namespace Brawnex::Characters
