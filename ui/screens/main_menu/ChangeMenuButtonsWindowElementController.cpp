/*
 * Handles the main menu's navigation presses. The window-opening handlers play the panel sound,
 * tell the menu which close animation to use, then ask the canvas service's transition controller
 * for a cross-fade to the target window. Starting a game takes another path: the menu hides itself
 * and its callback shows the search window. The handlers share the canvas pointer and the optional
 * sound manager stored by Construct; until it has run they do nothing.
 */
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElementController.h"

#include "ui/framework/ITransitionController.h"
#include "ui/framework/TransitionCrossFadeCanvasWindowElementController.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/windows/WaitingForPlayersCanvasWindow.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"
#include "ui/screens/windows/WardrobeCanvasWindow.h"
#include "ui/screens/windows/WeaponStockCanvasWindow.h"

namespace Brawnex::UI {

using Audio::SoundType;

void ChangeMenuButtonsWindowElementController::Construct(ICanvasService& canvas,
                                                         engine::Optional<UiSoundManager> sounds) {
    canvasService = &canvas;
    uiSoundManager = sounds.Get();
}

void ChangeMenuButtonsWindowElementController::PlaySound(SoundType type) {
    if (uiSoundManager) uiSoundManager->PlaySound(type, false);
}

void ChangeMenuButtonsWindowElementController::PlayOverlayTransition(
    std::type_index from, std::type_index to, bool immediatelyFrom, bool immediatelyTo,
    std::function<void()> callback) {
    // Without a transition controller, or without a cross-fade in it, nothing plays and the
    // callback is dropped, not run.
    if (!canvasService || !canvasService->TransitionController()) return;
    TransitionCrossFadeCanvasWindowElementController* fade = nullptr;
    if (canvasService->TransitionController()->TryGetTransition(fade))
        fade->PlayTransition(from, to, immediatelyFrom, immediatelyTo, std::move(callback));
}

namespace {
MainMenuCanvasWindow* Menu(ICanvasService* canvas) {
    return canvas ? canvas->GetWindow<MainMenuCanvasWindow>() : nullptr;
}
void SetCloseAnimation(ICanvasService* canvas, MainMenuTransitionType type) {
    if (MainMenuCanvasWindow* menu = Menu(canvas)) menu->SetCloseAnimationTransition(type);
}
}  // namespace

void ChangeMenuButtonsWindowElementController::OnOpenWardrobeWindow() {
    PlaySound(SoundType::OpenPanelSound);
    SetCloseAnimation(canvasService, MainMenuTransitionType::Wardrobe);
    PlayOverlayTransition<MainMenuCanvasWindow, WardrobeCanvasWindow>(false, false);
}

void ChangeMenuButtonsWindowElementController::OnOpenWeaponStockWindow() {
    PlaySound(SoundType::OpenPanelSound);
    SetCloseAnimation(canvasService, MainMenuTransitionType::WeaponStock);
    PlayOverlayTransition<MainMenuCanvasWindow, WeaponStockCanvasWindow>(false, false);
}

void ChangeMenuButtonsWindowElementController::OnOpenLeagueWindow() {
    PlaySound(SoundType::OpenPanelSound);
    // The canvas is dereferenced directly below, so it is checked here; the wardrobe and
    // weapon-stock handlers leave that check to the helpers they call.
    if (!canvasService) return;
    canvasService->HideWindow<FighterPreviewCanvasWindow>(false);
    SetCloseAnimation(canvasService, MainMenuTransitionType::League);
    // The callback copies the canvas pointer instead of capturing this, so it does not depend on
    // the controller's lifetime, but the canvas must still be alive when it runs.
    ICanvasService* canvas = canvasService;
    PlayOverlayTransition<MainMenuCanvasWindow, LeagueCanvasWindow>(
        true, false, [canvas] { canvas->HideWindow<FighterPreviewCanvasWindow>(true); });
}

void ChangeMenuButtonsWindowElementController::OnOpenStoreWindow() {
    PlaySound(SoundType::OpenPanelSound);
    if (!canvasService) return;
    canvasService->HideWindow<FighterPreviewCanvasWindow>(true);
    SetCloseAnimation(canvasService, MainMenuTransitionType::Store);
    // None replaces a section that a currency counter's store button may have set, since both
    // routes write the target on the same store window.
    if (auto* store = canvasService->GetWindow<StoreCanvasWindow>())
        store->SetStoreScrollTarget(StoreCanvasWindow::ScrollTarget::None);
    PlayOverlayTransition<MainMenuCanvasWindow, StoreCanvasWindow>(true, true);
}

void ChangeMenuButtonsWindowElementController::OnStartGame() {
    MainMenuCanvasWindow* menu = Menu(canvasService);
    if (!menu) return;
    auto* bar = menu->GetCanvasWindowElement<ChangeMenuButtonsWindowElement>();
    TapToStartMessagePanelControl* panel = bar ? bar->TapToStartPanel() : nullptr;
    // Tested before the sound and the hiding, so a press with the panel missing or disabled has no
    // effect at all.
    if (!panel || !panel->IsEnabled()) return;
    PlaySound(SoundType::StartButtonSound);
    canvasService->HideWindow<FighterPreviewCanvasWindow>(true);
    auto* search = canvasService->GetWindow<WaitingForPlayersCanvasWindow>();
    // The default battle context is created before the menu is told to hide, so it precedes the
    // callback that shows the search window.
    if (search) search->CreateDefaultBattleContext();
    menu->Hide(true, [search] {
        if (search) search->Show(true);
    });
}

}  // namespace Brawnex::UI
