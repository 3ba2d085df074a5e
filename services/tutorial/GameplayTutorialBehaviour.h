#pragma once
// The game's tutorial base: a library tutorial that reaches the battle and the
// windows. The settings-asset context of the game scene injects it.

#include "analytics/contracts/IAnalyticsService.h"
#include "engine/core/Coroutine.h"
#include "library/tutorial/TutorialBehavior.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/contracts/ICanvasService.h"

namespace Brawnex::Tutorial {

class GameplayTutorialBehaviour : public Module::General::TutorialBehavior {
public:
    /// Inject method: keeps the battle and canvas services (the scene's, for its life).
    void Construct(IBattleService& battleService, UI::ICanvasService& canvasService,
                   Services::Analytics::IAnalyticsService& analyticsService);

    /// Marks the tutorial completed in the store.
    void SetSaveStatusTutorialComplete() { SetIsTutorialCompleted(true); }

    template <class V>
    void Fields(V& v) {
        TutorialBehavior::Fields(v);
    }

protected:
    /// Ends once the canvas service is injected and reports its canvas built,
    /// checking once per frame (at once first).
    engine::Coroutine WaitForCanvasInitialized();

    /// Null until injected.
    IBattleService* battleService = nullptr;
    UI::ICanvasService* canvasService = nullptr;
};

}  // namespace Brawnex::Tutorial
