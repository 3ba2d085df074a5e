/*
 * Shows the main menu and brings its currency displays up to date, either at once or as a chain of
 * animated steps after a battle. The battle-end event only sets a flag; the next Show reads it in
 * RefreshCurrencies and starts the chain. Each step hands the next one over as a completion
 * callback, or calls it directly when it has nothing to animate, and the last step unlocks the
 * menu. The steps share the last transaction amounts, while the remembered cups and league tell
 * what the battle changed. Construct has to run first, since it supplies the services and those
 * starting values.
 */
#include "ui/screens/windows/MainMenuCanvasWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "services/battle/IBattleService.h"
#include "services/notifications/IMobileNotificationService.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/windows/AdBannerCanvasWindow.h"
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"
#include "ui/screens/main_menu/BlackoutCanvasWindowElement.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"
#include "ui/screens/main_menu/MainMenuRateUsElementController.h"
#include "ui/screens/main_menu/OptionsCanvasWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElement.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI {

using Currency::CurrencyType;

namespace {
int Whole(float value) { return static_cast<int>(std::trunc(value)); }
// An empty string counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char ch) { return std::isspace(ch) != 0; });
}
}  // namespace

MainMenuCanvasWindow::~MainMenuCanvasWindow() = default;

void MainMenuCanvasWindow::Construct(
    Currency::ICurrencyService& currency, IBattleService& battle, ICanvasService& canvas,
    const LeagueProgress& league, MobileNotifications::IMobileNotificationService& notifications) {
    canvasService = &canvas;
    currencyService = &currency;
    battleService = &battle;
    leagueProgress = &league;
    mobileNotificationService = &notifications;
    // The handler captures this, so OnDestroy must unsubscribe it before the window goes away. It
    // only records the battle; the replay waits for the next Show.
    battleEnd_ = battle.OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult, BattleEndReason) { wasBattleEnded = true; });
    cupsMax = league.GetNeededCupsOfLastAccessLeague();
    // These are the starting values for the first battle: the cups to drain from, and the league
    // IsLeagueChange compares with. Without them the first comparison would be against None.
    lastCurrentCups = currency.GetCurrencyValue(CurrencyType::Cups);
    lastLeagueType = league.GetLeagueTypeByCups(lastCurrentCups);
}

void MainMenuCanvasWindow::ConstructRateUs(
    engine::Optional<MainMenuRateUsElementController> rateUs) {
    // Only a raw pointer is kept, so the controller must be kept alive by another owner while the
    // menu uses it.
    rateUsElementController = rateUs.Get().get();
}

bool MainMenuCanvasWindow::TryOpenRateUsPopup() {
    if (!rateUsElementController || !rateUsElementController->ShouldShowRateUs()) return false;
    auto* popups = GetCanvasWindowElement<MainMenuPopupsWindowElement>();
    // Without the popups element the result is false, so true means that the popup was really
    // requested.
    if (!popups) return false;
    popups->OpenRateUsPopup();
    return true;
}

void MainMenuCanvasWindow::OnDestroy() {
    if (battleService) battleService->OnBattleEnd().Unsubscribe(battleEnd_);
    // Clearing the pointer makes a second call skip the unsubscribe.
    battleService = nullptr;
    AnimatedCanvasWindow::OnDestroy();
}

// ---- show and hide ------------------------------------------------------------------

void MainMenuCanvasWindow::Show(bool immediately, Callback callback) {
    // The banner lies over the menu: shown without taking the menu's place
    // on the window stack, so the menu stays the active window.
    if (canvasService)
        if (auto* banner = canvasService->GetWindow<AdBannerCanvasWindow>()) banner->Show(false);
    // When a deep link opens another window, the menu's own show and the refresh are skipped. A
    // battle flag already set therefore stays set for the next Show.
    if (TryOpenAnotherWindowOnGameStart()) return;
    if (canvasService) {
        if (auto* preview = canvasService->GetWindow<FighterPreviewCanvasWindow>())
            preview->Show(true);
        if (auto* flyIn = canvasService->GetWindow<ExpendableElementsCanvasWindow>())
            flyIn->Show(true);
    }
    AnimatedCanvasWindow::Show(immediately, std::move(callback));
    // The refresh must follow the base show, because it may start a replay step at once, and those
    // steps give up while the window's object is inactive.
    RefreshCurrencies();
}

