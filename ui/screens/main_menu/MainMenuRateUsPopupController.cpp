/*
 * Turns taps on the star row into a rating held by the rate-us controller and sends it on accept.
 * Initialize wires the buttons, OpenPopup resets the look, a star tap repaints the row and stores
 * the rating, and accept forwards it before closing. The controller pointer is not owned and may
 * be null; the stars then still react, but nothing is stored or sent.
 */
#include "ui/screens/main_menu/MainMenuRateUsPopupController.h"

#include "ui/screens/main_menu/MainMenuRateUsElementController.h"

namespace Brawnex::UI {

void MainMenuRateUsPopupController::ConstructRateUs(MainMenuRateUsElementController& controller) {
    rateUsElementController = &controller;
}

engine::Image* MainMenuRateUsPopupController::StarImage(engine::Button* star) {
    if (!star) return nullptr;
    // The button's target graphic comes first; when it is not an Image, the one on the star's own
    // object serves. The result may be null, which both state setters accept.
    if (auto* graphic = dynamic_cast<engine::Image*>(star->targetGraphic())) return graphic;
    return star->gameObject()->GetComponent<engine::Image>();
}

void MainMenuRateUsPopupController::Initialize() {
    NotEnoughCurrencyPopupController::Initialize();
    for (const auto& decline : declineButtons)
        Wire(decline.get(), [this] { OnDeclineButtonClick(); });
    for (const auto& star : stars) {
        const int rating = star.Key;
        Wire(star.Value.get(), [this, rating] { OnStarButtonClick(rating); });
    }
}

void MainMenuRateUsPopupController::OpenPopup() {
    NotEnoughCurrencyPopupController::OpenPopup();
    for (const auto& star : stars) SetStarDefaultState(StarImage(star.Value.get()));
    if (engine::GameObject* row = onlyDeclineButton.get()) row->SetActive(true);
    // With accept hidden until a star is tapped, a rating left from an earlier opening is not sent
    // by mistake.
    if (engine::GameObject* row = declineAndAcceptButtons.get()) row->SetActive(false);
    if (rateUsElementController) rateUsElementController->SetRateUsIsShown();
}

void MainMenuRateUsPopupController::OnStarButtonClick(int rating) {
    PlayButtonSound();
    // The fill goes by position, not by key: a rating of 3 activates indexes 0, 1 and 2 and
    // empties the rest, so a lower second choice also clears stars. The keys must therefore run 1,
    // 2, 3 and so on in display order.
    int index = 0;
    for (const auto& star : stars) {
        engine::Image* image = StarImage(star.Value.get());
        if (index < rating)
            SetStarActiveState(image);
        else
            SetStarDefaultState(image);
        ++index;
    }
    if (rateUsElementController) rateUsElementController->SetRating(rating);
    if (engine::GameObject* row = onlyDeclineButton.get()) row->SetActive(false);
    if (engine::GameObject* row = declineAndAcceptButtons.get()) row->SetActive(true);
}

void MainMenuRateUsPopupController::OnAcceptButtonClick() {
    PlayButtonSound();
    TrySendRating();
    ClosePopup();
}

void MainMenuRateUsPopupController::OnDeclineButtonClick() {
    PlayButtonSound();
    ClosePopup();
}

bool MainMenuRateUsPopupController::TrySendRating() {
    return rateUsElementController && rateUsElementController->TrySendRating();
}

void MainMenuRateUsPopupController::SetButtonsStatus(bool isInteractable) {
    NotEnoughCurrencyPopupController::SetButtonsStatus(isInteractable);
    for (const auto& decline : declineButtons)
        if (engine::Button* button = decline.get()) button->SetInteractable(isInteractable);
}

void MainMenuRateUsPopupController::SetStarDefaultState(engine::Image* image) {
    if (image) image->SetSprite(defaultStarSprite);
}

void MainMenuRateUsPopupController::SetStarActiveState(engine::Image* image) {
    if (image) image->SetSprite(activeStarSprite);
}

}  // namespace Brawnex::UI
