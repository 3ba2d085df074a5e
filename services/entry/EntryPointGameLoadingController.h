#pragma once
// Start-up step: after `tutorialInitializationDelay` seconds (unscaled, on the
// physics step) opens the main menu at once, unless a window is showing by
// then (on the first run the fight tutorial has started its battle instead).
// The delayed call dies with this object.

#include "engine/tween/Tween.h"
#include "services/entry/EntryPointSceneController.h"

namespace Brawnex::Services {

class EntryPointGameLoadingController : public EntryPointSceneController {
public:
    void Execute() override;

    template <class V>
    void Fields(V& v) {
        EntryPointSceneController::Fields(v);
        v("tutorialInitializationDelay", tutorialInitializationDelay);
    }

    /// Seconds.
    float tutorialInitializationDelay = 0.5f;

private:
    void OpenMainMenu();

    engine::Tween delayedOpen;
};

}  // namespace Brawnex::Services
