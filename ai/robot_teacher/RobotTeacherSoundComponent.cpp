/*
 * Keeps the wheel sound in step with the robot's speed multiplier on every tick, and plays
 * requested sounds through a second controller with its own source. The sound libraries are
 * fetched once, at construction, and a null library means its sounds are skipped without a log.
 * Ticking runs between Initialize and DeInitialize.
 */
#include "ai/robot_teacher/RobotTeacherSoundComponent.h"

#include "engine/log/Debug.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::AI {

RobotTeacherSoundComponent::RobotTeacherSoundComponent(
    Characters::ICharacterEntity& entity, engine::TickableManager& ticks,
    const Characters::IDataHoldable<RobotTeacherSoundData>& soundData,
    const Audio::AudioLibrary::Library& audioLibrary)
    : characterEntity(entity),
      tickableManager(ticks),
      audioController(soundData.Data().AudioSource()),
      moveSoundController(soundData.Data().WheelsAudioSource()),
      characterSounds(audioLibrary.CharacterSoundsLibrary()),
      npcSounds(audioLibrary.NpcSoundsLibrary()) {}

// Leaves the tick list before the object goes, as the manager would otherwise go on ticking a
// destroyed component.
RobotTeacherSoundComponent::~RobotTeacherSoundComponent() { DeInitialize(); }

// The flag keeps the registration single: a second call adds nothing, and DeInitialize removes
// only what was added.
void RobotTeacherSoundComponent::Initialize() {
    if (isTicking_) return;
    tickableManager.Add(static_cast<engine::ITickable&>(*this));
    isTicking_ = true;
}

void RobotTeacherSoundComponent::DeInitialize() {
    if (!isTicking_) return;
    tickableManager.Remove(static_cast<const engine::ITickable&>(*this));
    isTicking_ = false;
}

void RobotTeacherSoundComponent::Tick() {
    const auto* motion = characterEntity.CharacterMotionComponent();
    // A missing motion component counts as standing still, so the wheels are silenced.
    if (motion && motion->MoveSpeedMultiplier() > 0.0f) {
        if (npcSounds) moveSoundController.PlaySound(npcSounds->MovementWheelsSound(), false);
    } else {
        moveSoundController.StopSound();
    }
}

void RobotTeacherSoundComponent::PlaySound(RobotTeacherSoundType soundType) {
    switch (soundType) {
        case RobotTeacherSoundType::Punch:
        case RobotTeacherSoundType::TakeUp:
            return;
        case RobotTeacherSoundType::Drop:
            if (characterSounds) audioController.PlaySound(characterSounds->DropItemSound(), false);
            return;
        default:
            // None ends up here as well, so it is logged as an error.
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "{0} not found!", engine::EnumName(soundType)));
    }
}

}  // namespace Brawnex::AI
