/*
 * Ties the map part's window events and its return button to the league slider controller, which
 * does the actual work. Without an injected controller the calls do nothing or return an empty
 * result.
 */
#include "ui/screens/league/LeagueSliderControlCanvasElement.h"

#include "ui/screens/league/LeagueSliderControlCanvasElementController.h"

namespace Brawnex::UI {

void LeagueSliderControlCanvasElement::Initialize() {
    if (!leagueSliderController) return;
    // The controller looks for its element while building the panels, so it must be given this one
    // before InitializeRewards runs.
    leagueSliderController->SetLeagueSliderElement(this);
    leagueSliderController->InitializeRewards();
    engine::Button* button = returnToMainMenuButton.get();
    // A repeated Initialize must not add a second listener, or one tap would close the window
    // twice. The calls above may repeat, as the controller builds its panels once.
    if (!button || wired_) return;
    wired_ = true;
    auto* controller = leagueSliderController;
    closeHandle_ = button->onClick.AddListener([controller] { controller->OnCloseLeagueWindow(); });
}

void LeagueSliderControlCanvasElement::DeInitialize() {
    if (!wired_) return;
    wired_ = false;
    if (engine::Button* button = returnToMainMenuButton.get())
        button->onClick.RemoveListener(closeHandle_);
}

void LeagueSliderControlCanvasElement::SetCloseInteractable(bool value) {
    if (engine::Button* button = returnToMainMenuButton.get()) button->SetInteractable(value);
}

void LeagueSliderControlCanvasElement::OnCanvasWindowShowBegin() {
    if (leagueSliderController) leagueSliderController->ShowLeagueWindow();
    SetCloseInteractable(false);
}

void LeagueSliderControlCanvasElement::OnCanvasWindowShowEnd() { SetCloseInteractable(true); }

void LeagueSliderControlCanvasElement::OnCanvasWindowHideBegin() { SetCloseInteractable(false); }

// Callers should test the result before calling it, since it is empty when there is no controller.
std::function<void()> LeagueSliderControlCanvasElement::GetLeagueWindowCloseAction() const {
    return leagueSliderController ? leagueSliderController->GetLeagueWindowCloseAction()
                                  : std::function<void()>{};
}

bool LeagueSliderControlCanvasElement::IsScrollEffect() const {
    return leagueSliderController && leagueSliderController->IsScrollEffect();
}

void LeagueSliderControlCanvasElement::SetIsScrollEffect(bool value) {
    if (leagueSliderController) leagueSliderController->SetIsScrollEffect(value);
}

}  // namespace Brawnex::UI
