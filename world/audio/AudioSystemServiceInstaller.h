#pragma once
// Scene installer of the sound services: the ambient and interface sound
// managers, then the mixer's volume manager, each a single, eager instance.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Audio {

class AudioSystemServiceInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;

private:
    void InstallSoundManagers();
    void InstallAudioSystem();
};

}  // namespace Brawnex::Audio
