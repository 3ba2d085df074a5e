/*
 * Builds a panel per fighter when a battle becomes ready and destroys the panel objects when it
 * ends. Both reactions are event handlers that capture this, live from Initialize until
 * DeInitialize, which the destructor also calls. CreatePanel is the shared path for the player's
 * fighter and the others: make the widget, bind it to its fighter, remember it.
 */
#include "ui/framework/HulkInfoPanelCanvasElementController.h"

#include "engine/core/GameObject.h"

namespace Brawnex::UI {

HulkInfoPanelCanvasElementController::HulkInfoPanelCanvasElementController(
    engine::DiContainer& container, engine::Optional<IBattleService> battleService,
    engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings)
    : hulkInfoPanelControlFactory(container),
      battleService(std::move(battleService)),
      uiSettings(std::move(uiSettings)) {}

HulkInfoPanelCanvasElementController::~HulkInfoPanelCanvasElementController() {
    DeInitialize();
}

void HulkInfoPanelCanvasElementController::Initialize(engine::Transform* substrate) {
    infoPanelsSubstrate = substrate;
    // With a subscription already in place, a repeat call only changes where later panels are
    // made.
    if (!battleService || readyHandle) return;
    endHandle = battleService->OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult, BattleEndReason) { OnBattleEnd(); });
    readyHandle =
        battleService->OnBattleReady().Subscribe([this](IBattleContext&) { OnBattleReady(); });
}

void HulkInfoPanelCanvasElementController::DeInitialize() {
    if (!battleService) return;
    battleService->OnBattleReady().Unsubscribe(readyHandle);
    battleService->OnBattleEnd().Unsubscribe(endHandle);
    // Initialize takes a set readyHandle for a live subscription, so without this reset it could
    // not subscribe again.
    readyHandle = endHandle = {};
}

void HulkInfoPanelCanvasElementController::CreatePanel(Characters::ICharacterEntity& fighter) {
    const engine::GameObject* panelTemplate =
        uiSettings ? uiSettings->hulkInfoPanelTemplate.get() : nullptr;
    auto* panel = hulkInfoPanelControlFactory.Create<IHulkInfoPanelControl>(panelTemplate,
                                                                            infoPanelsSubstrate);
    // The factory gives null for a missing or unsuitable template. That fighter goes without a
    // panel, and the caller still tries the next one.
    if (!panel) return;
    panel->SetupTarget(fighter);
    hulkInfoPanelControls.emplace_back(panel);
}

void HulkInfoPanelCanvasElementController::OnBattleReady() {
    // Destroyed at the last battle end; the list only forgets them here.
    hulkInfoPanelControls.clear();
    // The player's panel is made first, so when it exists it leads the list.
    if (Characters::ICharacterEntity* player = battleService->PlayerFighter()) CreatePanel(*player);
    const auto others = battleService->OtherFighters();
    for (const auto& fighter : others)
        if (fighter) CreatePanel(*fighter);
}

void HulkInfoPanelCanvasElementController::OnBattleEnd() {
    // Destroys the object that carries each panel, not just the component. The entries themselves
    // stay in the list until the next battle is ready.
    for (const auto& panel : hulkInfoPanelControls)
        if (panel)
            if (engine::GameObject* go = panel->PanelObject()) engine::Object::Destroy(go);
}

}  // namespace Brawnex::UI
