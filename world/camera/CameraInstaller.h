#pragma once
// Scene installer of the camera: the controller (single, eager, behind its
// interfaces and itself), the camera from a new copy of the camera template
// (single, eager), the state factory (single) and one factory per camera
// state, each only for the state factory. The template comes from
// CameraInstaller::Settings, which CameraSettingsInstaller binds.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/RefCodec.h"

namespace Brawnex {

class CameraInstaller : public engine::MonoInstaller {
public:
    struct Settings {
        /// The camera's object: its first Camera is the game's camera.
        engine::Ref<engine::GameObject> cameraTemplate;

        template <class V>
        void Fields(V& v) {
            v("cameraTemplate", cameraTemplate);
        }
    };

    void InstallBindings() override;
};

}  // namespace Brawnex
