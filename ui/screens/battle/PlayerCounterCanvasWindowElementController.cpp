/*
 * Lights the fighter icons over time or at once, from calls that come in a fixed order:
 * InitializePlayerCounterVisual stores the row and the time bounds, SetPlayerCounter fits the row
 * to the last battle context, and StartCounterWork does the lighting. Both ways end in
 * OnCompleteSearchingFighters, unless the tween is killed before it finishes.
 */
#include "ui/screens/battle/PlayerCounterCanvasWindowElementController.h"

#include "engine/core/Random.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/IBattleContext.h"

namespace Brawnex::UI {

void PlayerCounterCanvasWindowElementController::Construct(
    ICanvasService& canvas, engine::Optional<IBattleService> battleService) {
    canvasService = &canvas;
    this->battleService = battleService.Get().get();
}

BattleContextCreatorController* PlayerCounterCanvasWindowElementController::battleContextCreatorController() const {
    return battleService ? battleService->GetBattleController<BattleContextCreatorController>()
                         : nullptr;
}

IBattleContext* PlayerCounterCanvasWindowElementController::battleContext() const {
    BattleContextCreatorController* creator = battleContextCreatorController();
    return creator ? creator->LastBattleContext().get() : nullptr;
}

bool PlayerCounterCanvasWindowElementController::IsSearchingRequiared() const {
    const IBattleContext* context = battleContext();
    // With 3 of 3 stages remaining the search is played, with 2 of 3 it is not. No context counts
    // as no search.
    return context && context->StagesCountRemaining() == context->StagesCount();
}

void PlayerCounterCanvasWindowElementController::InitializePlayerCounterVisual(
    LoadingFighterIconContainerVisual& icons, float minimal, float maximum) {
    fighterContainerIcons = &icons;
    minimalSearchTime = minimal;
    maximumSearchTime = maximum;
}

void PlayerCounterCanvasWindowElementController::SetPlayerCounter() {
    // Stopped before the row is reset, so an earlier count can't light icons in the new row.
    playerCounterTween.Kill(false);
    const IBattleContext* context = battleContext();
    if (fighterContainerIcons && context)
        fighterContainerIcons->SetPlayersCountAndReInitializeContainer(context->PlayersCount());
}

float PlayerCounterCanvasWindowElementController::GetRandomLoadingTime() const {
    return engine::Random::Range(minimalSearchTime, maximumSearchTime) / 100.0f;
}

void PlayerCounterCanvasWindowElementController::StartCounterWork() {
    const IBattleContext* context = battleContext();
    const int players = context ? context->PlayersCount() : 0;
    if (IsSearchingRequiared() && players > 0) {
        // The delay is drawn once and shared by all loops: a draw of 120 with 5 players lights an
        // icon every 1.2 s and completes after 6 s.
        playerCounterTween =
            engine::Tween::DelayedCall(GetRandomLoadingTime(), [this] {
                if (fighterContainerIcons) fighterContainerIcons->ActivateIcon();
            })
                .SetLoops(players)
                .OnComplete([this] {
                    if (OnCompleteSearchingFighters) OnCompleteSearchingFighters();
                });
        return;
    }
    // Without a context players is 0: no icon lights, but the event still goes out, so a listener
    // waiting for it isn't held up.
    for (int i = 0; i < players; ++i)
        if (fighterContainerIcons) fighterContainerIcons->ActivateIcon();
    if (OnCompleteSearchingFighters) OnCompleteSearchingFighters();
}

void PlayerCounterCanvasWindowElementController::KillTweens() { playerCounterTween.Kill(false); }

}  // namespace Brawnex::UI
