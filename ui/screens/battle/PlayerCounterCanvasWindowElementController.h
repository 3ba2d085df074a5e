#pragma once
// Times the match search's pretended search for fighters: on the first stage
// of a battle context one delay t (drawn between the part's bounds, given in
// hundredths of a second) lights one icon per repetition, PlayersCount times,
// on unscaled time, and then OnCompleteSearchingFighters is raised (5 x t
// for 5 players); on a later stage every icon lights and the event is raised
// at once. Hiding the window kills the count: no completion then. Made by
// the canvas service; the counter part calls it. Main thread.

#include <functional>
#include <memory>

#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/battle/LoadingFighterIconContainerVisual.h"

namespace Brawnex {
class BattleContextCreatorController;
class IBattleContext;
}  // namespace Brawnex

namespace Brawnex::UI {

class PlayerCounterCanvasWindowElementController final : public CanvasWindowElementController {
public:
    /// Raised when every fighter icon is lit.
    std::function<void()> OnCompleteSearchingFighters;

    void Construct(ICanvasService& canvasService, engine::Optional<IBattleService> battleService);

    void InitializePlayerCounterVisual(LoadingFighterIconContainerVisual& icons,
                                       float minimalSearchTime, float maximumSearchTime);
    /// Kills a running count (not completed) and resets the row to the
    /// context's players count.
    void SetPlayerCounter();
    void StartCounterWork();
    void KillTweens();
    /// Random(minimalSearchTime, maximumSearchTime) / 100 seconds.
    float GetRandomLoadingTime() const;

    /// The creator's last battle context; null before the first.
    IBattleContext* battleContext() const;
    /// The context is on its first stage.
    bool IsSearchingRequiared() const;

private:
    LoadingFighterIconContainerVisual* fighterContainerIcons = nullptr;
    /// Looked up at each use: a scene without the battle's creator builds its windows silently.
    BattleContextCreatorController* battleContextCreatorController() const;
    IBattleService* battleService = nullptr;
    ICanvasService* canvasService = nullptr;
    engine::Tween playerCounterTween;
    float minimalSearchTime = 0.0f;
    float maximumSearchTime = 0.0f;
};

}  // namespace Brawnex::UI