void MainMenuCanvasWindow::Hide(bool immediately, Callback callback) {
    AnimatedCanvasWindow::Hide(immediately, std::move(callback));
    std::string state;
    // An immediate hide, or a transition with no entry in the table, leaves the base hide as it
    // is. Otherwise the state found is played after it.
    if (immediately || !windowCloseAnimationNames.TryGetValue(mainMenuTransitionType, state))
        return;
    if (engine::Animator* a = animator.get()) a->Play(state);
}

bool MainMenuCanvasWindow::TryOpenAnotherWindowOnGameStart() {
    if (!mobileNotificationService || isNotificationChecked) return false;
    const std::optional<std::string>& link =
        mobileNotificationService->LastClickedNotificationReturnedResult();
    // A missing or blank link does not mark the check as done, so a later Show looks again. Any
    // other value uses it up, even MainMenu or an unknown one.
    if (!link || IsBlank(*link)) return false;
    isNotificationChecked = true;
    const std::string value = *link;
    ICanvasService* canvas = canvasService;
    if (value == "MainMenu") return false;
    if (value == "League") {
        // The switch is queued with a zero delay instead of being run inside this Show. The lambda
        // captures the canvas pointer and not the menu, so it does not depend on this window.
        engine::Tween::DelayedCall(0, [canvas] {
            canvas->ShowWindow<LeagueCanvasWindow>(true);
            canvas->HideWindow<FighterPreviewCanvasWindow>(true);
        });
        return true;
    }
    if (value == "FreeRoulettePopup" || value == "RareRoulettePopup") {
        // The store is told which roulette to open before the queued call shows it.
        if (auto* store = canvas->GetWindow<StoreCanvasWindow>())
            store->SetOpenRoulettePopupOnEnable(value == "FreeRoulettePopup" ? Roulette::RouletteType::Free
                                                                             : Roulette::RouletteType::Rare);
        engine::Tween::DelayedCall(0, [canvas] {
            canvas->ShowWindow<StoreCanvasWindow>(true);
            canvas->HideWindow<FighterPreviewCanvasWindow>(true);
        });
        return true;
    }
    engine::Debug::LogError("Unknown parameter " + value + " for open window with notification.");
    // An unknown link is logged and the menu then shows normally; it is not tried again, as the
    // check is already marked done.
    return false;
}

void MainMenuCanvasWindow::Update() {
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform* t = camera->transform();
        t->SetPosition({0, 0, 0});
        t->SetRotation(engine::Quaternion::Euler(0, 0, 0));
    }
}

// ---- the menu as one ----------------------------------------------------------------

CurrencyCanvasWindowElement* MainMenuCanvasWindow::CurrencyCanvasWindowElement() {
    // The element is looked up once and then reused; a failed lookup is repeated at the next call.
    if (!currencyCanvasWindowElement)
        currencyCanvasWindowElement = GetCanvasWindowElement<UI::CurrencyCanvasWindowElement>();
    return currencyCanvasWindowElement;
}

void MainMenuCanvasWindow::RefreshGemsCurrencyVisualImmediately(int value) {
    if (auto* bar = CurrencyCanvasWindowElement()) bar->UpdateGemsValueVisualImmediately(value);
}

void MainMenuCanvasWindow::RefreshCoinsCurrencyVisualImmediately(int value) {
    if (auto* bar = CurrencyCanvasWindowElement()) bar->UpdateCoinsValueVisualImmediately(value);
}

