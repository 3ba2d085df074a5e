/*
 * Ties the match-search flow to a window: Initialize makes it, Show and Hide report to it, and
 * CreateDefaultBattleContext asks it for a battle. Without a flow, showing and hiding still work
 * and no context is created.
 */
#include "ui/screens/windows/WaitingForPlayersCanvasWindow.h"

#include <utility>

#include "engine/di/DiException.h"
#include "engine/log/Debug.h"

namespace Brawnex::UI {

void WaitingForPlayersCanvasWindow::Initialize() {
    // A second call keeps the flow already made; without a container none is made.
    if (!diContainer || controller_) return;
    try {
        controller_ = diContainer->Instantiate<UI::WaitingForPlayersCanvasController>();
    } catch (const engine::DiException& e) {
        engine::Debug::LogError(std::string("The match search has no flow: ") + e.what());
    }
}

void WaitingForPlayersCanvasWindow::Show(bool immediately, Callback callback) {
    if (controller_) {
        controller_->ClearSearchPlayerProgress();
        controller_->SendTutorialEventSearchingForPlayers();
    }
    CanvasWindow::Show(immediately, std::move(callback));
}

void WaitingForPlayersCanvasWindow::Hide(bool immediately, Callback callback) {
    CanvasWindow::Hide(immediately, std::move(callback));
    // Sent once the base hide has been called, without waiting for its callback.
    if (controller_) controller_->SendTutorialEventSecondBattleStart();
}

void WaitingForPlayersCanvasWindow::CreateDefaultBattleContext() {
    if (controller_) controller_->CreateBattleContext(0, LocationTypes::None, GameMode::DeathMatch);
}

}  // namespace Brawnex::UI
