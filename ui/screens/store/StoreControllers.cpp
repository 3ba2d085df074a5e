// The store's element controllers: the back button, the store part's
// buttons and analytics, the go-to-store sub-windows.

#include "analytics/contracts/IAnalyticsService.h"
#include "analytics/contracts/StoreAnalyticsController.h"
#include "engine/log/Debug.h"
#include "ui/framework/ITransitionController.h"
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"
#include "ui/framework/TransitionOverlayCanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/store/IapSubWindowElementController.h"
#include "ui/screens/store/StoreButton.h"
#include "ui/screens/store/StoreButtonsWindowController.h"
#include "ui/screens/store/StoreCanvasWindowElementController.h"
#include "ui/screens/store/StoreSubWindowElement.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"
#include "ui/screens/windows/WardrobeCanvasWindow.h"
#include "ui/screens/windows/WeaponStockCanvasWindow.h"

namespace Brawnex::UI {

using Audio::SoundType;

// ---- StoreButtonsWindowController ------------------------------------------------------

void StoreButtonsWindowController::Construct(engine::Optional<ICanvasService> canvas,
                                             engine::Optional<UiSoundManager> sounds) {
    canvasService = canvas.Get();
    uiSoundManager = sounds.Get();
}

void StoreButtonsWindowController::OnReturnToMainMenu() {
    // Checked first because everything below needs the service; a failed return therefore makes no
    // sound and leaves the preview alone.
    if (!canvasService) {
        engine::Debug::LogError("Can't get access to canvas service!");
        return;
    }
    if (uiSoundManager) uiSoundManager->PlaySound(SoundType::ClosePanelSound, false);
    // The preview is placed before it is shown, so it does not appear at its old spot first. A
    // missing preview does not stop the return to the menu.
    if (auto* preview = canvasService->GetWindow<FighterPreviewCanvasWindow>()) {
        preview->SetFighterPreviewMenuPosition(true);
        preview->Show(true);
    }
    ITransitionController* transitions = canvasService->TransitionController();
    // The pointer's type tells TryGetTransition which transition is wanted, and the call fills it
    // in. Without a match the windows are not switched.
    TransitionCrossFadeCanvasWindowElementController* fade = nullptr;
    if (transitions && transitions->TryGetTransition(fade))
        fade->PlayDelayTransition<StoreCanvasWindow, MainMenuCanvasWindow>(true, true, 0);
}

// ---- StoreCanvasWindowElementController ---------------------------------------------------

void StoreCanvasWindowElementController::Construct(
    engine::Optional<Services::Analytics::IAnalyticsService> analytics) {
    // The controller fetched next is a raw pointer obtained from this service, so the service is
    // held for as long as this object lives.
    analyticsService_ = analytics.Get();
    storeAnalyticsController =
        analyticsService_
            ? analyticsService_->GetAnalyticsController<Services::Analytics::StoreAnalyticsController>()
            : nullptr;
}

void StoreCanvasWindowElementController::InitializeIapButtons(
    const std::vector<engine::Ref<StoreButton>>& buttons) {
    // Initialize is virtual, so each button runs its own chain: a coin pack sets its reward text,
    // then its price, then wires the tap. A repeated pass refreshes the texts but adds no second
    // listener, thanks to the wired_ check in StoreButton.
    for (const engine::Ref<StoreButton>& button : buttons)
        if (StoreButton* b = button.get()) b->Initialize();
}

void StoreCanvasWindowElementController::OnStoreWindowOpen() {
    // Without an analytics service the controller is null and opening the store goes unreported.
    if (storeAnalyticsController) storeAnalyticsController->SendEventShopOpen();
}

// ---- IapSubWindowElementController --------------------------------------------------------

void IapSubWindowElementController::Construct(engine::Optional<ICanvasService> canvas,
                                              engine::Optional<UiSoundManager> sounds) {
    canvasService = canvas.Get();
    uiSoundManager = sounds.Get();
}

// TWindow is the window that owns the sub-window, TSubWindow the element to look up in it. The
// template body can stay in this source file because the method is private and its callers are all
// here.
template <class TWindow, class TSubWindow>
void IapSubWindowElementController::CloseSubWindow() {
    // Played before the lookup, so a tap on close is heard even when the window or its sub-window
    // is not found.
    if (uiSoundManager) uiSoundManager->PlaySound(SoundType::ClosePanelSound, false);
    TWindow* window = canvasService ? canvasService->GetWindow<TWindow>() : nullptr;
    // The template keyword is required because window has a dependent type; without it the
    // compiler would read the < as a comparison.
    if (auto* sub = window ? window->template GetCanvasWindowElement<TSubWindow>() : nullptr)
        sub->HideWindowElementWithEffect();
}

// TWindow is the window being left; the destination is fixed as the store.
template <class TWindow>
void IapSubWindowElementController::TransitionToStore() {
    ITransitionController* transitions = canvasService ? canvasService->TransitionController() : nullptr;
    TransitionOverlayCanvasWindowElementController* overlay = nullptr;
    // Tested from left to right, so TryGetTransition is not called on a null pointer, and past
    // this line overlay has been filled. The sound comes afterwards, which keeps a tap that leads
    // nowhere silent.
    if (!transitions || !transitions->TryGetTransition(overlay)) return;
    if (uiSoundManager) uiSoundManager->PlaySound(SoundType::BaseButtonSound, false);
    overlay->PlayTransition<TWindow, StoreCanvasWindow>(true, true);
}

// The public methods take no template arguments and each fixes the types for one screen. A
// sub-window on a further screen needs its own pair: one method to close it, one to leave for the
// store.
void IapSubWindowElementController::OnCloseWardrobeSubWindow() {
    CloseSubWindow<WardrobeCanvasWindow, StoreSubWindowWardrobe>();
}

void IapSubWindowElementController::OnCloseWeaponStockSubWindow() {
    CloseSubWindow<WeaponStockCanvasWindow, StoreSubWindowWeaponStock>();
}

// The sub-window is not closed separately here; the transition is given the whole wardrobe window
// to leave.
void IapSubWindowElementController::OnTransitionToIapWindowFromWardrobe() {
    TransitionToStore<WardrobeCanvasWindow>();
}

void IapSubWindowElementController::OnTransitionToIapWindowFromWeaponStock() {
    TransitionToStore<WeaponStockCanvasWindow>();
}

}  // namespace Brawnex::UI