void MainMenuCanvasWindow::RefreshCupsCurrencyVisualImmediately(int cupsValue) {
    if (auto* bar = CurrencyCanvasWindowElement()) bar->UpdateCupsValueVisualImmediately(cupsValue);
    if (LeagueProgressPanel* panel = LeaguePanel()) {
        // Zero selects the panel's update without a value, so a literal zero cannot be passed
        // through here. PlayCupsDrop calls the panel directly when it needs one.
        if (cupsValue == 0)
            panel->UpdateLeagueProgress();
        else
            panel->UpdateLeagueProgress(cupsValue);
    }
}

LeagueProgressPanel* MainMenuCanvasWindow::LeaguePanel() const {
    auto* buttons = GetCanvasWindowElement<ChangeMenuButtonsWindowElement>();
    return buttons ? buttons->LeagueProgressPanel() : nullptr;
}

// Relies on lastCurrentCups still holding the balance before the battle and on lastCupsTransaction
// being negative for a loss. For example, 50 cups and a transaction of -8 give a sum of 42, so the
// slider is dropped with the new balance and -8.
void MainMenuCanvasWindow::PlayCupsDrop(int cups) {
    auto* buttons = GetCanvasWindowElement<ChangeMenuButtonsWindowElement>();
    const int before = Whole(lastCurrentCups);
    const int lost = Whole(lastCupsTransaction);
    // The reference is resolved when the callback runs, so a menu destroyed during the animation
    // is skipped.
    engine::Ref<MainMenuCanvasWindow> self(this);
    auto next = [self] {
        if (MainMenuCanvasWindow* menu = self.get()) menu->PlayGemsTransaction();
    };
    // The chain must go on without a button bar, because only its end unlocks the menu.
    if (!buttons) {
        next();
        return;
    }
    if (before == 0 && lost <= 0) {
        if (LeagueProgressPanel* panel = buttons->LeagueProgressPanel()) panel->UpdateLeagueProgress(0);
        next();
    } else if (before + lost > 0) {
        buttons->DropProgressSliderByTime(cups, lost, next);
    } else {
        buttons->DropProgressSliderByTime(0, before + lost, next);
    }
}

// Parts the window lacks are skipped one by one, so a missing one does not keep the others from
// being switched.
void MainMenuCanvasWindow::SetElementsStatus(bool status) {
    if (auto* blackout = GetCanvasWindowElement<BlackoutCanvasWindowElement>())
        blackout->SetBlackoutInvisible(true);
    if (auto* buttons = GetCanvasWindowElement<ChangeMenuButtonsWindowElement>())
        buttons->SetElementsStatus(status);
    if (auto* options = GetCanvasWindowElement<OptionsCanvasWindowElement>())
        options->SetElementsStatus(status);
    if (auto* upgrades = GetCanvasWindowElement<UpgradeButtonCanvasWindowElement>())
        upgrades->SetUpgradeButtonsInteractableStatus(status);
    if (auto* bar = CurrencyCanvasWindowElement()) bar->SetButtonsInteractableStatuses(status);
}

std::function<void()> MainMenuCanvasWindow::OpenLeagueAction() {
    auto* buttons = GetCanvasWindowElement<ChangeMenuButtonsWindowElement>();
    return buttons ? buttons->OpenLeagueWindowAction() : std::function<void()>{};
}

std::function<void()> MainMenuCanvasWindow::GetTutorialStartGameAction() {
    auto* buttons = GetCanvasWindowElement<ChangeMenuButtonsWindowElement>();
    return buttons ? buttons->StartGameAction() : std::function<void()>{};
}

// ---- the post-battle replay ------------------------------------------------------------

engine::Vector3 MainMenuCanvasWindow::SpawnPosition() const {
    // Without a spawn point the icons start from the window's own position.
    if (engine::RectTransform* spawn = currencyElementsSpawnPoint.get()) return spawn->transform()->position();
    return transform()->position();
}

