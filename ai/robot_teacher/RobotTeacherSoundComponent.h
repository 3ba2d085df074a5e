#pragma once
// RobotTeacherSoundComponent: the robot teacher's voice and wheels. Every
// frame while its speed multiplier is above 0 (always, for the robot) the
// wheel sound is started again on the wheels source; a drop sound plays on
// the voice. Main thread, frame tick.

#include <memory>

#include "ai/robot_teacher/RobotTeacherSoundData.h"
#include "ai/robot_teacher/RobotTeacherSoundType.h"
#include "engine/di/Inject.h"
#include "engine/di/ITickable.h"
#include "engine/di/TickableManager.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterSoundComponent.h"
#include "library/audio/AudioController.h"
#include "world/contracts/audio/AudioLibrary.h"

namespace Brawnex::AI {

class RobotTeacherSoundComponent final
    : public Characters::ICharacterSoundComponent<RobotTeacherSoundType>,
      public engine::ITickable {
public:
    using Inject = engine::InjectCtor<Characters::ICharacterEntity&, engine::TickableManager&,
                                      const Characters::IDataHoldable<RobotTeacherSoundData>&,
                                      const Audio::AudioLibrary::Library&>;
    RobotTeacherSoundComponent(Characters::ICharacterEntity& characterEntity,
                               engine::TickableManager& tickableManager,
                               const Characters::IDataHoldable<RobotTeacherSoundData>& soundData,
                               const Audio::AudioLibrary::Library& audioLibrary);
    ~RobotTeacherSoundComponent() override;

    /// Punch and TakeUp play nothing; Drop plays the drop sound; anything
    /// else logs "{0} not found!".
    void PlaySound(RobotTeacherSoundType soundType) override;
    void PlayDeathSound(DeathSounds) override {}
    void StopCharacterSounds() override { audioController.StopSound(); }
    void Initialize() override;
    void DeInitialize() override;
    void Tick() override;

private:
    Characters::ICharacterEntity& characterEntity;
    engine::TickableManager& tickableManager;
    Audio::AudioController audioController;
    Audio::AudioController moveSoundController;
    const Audio::CharacterSoundsLibrary* characterSounds = nullptr;
    const Audio::NpcSoundsLibrary* npcSounds = nullptr;
    bool isTicking_ = false;
};

}  // namespace Brawnex::AI
