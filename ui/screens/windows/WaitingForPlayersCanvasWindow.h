#pragma once
// The match search window. It keeps the one match-search flow it makes when
// the canvas service initialises it; its parts (the fighter counter and the
// arena reel) are not initialised. Every caller shows it at once: the main
// menu's tap to start after CreateDefaultBattleContext, and a result
// window's next stage, which shows it for the stages left of the context.

#include <memory>

#include "engine/di/DiContainer.h"
#include "ui/framework/CanvasWindow.h"
#include "ui/screens/battle/WaitingForPlayersCanvasController.h"

namespace Brawnex::UI {

class WaitingForPlayersCanvasWindow : public CanvasWindow {
public:
    void Construct(engine::DiContainer& container) { diContainer = &container; }

    /// Makes the flow; without the services it needs the window stays
    /// empty (logged) and its shows only show it.
    void Initialize() override;
    /// Clears the search progress first, then shows.
    void Show(bool immediately, Callback callback = {}) override;
    void Hide(bool immediately, Callback callback = {}) override;

    /// A new battle context for the next arena of the rotation with its
    /// own players count (or the context of a battle with stages left).
    void CreateDefaultBattleContext();

    UI::WaitingForPlayersCanvasController* WaitingForPlayersCanvasController() const {
        return controller_.get();
    }

private:
    engine::DiContainer* diContainer = nullptr;
    std::shared_ptr<UI::WaitingForPlayersCanvasController> controller_;
};

}  // namespace Brawnex::UI