void MainMenuCanvasWindow::RefreshCurrencies() {
    if (!currencyService) return;
    // With no battle to replay, everything is updated and unlocked at once. At most one popup
    // opens: the rate-us request is tried only when the skin offer did not open.
    if (!wasBattleEnded) {
        RefreshGemsCurrencyVisualImmediately(0);
        RefreshCupsCurrencyVisualImmediately();
        RefreshCoinsCurrencyVisualImmediately(0);
        SetElementsStatus(true);
        if (!TryOpenAdRewardSkinPopup()) TryOpenRateUsPopup();
        return;
    }
    // Cleared before the replay starts, so one battle is replayed once even if the player leaves
    // halfway. The lock set next is lifted at the end of the chain, or by the next show without a
    // battle.
    wasBattleEnded = false;
    SetElementsStatus(false);
    lastCupsTransaction = currencyService->GetLastTransaction(CurrencyType::Cups);
    const float t = lastCupsTransaction;
    const float c = currencyService->GetCurrencyValue(CurrencyType::Cups);
    if (t == 0) {
        RefreshCupsCurrencyVisualImmediately();
        PlayGemsTransaction();
        return;
    }
    if (t < 0) {
        RefreshCupsCurrencyVisualImmediately();
        // The drop reads the old lastCurrentCups, so the new balance may be stored only after this
        // call.
        PlayCupsDrop(Whole(c));
        lastCurrentCups = c;
        return;
    }
    lastCurrentCups = c;
    // At or above the limit read in Construct there is no cups flight. The display jumps to the
    // balance and the chain continues with gems.
    if (c >= static_cast<float>(cupsMax)) {
        RefreshCupsCurrencyVisualImmediately();
        PlayGemsTransaction();
        return;
    }
    // This moves the league panel to the new total as well, so the panel has to be set back
    // afterwards. With a balance of 120 after a gain of 20, the bar shows 120 and the panel then
    // returns to 100.
    RefreshCupsCurrencyVisualImmediately(Whole(c));
    // The panel starts from the balance before the battle; the flight advances it.
    if (LeagueProgressPanel* panel = LeaguePanel()) panel->UpdateLeagueProgress(Whole(c - t));
    engine::Ref<MainMenuCanvasWindow> self(this);
    engine::Tween::DelayedCall(FLYING_ELEMENTS_START_DELAY, [self] {
        if (MainMenuCanvasWindow* menu = self.get()) menu->PlayCupsTransaction();
    });
}

// Also false when a parent object is inactive, not just the window itself.
bool MainMenuCanvasWindow::IsShown() const { return gameObject()->activeInHierarchy(); }

void MainMenuCanvasWindow::PlayCupsTransaction() {
    if (!IsShown()) return;
    auto* flyIn = canvasService ? canvasService->GetWindow<ExpendableElementsCanvasWindow>() : nullptr;
    auto* buttons = GetCanvasWindowElement<ChangeMenuButtonsWindowElement>();
    ExpendableElementsTarget* panel = buttons ? buttons->LeagueProgressPanel() : nullptr;
    // With nothing to fly the icons or no panel to receive them, the cups step is skipped but the
    // chain still moves on.
    if (!flyIn || !panel) {
        PlayGemsTransaction();
        return;
    }
    engine::Ref<MainMenuCanvasWindow> self(this);
    flyIn->Play(CurrencyType::Cups, Whole(lastCupsTransaction), SpawnPosition(), panel, [self] {
        if (MainMenuCanvasWindow* menu = self.get()) menu->PlayGemsTransaction();
    });
}

