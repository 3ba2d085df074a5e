#pragma once
// Start-up step: the application's target frame rate, a scene setting.

#include "services/entry/EntryPointSceneController.h"

namespace Brawnex::Services {

class EntryPointGameSettingsController : public EntryPointSceneController {
public:
    void Execute() override;

    template <class V>
    void Fields(V& v) {
        EntryPointSceneController::Fields(v);
        v("targetFrameRate", targetFrameRate);
    }

    /// Frames per second; -1 leaves the platform's rate.
    int targetFrameRate = 60;
};

}  // namespace Brawnex::Services
