/*
 * Keeps a fixed pool of info panels and moves them between fighters as battles come and go.
 * Initialize fills the pool with hidden panels and subscribes; battle ready claims one free panel
 * per fighter, and battle end releases them all for the next battle. Whether a panel is taken is
 * asked of the panel itself, so no separate record of assignments is kept.
 */
#include "ui/framework/FighterInfoPanelCanvasElementController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "fighters/contracts/ICharacterEntity.h"

namespace Brawnex::UI {

FighterInfoPanelCanvasElementController::FighterInfoPanelCanvasElementController(
    engine::DiContainer& container, engine::Optional<IBattleService> battleService,
    engine::Optional<BattleDataInstaller::BattleOptions> battleOptions,
    engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings)
    : infoPanelControlFactory(container),
      battleService(std::move(battleService)),
      battleOptions(std::move(battleOptions)),
      uiSettings(std::move(uiSettings)) {}

FighterInfoPanelCanvasElementController::~FighterInfoPanelCanvasElementController() {
    DeInitialize();
}

void FighterInfoPanelCanvasElementController::Initialize(engine::Transform* infoPanelsSubstrate) {
    // Without battle options the pool is empty, and each fighter then ends in SetupFreePanel's
    // error log.
    const int count = battleOptions ? battleOptions->MaxPlayersCount() : 0;
    const engine::GameObject* panelTemplate =
        uiSettings ? uiSettings->characterInfoPanelTemplate.get() : nullptr;
    for (int i = 0; i < count; ++i) {
        auto* panel = infoPanelControlFactory.Create<ICharacterInfoPanelControl>(
            panelTemplate, infoPanelsSubstrate);
        if (!panel) break;
        if (engine::GameObject* go = panel->PanelObject()) go->SetActive(false);
        characterInfoPanelControls.emplace_back(panel);
    }
    // A handle already held means the events are followed, so a repeated call does not subscribe
    // twice.
    if (!battleService || readyHandle) return;
    readyHandle =
        battleService->OnBattleReady().Subscribe([this](IBattleContext&) { OnBattleReady(); });
    endHandle = battleService->OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult, BattleEndReason) { OnBattleEnd(); });
}

void FighterInfoPanelCanvasElementController::DeInitialize() {
    if (!battleService) return;
    battleService->OnBattleReady().Unsubscribe(readyHandle);
    battleService->OnBattleEnd().Unsubscribe(endHandle);
    // Empty handles let Initialize subscribe again. The panels stay in the pool.
    readyHandle = endHandle = {};
}

void FighterInfoPanelCanvasElementController::SetupFreePanel(
    Characters::ICharacterEntity& fighter) {
    for (const auto& panel : characterInfoPanelControls)
        if (panel && panel->IsFreePanel()) {
            // The next search relies on this panel no longer reporting itself free. With a pool of
            // 3 and four fighters, the first three get panels and the fourth reaches the error
            // below.
            panel->SetupTarget(fighter);
            return;
        }
    engine::Debug::LogError("Not found gree character info panel!");
}

void FighterInfoPanelCanvasElementController::OnBattleReady() {
    // Served first, so the player gets a panel even when the pool is too small for everyone.
    if (Characters::ICharacterEntity* player = battleService->PlayerFighter())
        SetupFreePanel(*player);
    // A copy: attaching a panel never changes the list, but the list is the service's.
    const auto others = battleService->OtherFighters();
    for (const auto& fighter : others)
        if (fighter) SetupFreePanel(*fighter);
}

void FighterInfoPanelCanvasElementController::OnBattleEnd() {
    for (const auto& panel : characterInfoPanelControls) {
        if (!panel) continue;
        // Detaching the fighter is what should make the panel free again; hiding it alone would
        // not release it.
        panel->RemoveTarget();
        if (engine::GameObject* go = panel->PanelObject()) go->SetActive(false);
    }
}

}  // namespace Brawnex::UI
