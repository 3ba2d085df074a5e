/*
 * Carries a roulette reward from the end of the spin to the screen that follows. The reward, the
 * return point and the choice to wear a skin are set from outside and kept as state; HandleReward
 * shows the reward or notes its amount, and ApplyReward later acts on all three. Both tell reward
 * kinds apart with dynamic_cast, so a null reward matches neither kind. Construct has to run
 * first, since ApplyReward returns at once without a canvas service.
 */
#include "ui/screens/roulette/RouletteCanvasWindowRewardPreviewElementController.h"

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "services/roulette/CurrencyReward.h"
#include "services/roulette/SkinReward.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/RouletteCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {

void RouletteCanvasWindowRewardPreviewElementController::Construct(
    ICanvasService& canvas, engine::Optional<Wardrobe> wardrobe) {
    canvasService = &canvas;
    wardrobeService = wardrobe.Get();
    RefreshSkinData();
}

// Keeps the cached group and name in step with the wardrobe, at construction and again after
// ApplyReward changes the worn skin. Without a wardrobe the old values stay.
void RouletteCanvasWindowRewardPreviewElementController::RefreshSkinData() {
    if (!wardrobeService) return;
    lastSelectedSkinGroup = wardrobeService->PlayerSkinGroupName();
    lastSelectedSkinName = wardrobeService->PlayerSkinName();
}

void RouletteCanvasWindowRewardPreviewElementController::HandleReward() {
    if (auto* skin = dynamic_cast<Roulette::SkinReward*>(reward.get())) {
        if (auto* preview = canvasService ? static_cast<FighterPreviewCanvasWindow*>(
                                                canvasService->FindWindow(
                                                    typeid(FighterPreviewCanvasWindow)))
                                          : nullptr)
            preview->UpdateSkinPreview(skin->GeneratedSkinData());
    } else if (auto* currency = dynamic_cast<Roulette::CurrencyReward*>(reward.get())) {
        rewardCount = currency->CurrencyValue();
    }
}

void RouletteCanvasWindowRewardPreviewElementController::ApplyReward() {
    if (!canvasService) return;
    auto* preview = static_cast<FighterPreviewCanvasWindow*>(
        canvasService->FindWindow(typeid(FighterPreviewCanvasWindow)));
    if (auto* skin = dynamic_cast<Roulette::SkinReward*>(reward.get())) {
        if (wasSkinSelected && wardrobeService) {
            wardrobeService->SetPlayerSkin(skin->SkinGroup(), skin->GeneratedSkinData().skinName);
            RefreshSkinData();
        }
        // One skin reward uses up the choice, even when there was no wardrobe to wear it, so it
        // can't carry over to the next won skin.
        wasSkinSelected = false;
        if (preview) preview->SetFighterPreviewMenuPosition(true);
    }
    canvasService->HideWindow(typeid(RouletteCanvasWindow), true);

    // Moves the preview before hiding it. On the way to the store this replaces the menu position
    // a skin reward has set above.
    auto hidePreview = [&](bool wardrobeSpot) {
        if (!preview) return;
        if (wardrobeSpot) preview->SetFighterPreviewWardrobePosition(true);
        else preview->SetFighterPreviewMenuPosition(true);
        preview->Hide(true);
    };
    auto showStoreWithPopup = [&](Roulette::RouletteType type) {
        if (auto* store = static_cast<StoreCanvasWindow*>(
                canvasService->GetWindow(typeid(StoreCanvasWindow)))) {
            // Scroll target and popup type are set before Show so that they are in place when the
            // store opens. The preview is hidden even if no store was found.
            store->SetStoreScrollTarget(StoreCanvasWindow::ScrollTarget::Roulette);
            store->SetOpenRoulettePopupOnEnable(type);
            store->Show(false);
        }
        hidePreview(true);
    };
    switch (returnRoulettePoint) {
        case RouletteReturnPoint::None:
            // The roulette is already hidden by now; no other screen opens and the preview isn't
            // hidden.
            return;
        case RouletteReturnPoint::MainMenu:
            canvasService->ShowWindow(typeid(MainMenuCanvasWindow), false);
            hidePreview(false);
            return;
        case RouletteReturnPoint::Store:
            canvasService->ShowWindow(typeid(StoreCanvasWindow), false);
            hidePreview(true);
            return;
        case RouletteReturnPoint::StoreWithFreeRoulettePopup:
            showStoreWithPopup(Roulette::RouletteType::Free);
            return;
        case RouletteReturnPoint::StoreWithCommonRoulettePopup:
            showStoreWithPopup(Roulette::RouletteType::Common);
            return;
        case RouletteReturnPoint::StoreWithRareRoulettePopup:
            showStoreWithPopup(Roulette::RouletteType::Rare);
            return;
        case RouletteReturnPoint::League:
            canvasService->ShowWindow(typeid(LeagueCanvasWindow), false);
            hidePreview(false);
            return;
    }
    // Reached by a value outside the enumerators, since each case returns.
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "Unknown roulette window close path {0}", static_cast<int>(returnRoulettePoint)));
}

}  // namespace Brawnex::UI