void MainMenuCanvasWindow::PlayGemsTransaction() {
    if (!IsShown()) return;
    lastGemsTransaction = currencyService->GetLastTransaction(CurrencyType::Gems);
    auto* flyIn = canvasService ? canvasService->GetWindow<ExpendableElementsCanvasWindow>() : nullptr;
    auto* bar = CurrencyCanvasWindowElement();
    // A zero amount or a missing window, bar or counter passes straight to the coins step.
    if (lastGemsTransaction == 0 || !flyIn || !bar || !bar->GemsCounterVisual()) {
        PlayCoinsTransaction();
        return;
    }
    engine::Ref<MainMenuCanvasWindow> self(this);
    flyIn->Play(CurrencyType::Gems, Whole(lastGemsTransaction), SpawnPosition(),
                bar->GemsCounterVisual(), [self] {
                    if (MainMenuCanvasWindow* menu = self.get()) menu->PlayCoinsTransaction();
                });
}

void MainMenuCanvasWindow::PlayCoinsTransaction() {
    if (!IsShown()) return;
    lastCoinsTransaction = currencyService->GetLastTransaction(CurrencyType::Coins);
    // A just completed tutorial ends the chain here: the menu is unlocked, and the coins flight,
    // the popups and the league window are left out. The flag is cleared, so this happens once.
    if (isTutorialCompleted) {
        SetElementsStatus(true);
        isTutorialCompleted = false;
        return;
    }
    auto* flyIn = canvasService ? canvasService->GetWindow<ExpendableElementsCanvasWindow>() : nullptr;
    auto* bar = CurrencyCanvasWindowElement();
    if (lastCoinsTransaction == 0 || !flyIn || !bar || !bar->CoinsCounterVisual()) {
        OnOpenLastWindow();
        return;
    }
    engine::Ref<MainMenuCanvasWindow> self(this);
    flyIn->Play(CurrencyType::Coins, Whole(lastCoinsTransaction), SpawnPosition(),
                bar->CoinsCounterVisual(), [self] {
                    if (MainMenuCanvasWindow* menu = self.get()) menu->OnOpenLastWindow();
                });
}

// Unlocks the menu before anything can open over it, then opens at most one thing: the skin offer,
// the league window or the rate-us popup.
void MainMenuCanvasWindow::OnOpenLastWindow() {
    if (!IsShown()) return;
    SetElementsStatus(true);
    // The free-skin offer first; the league window waits for the next show.
    if (TryOpenAdRewardSkinPopup()) return;
    // Kept as its own statement because the call also updates the remembered league. When the skin
    // offer returns early this is not reached, so a climb is still there to be found by a later
    // call.
    const bool leagueChanged = IsLeagueChange();
    auto* buttons = GetCanvasWindowElement<ChangeMenuButtonsWindowElement>();
    if (leagueChanged || (buttons && buttons->IsAnyLeagueRewardsAvailable())) {
        // The scroll effect is set before the open action runs, so the league window already has
        // it when it opens.
        if (auto* league = canvasService ? canvasService->GetWindow<LeagueCanvasWindow>() : nullptr)
            league->SetIsScrollEffect(true);
        if (std::function<void()> open = OpenLeagueAction()) open();
        return;
    }
    TryOpenRateUsPopup();
}

bool MainMenuCanvasWindow::TryOpenAdRewardSkinPopup() {
    auto* popups = GetCanvasWindowElement<MainMenuPopupsWindowElement>();
    return popups && popups->TryOpenAdRewardSkinPopup();
}

// Changes state as well as answering: the current league becomes the one to compare with next
// time. A climb is therefore reported once, and an immediate second call gives false. A fall is
// remembered but gives false, so climbing back is reported again. Cups at or above the hidden
// league's maximum also give false.
bool MainMenuCanvasWindow::IsLeagueChange() {
    if (!leagueProgress || !currencyService) return false;
    const float cups = currencyService->GetCurrencyValue(CurrencyType::Cups);
    const League::LeagueType::Type next = leagueProgress->GetLeagueTypeByCups(cups);
    const League::LeagueType::Type previous = lastLeagueType;
    lastLeagueType = next;
    return next != previous && previous < next &&
           cups < static_cast<float>(leagueProgress->HiddenLeagueData().LeagueScoreMaxValue());
}

}  // namespace Brawnex::UI
