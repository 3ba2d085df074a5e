#pragma once
// The game's tutorial stage: asleep from Initialize until a battle event, a
// tap on the finger target or the video popup's action wakes it, and finished
// at the next poll after that. While its popup is open the battle is paused;
// when it wakes, the popup closes and the battle continues. The settings-asset
// context of the game scene injects it.

#include "analytics/contracts/GameAnalyticsTutorialAnalyticsController.h"
#include "analytics/contracts/IAnalyticsService.h"
#include "analytics/contracts/TutorialAnalyticsController.h"
#include "library/tutorial/TutorialStage.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/contracts/ITutorialCanvasWindow.h"

namespace Brawnex::Tutorial {

class GameTutorialStage : public Module::General::TutorialStage {
public:
    using TutorialBehavior = Module::General::TutorialBehavior;

    /// Inject method: keeps the services (the scene's, for its life) and
    /// fetches the two tutorial analytics controllers (null without analytics).
    void Construct(UI::ICanvasService& canvasService, IBattleService& battleService,
                   Services::Analytics::IAnalyticsService& analyticsService);

    /// The library's initialisation, then asleep.
    void Initialize(TutorialBehavior& behavior) override;
    /// The library's, then awake.
    void Deinitialize() override;
    /// Running while asleep, else Success.
    StageState OnUpdate() override;
    /// The battle may continue when the stage's popup closes.
    virtual bool IsGameContinue() const { return false; }
    /// The base only pauses the battle.
    virtual void OpenFingerPopupWindow(bool isImmediately);
    /// Wakes the stage; it finishes at the next poll.
    virtual void Unsleep() { isSleep = false; }

    void Sleep() { isSleep = true; }
    bool IsSleep() const { return isSleep; }
    /// Hides the tutorial window, at once or after its close delay, and
    /// continues the battle once it has closed.
    void HideTutorialWindow(bool isImmediately);
    /// PauseBattle(Tutorial) during a battle; nothing outside one.
    void SetBattlePause();
    /// ContinueBattle during a battle when IsGameContinue; nothing otherwise.
    void SetBattleContinue();

    template <class V>
    void Fields(V& v) {
        TutorialStage::Fields(v);
    }

protected:
    /// The canvas service's tutorial window, looked up anew at each use; null when absent.
    UI::ITutorialCanvasWindow* TutorialWindow() const;

    Services::Analytics::TutorialAnalyticsController* tutorialAnalyticsController = nullptr;
    Services::Analytics::GameAnalyticsTutorialAnalyticsController*
        gameAnalyticsTutorialAnalyticsController = nullptr;
    IBattleService* battleService = nullptr;
    UI::ICanvasService* canvasService = nullptr;
    bool isSleep = false;
};

}  // namespace Brawnex::Tutorial
