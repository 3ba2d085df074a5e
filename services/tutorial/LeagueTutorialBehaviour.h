#pragma once
// The league tutorial: walks the player through the main menu after the first
// battle. Begun by the first time the main menu finishes showing once the
// canvas is ready, at most once per run; refused (and not retried in that run)
// while another tutorial is active.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "services/tutorial/GameplayTutorialBehaviour.h"
#include "ui/framework/contracts/ICanvasWindowEvents.h"

namespace Brawnex::Tutorial {

class LeagueTutorialBehaviour : public GameplayTutorialBehaviour {
public:
    /// Nothing when completed; otherwise starts the routine that waits for the menu.
    void OnInitialized() override;

    template <class V>
    void Fields(V& v) {
        GameplayTutorialBehaviour::Fields(v);
    }

private:
    engine::Coroutine WaitForMainMenuRoutine();
    void OnCheckMainMenuCanvasWindowOpen();

    /// The main menu's phases.
    UI::ICanvasWindowEvents* mainMenuCanvasWindow = nullptr;
    engine::EventHandle showEndHandle_{};
};

}  // namespace Brawnex::Tutorial
