#pragma once
// The part of a result window (victory, defeat, between stages): the standings
// panel with the player's totals, the reward button (x1) and the multiplied
// reward button ("{0}x", for a ticket or a rewarded ad). While the window
// shows, both buttons are off; the x1 button appears buttonActivationDelay
// seconds (real time) after the show began, so the multiplied offer is seen
// first. When the window has shown, the buttons turn on and the standings
// reveal. A completed return turns both off again; after an ad that was not
// watched they stay on.
// Each variant's part receives its controller by injection. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/battle/IBattleService.h"
#include "services/economy/ICurrencyService.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/results/BattleResultInfoPanel.h"

namespace Brawnex::UI {

class CompleteBattleCanvasElementController;

class CompleteBattleCanvasElement : public CanvasWindowElement {
public:
    using Callback = std::function<void()>;

    ~CompleteBattleCanvasElement() override;

    void Construct(engine::Optional<IBattleService> battleService, ICanvasService& canvasService,
                   engine::Optional<Currency::ICurrencyService> currencyService);

    void Initialize() override;
    void DeInitialize() override;
    void OnCanvasWindowShowBegin() override;
    void OnCanvasWindowShowEnd() override;
    void OnCanvasWindowHideEnd() override;

    virtual void OnGetRewardButton(Callback callback);
    virtual void OnMultipleRewardButton(Callback callback);
    virtual void OnTransformToGamePlaceWindow();
    /// Nothing here; the window between stages goes on to the next stage.
    virtual void OnNextRoundButton(Callback /*callback*/) {}
    void SetButtonsInteractableStatus(bool status);

    UI::BattleResultInfoPanel* BattleResultInfoPanel() const { return battleResultInfoPanel.get(); }
    CompleteBattleCanvasElementController* Controller() const { return completeBattleController; }
    /// The x1 button's delay is running.
    bool IsRewardButtonPending() const { return tween.IsActive(); }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("getRewardButton", getRewardButton);
        v("getMultipleRewardButton", getMultipleRewardButton);
        v("battleResultInfoPanel", battleResultInfoPanel);
        v("getMultipleRewardText", getMultipleRewardText);
        v("rewardMultiplier", rewardMultiplier);
        v("buttonActivationDelay", buttonActivationDelay);
    }

    engine::Ref<engine::Button> getRewardButton;
    engine::Ref<engine::Button> getMultipleRewardButton;
    engine::Ref<UI::BattleResultInfoPanel> battleResultInfoPanel;
    engine::Ref<engine::Text> getMultipleRewardText;
    int rewardMultiplier = 3;
    /// s (real time) before the x1 button shows.
    int buttonActivationDelay = 4;

protected:
    /// The buttons' off-switch that every click passes on.
    Callback DisableButtons();
    /// The window's coins counter back to the balance before this battle's reward.
    void ResetCoinsCounter();

    CompleteBattleCanvasElementController* completeBattleController = nullptr;
    engine::Optional<IBattleService> battleService;
    ICanvasService* canvasService = nullptr;
    engine::Optional<Currency::ICurrencyService> currencyService;
    engine::Tween tween;

private:
    engine::EventHandle rewardHandle{};
    engine::EventHandle multipleHandle{};
    bool isWired = false;
};

}  // namespace Brawnex::UI
