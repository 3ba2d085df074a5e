#pragma once
// The match search's arena pretence: hands the arena reel the arena of the
// last battle context when the window begins to show, and raises
// OnCompleteSearchingLocation once when the reel stops. Made by the canvas
// service; the reel part calls it. Main thread.

#include <functional>

#include "engine/di/Optional.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/battle/MatchLocationIconContainerControl.h"

namespace Brawnex {
class BattleContextCreatorController;
class IBattleContext;
}  // namespace Brawnex

namespace Brawnex::UI {

class MapSearchingCanvasWindowElementController final : public CanvasWindowElementController {
public:
    /// Raised when the reel has stopped on the battle's arena.
    std::function<void()> OnCompleteSearchingLocation;

    void Construct(ICanvasService& canvasService, engine::Optional<IBattleService> battleService);

    /// Gives the reel the context's arena, rebuilds its icons when needed and
    /// listens for its stop.
    void RefreshMapList(MatchLocationIconContainerControl& locationsContainer);

    IBattleContext* battleContext() const;

private:
    void OnRotationComplete();

    MatchLocationIconContainerControl* locationsContainer = nullptr;
    /// Looked up at each use: a scene without the battle's creator builds its windows silently.
    BattleContextCreatorController* battleContextCreatorController() const;
    IBattleService* battleService = nullptr;
    ICanvasService* canvasService = nullptr;
};

}  // namespace Brawnex::UI
