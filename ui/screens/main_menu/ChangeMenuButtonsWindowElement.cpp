/*
 * Connects the menu's buttons to the navigation controller and keeps their lock state, badges and
 * league panel up to date. ConstructControllers has to come before Initialize, which wires nothing
 * without a controller. When the window begins to show, ShowWindowElement unlocks the bar,
 * recomputes the badges from the league, wardrobe and stock services and refreshes the reward
 * info, after which the league progress is updated. Those three services and each referenced
 * widget are optional, and a missing one is skipped.
 */
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"

#include "ui/screens/main_menu/ChangeMenuButtonsWindowElementController.h"

namespace Brawnex::UI {

// The controller is held as a plain pointer and must outlive this element, while the three
// optional services are held by shared ownership.
void ChangeMenuButtonsWindowElement::ConstructControllers(
    ChangeMenuButtonsWindowElementController& controller,
    engine::Optional<ILeagueAvailableRewards> league, engine::Optional<Wardrobe> wardrobe,
    engine::Optional<ItemStock> itemStock) {
    changeMenuButtonsController = &controller;
    leagueController = league.Get();
    wardrobe_ = wardrobe.Get();
    itemStock_ = itemStock.Get();
}

void ChangeMenuButtonsWindowElement::Initialize() {
    // A non-empty list means the buttons are already wired; going on would make each click run its
    // handler twice.
    if (!changeMenuButtonsController || !wired_.empty()) return;
    auto* c = changeMenuButtonsController;
    // Remembers the button together with its listener handle, which is what DeInitialize needs to
    // detach it. Unset buttons leave no entry.
    auto wire = [this](const engine::Ref<engine::Button>& button, std::function<void()> handler) {
        if (engine::Button* b = button.get())
            wired_.emplace_back(button, b->onClick.AddListener(std::move(handler)));
    };
    wire(storeButton, [c] { c->OnOpenStoreWindow(); });
    wire(wardrobeButton, [c] { c->OnOpenWardrobeWindow(); });
    wire(leagueButton, [c] { c->OnOpenLeagueWindow(); });
    wire(leagueCentralProgressBarButton, [c] { c->OnOpenLeagueWindow(); });
    wire(leagueCentralTakeRewardButton, [c] { c->OnOpenLeagueWindow(); });
    wire(weaponStockButton, [c] { c->OnOpenWeaponStockWindow(); });
    wire(startGameButton, [this] { OnStartGame(); });
}

// Buttons that no longer exist are skipped. Emptying the list lets a later Initialize wire
// everything again.
void ChangeMenuButtonsWindowElement::DeInitialize() {
    for (auto& [button, handle] : wired_)
        if (engine::Button* b = button.get()) b->onClick.RemoveListener(handle);
    wired_.clear();
}

void ChangeMenuButtonsWindowElement::ShowWindowElement() {
    CanvasWindowElement::ShowWindowElement();
    SetElementsStatus(true);
    UpdateAttentionPopupsStatus();
    UI::LeagueProgressPanel* panel = leagueProgressPanel.get();
    if (!panel) return;
    if (leagueController) {
        // The image is fetched in its own statement because that call also fills rewardType.
        // Nested in the call below, the type could be read before it was written, as C++ leaves
        // the order of arguments open.
        int rewardType = 0;
        auto icon = leagueController->GetLastAvailableRewardImage(rewardType);
        panel->UpdateLeagueRewardsInfo(leagueController->AvailableRewardsCount(), std::move(icon),
                                       rewardType);
    }
    panel->gameObject()->SetActive(true);
}

void ChangeMenuButtonsWindowElement::OnCanvasWindowShowBegin() {
    ShowWindowElement();
    if (UI::LeagueProgressPanel* panel = leagueProgressPanel.get()) panel->UpdateLeagueProgress();
}

// With a panel, the callback is handed over to it; without one it runs at once, so a caller
// waiting for the drain is not left hanging.
void ChangeMenuButtonsWindowElement::DropProgressSliderByTime(int cups, int droppedCups,
                                                              std::function<void()> onComplete) {
    if (UI::LeagueProgressPanel* panel = leagueProgressPanel.get())
        panel->DropProgressSliderByTime(cups, droppedCups, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void ChangeMenuButtonsWindowElement::HideWindowElement() {
    CanvasWindowElement::HideWindowElement();
    SetElementsStatus(false);
}

// startGameButton is not in the list, so its interactable flag stays untouched; the tap-to-start
// panel receives the status instead.
void ChangeMenuButtonsWindowElement::SetElementsStatus(bool isActive) {
    for (const auto* button : {&storeButton, &wardrobeButton, &weaponStockButton, &leagueButton,
                               &leagueCentralProgressBarButton, &leagueCentralTakeRewardButton})
        if (engine::Button* b = button->get()) b->SetInteractable(isActive);
    if (TapToStartMessagePanelControl* panel = tapToStartPanel.get()) panel->SetStatus(isActive);
    if (AdRewardSkinButtonController* freeSkin = adRewardSkinButton.get())
        freeSkin->SetButtonInteractable(isActive);
    if (MainMenuRouletteButtonController* roulette = rouletteButton.get())
        roulette->SetButtonInteractable(isActive);
}

// The shop badge is always switched off here. The others depend on their service, and a missing
// service means no badge.
void ChangeMenuButtonsWindowElement::UpdateAttentionPopupsStatus() {
    if (AttentionPopup* badge = adShopAttentionPopup.get()) badge->SetActive(false);
    if (AttentionPopup* badge = wardrobeAttentionPopup.get()) badge->SetActive(!IsAllSkinsViewed());
    if (AttentionPopup* badge = weaponsAttentionPopup.get()) badge->SetActive(!IsAllItemsViewed());
    if (AttentionPopup* badge = leagueAttentionPopup.get())
        badge->SetActive(IsAvailableLeagueRewards());
}

void ChangeMenuButtonsWindowElement::OnStartGame() {
    if (changeMenuButtonsController) changeMenuButtonsController->OnStartGame();
}

engine::RectTransform* ChangeMenuButtonsWindowElement::TapToStartRectTransform() const {
    TapToStartMessagePanelControl* panel = tapToStartPanel.get();
    return panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
}

// Captures the controller pointer rather than this element, so the returned function stays usable
// after the element is gone, as long as the controller lives. One requested before
// ConstructControllers holds null and does nothing.
std::function<void()> ChangeMenuButtonsWindowElement::OpenLeagueWindowAction() {
    auto* c = changeMenuButtonsController;
    return [c] {
        if (c) c->OnOpenLeagueWindow();
    };
}

std::function<void()> ChangeMenuButtonsWindowElement::StartGameAction() {
    auto* c = changeMenuButtonsController;
    return [c] {
        if (c) c->OnStartGame();
    };
}

bool ChangeMenuButtonsWindowElement::IsAvailableLeagueRewards() const {
    return leagueController && leagueController->AvailableRewardsCount() > 0;
}

bool ChangeMenuButtonsWindowElement::IsAnyLeagueRewardsAvailable() const {
    return leagueController && leagueController->UnseenRewardsCount() > 0;
}

// Stops at the first unseen skin: if one group is fully viewed and the next has a single unseen
// skin, the result is false and the wardrobe badge shows. An empty database counts as viewed.
bool ChangeMenuButtonsWindowElement::IsAllSkinsViewed() const {
    if (!wardrobe_) return true;
    for (const auto& [group, skins] : wardrobe_->SkinsDatabase())
        for (const auto& [skin, data] : skins)
            if (!wardrobe_->IsSkinViewed(group, skin)) return false;
    return true;
}

// Works like the skin check, but over a flat list keyed by item type.
bool ChangeMenuButtonsWindowElement::IsAllItemsViewed() const {
    if (!itemStock_) return true;
    for (const auto& [type, data] : itemStock_->ItemsDatabase())
        if (!itemStock_->IsItemViewed(type)) return false;
    return true;
}

}  // namespace Brawnex::UI
