/*
 * Turns three battle events into enemy markers: ready creates them, a death hides the matching
 * one, and the end destroys them. Initialize has to run first, since it stores the parent and
 * makes the subscriptions. The handlers use battleService unchecked because they are reached only
 * through subscriptions made on it.
 */
#include "ui/framework/GameplayMarkersCanvasElementController.h"

#include "engine/core/GameObject.h"

namespace Brawnex::UI {

GameplayMarkersCanvasElementController::GameplayMarkersCanvasElementController(
    engine::DiContainer& container, engine::Optional<IBattleService> battleService,
    engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings)
    : enemyMarkerFactory(container),
      battleService(std::move(battleService)),
      uiSettings(std::move(uiSettings)) {}

GameplayMarkersCanvasElementController::~GameplayMarkersCanvasElementController() {
    if (!battleService) return;
    // The subscribed lambdas capture this, so they must be gone before the object is.
    battleService->OnBattleReady().Unsubscribe(readyHandle);
    battleService->OnAnyFighterDeath().Unsubscribe(deathHandle);
    battleService->OnBattleEnd().Unsubscribe(endHandle);
}

void GameplayMarkersCanvasElementController::Initialize(engine::Transform* parent) {
    markersParent = parent;
    enemyMarkers.clear();
    // A set readyHandle means an earlier call has subscribed. A repeat call therefore only swaps
    // the parent and empties the list, and no event is handled twice.
    if (!battleService || readyHandle) return;
    endHandle = battleService->OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult, BattleEndReason) { OnBattleEnd(); });
    deathHandle = battleService->OnAnyFighterDeath().Subscribe(
        [this](Characters::ICharacterEntity& fighter) { OnAnyFighterDeath(fighter); });
    readyHandle =
        battleService->OnBattleReady().Subscribe([this](IBattleContext&) { OnBattleReady(); });
}

void GameplayMarkersCanvasElementController::OnBattleReady() {
    const engine::GameObject* markerTemplate =
        uiSettings ? uiSettings->enemyMarkerTemplate.get() : nullptr;
    const auto others = battleService->OtherFighters();
    for (const auto& fighter : others) {
        if (!fighter) continue;
        auto* marker =
            enemyMarkerFactory.Create<ICharacterEnemyMarker>(markerTemplate, markersParent);
        // The same template serves each fighter, so a failure would most likely repeat; leaving
        // here logs it once instead of once per fighter.
        if (!marker) return;
        marker->SetupTarget(*fighter);
        enemyMarkers.emplace_back(marker);
    }
}

void GameplayMarkersCanvasElementController::OnAnyFighterDeath(
    Characters::ICharacterEntity& fighter) {
    // The player's fighter never gets a marker, so there is nothing to search for.
    if (&fighter == battleService->PlayerFighter()) return;
    // The hidden marker stays in the list, so that the battle end still finds and destroys it.
    for (const auto& marker : enemyMarkers)
        if (marker && marker->Target() == &fighter)
            if (engine::GameObject* go = marker->MarkerObject()) go->SetActive(false);
}

void GameplayMarkersCanvasElementController::OnBattleEnd() {
    for (const auto& marker : enemyMarkers)
        if (marker) marker->DestroyMarker();
    enemyMarkers.clear();
}

}  // namespace Brawnex::UI
