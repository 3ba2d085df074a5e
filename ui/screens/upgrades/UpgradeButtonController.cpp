/*
 * Runs one upgrade button from status to purchase. The shared controller sets buttonStatus, which
 * selects the look, the action text and the way a click is paid: currency, a ticket or a rewarded
 * ad. Each paid route ends in OnUpgradeSuccess, which locks all buttons, starts the bought
 * animation and saves the new level. The animation then reports back through two events: the first
 * recomputes the statuses, the second unlocks the buttons. Levels are loaded from and saved to the
 * preference manager, and Construct has to run before a click can do anything.
 */
#include "ui/screens/upgrades/UpgradeButtonController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fighters/parameters/PlayerParametersProgressSaveState.h"
#include "library/extensions/Extensions.h"
#include "services/economy/ICurrencyService.h"
#include "services/save/IPreferenceManager.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/main_menu/MainMenuPopupsWindowElement.h"
#include "ui/screens/upgrades/UpgradeButtonCanvasWindowElementController.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::UI {

using Currency::CurrencyType;

namespace {

std::string Translate(const std::string& term) {
    return engine::LocalizationManager::Get().GetTranslation(term);
}

void SetFontMaterial(engine::Text* text, const std::string& material) {
    // An empty name or a material that fails to load leaves the text's current font material
    // alone.
    if (!text || material.empty()) return;
    if (auto m = engine::Material::Load(material)) text->SetFontMaterial(std::move(m));
}

/// `colour`'s red, green and blue with `alpha`.
engine::Color WithAlpha(const engine::Color& colour, float alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

}  // namespace

UpgradeButtonController::~UpgradeButtonController() = default;

void UpgradeButtonController::Construct(
    engine::Optional<Services::IPreferenceManager> preferences, Currency::ICurrencyService& currency,
    engine::Optional<UiSoundManager> sounds, ICanvasService& canvas,
    engine::Optional<Statistics> statistics, UpgradeButtonCanvasWindowElementController& controller,
    engine::Optional<Services::Ads::IAdsService> ads,
    engine::Optional<Services::Ads::AdsPlacementsSettings> placements) {
    preferenceManager = preferences.Get().get();
    currencyService = &currency;
    uiSoundsManager = sounds.Get();
    canvasService = &canvas;
    statisticsService = statistics.Get();
    upgradeButtonsController = &controller;
    adsService = ads.Get();
    adsPlacementsSettings = placements.Get();
    // A repeated call renews the services but must not subscribe again, or one click would buy
    // twice. Services taken as Optional may be null and are checked where they are used.
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = upgradeButton.get())
        click_ = b->onClick.AddListener([this] { OnUpgradeButtonClick(); });
    languageChange_ = engine::LocalizationManager::Get().OnLocalizeEvent.Subscribe(
        [this] { UpdateInformationTexts(); });
}

void UpgradeButtonController::Awake() {
    // The events are matched by text, so these names have to agree with those in the button's
    // animation.
    RegisterAnimationEvent("OnChangeParametersAnimation", [this] { OnChangeParametersAnimation(); });
    RegisterAnimationEvent("OnCompleteAnimation", [this] { OnCompleteAnimation(); });
}

void UpgradeButtonController::OnDestroy() {
    // Undoes the subscriptions made in Construct. Both handlers hold this, so they must not
    // outlive the button.
    if (!wired_) return;
    if (engine::Button* b = upgradeButton.get()) b->onClick.RemoveListener(click_);
    engine::LocalizationManager::Get().OnLocalizeEvent.Unsubscribe(languageChange_);
    wired_ = false;
}

std::shared_ptr<Characters::PlayerParametersProgressSaveState> UpgradeButtonController::LoadProgress() {
    using Characters::PlayerParametersProgressSaveState;
    std::shared_ptr<PlayerParametersProgressSaveState> progress;
    if (preferenceManager) progress = preferenceManager->LoadValue<PlayerParametersProgressSaveState>();
    // Never returns null: without a manager or a stored state, the caller gets a fresh default
    // one.
    return progress ? progress : std::make_shared<PlayerParametersProgressSaveState>();
}

void UpgradeButtonController::SaveProgress(
    const std::shared_ptr<Characters::PlayerParametersProgressSaveState>& progress) {
    if (preferenceManager) preferenceManager->SaveValue(progress);
}

// ---- status ---------------------------------------------------------------------------

bool UpgradeButtonController::IsEnoughCurrency() const {
    // An exact balance is enough: a cost of 300 can be paid with 300 but not with 299. Without a
    // currency service nothing is affordable.
    return currencyService &&
           currencyService->GetCurrencyValue(upgradeCurrencyType) >= static_cast<float>(CostValue());
}

bool UpgradeButtonController::IsTicketUpdate() const {
    return currencyService && currencyService->GetCurrencyValue(CurrencyType::Tickets) > 0;
}

bool UpgradeButtonController::IsClickable() const {
    return buttonStatus != UpgradeButtonStatus::NotEnoughMoney && isInteractible;
}

bool UpgradeButtonController::IsUpgradeFree() const {
    // Serves twice: it chooses the payment route on a click and tells the shared record whether
    // the upgrade was free.
    return buttonStatus == UpgradeButtonStatus::AdUpgrade ||
           buttonStatus == UpgradeButtonStatus::TicketUpgrade;
}

// The flag says which pair of statuses applies. In the free case a ticket goes before an ad;
// affordability is not looked at there, because the shared controller offers a free upgrade only
// when no button can be paid for.
void UpgradeButtonController::UpdateButtonInteractableStatus(bool isFreeUpdate) {
    if (!isFreeUpdate)
        buttonStatus =
            IsEnoughCurrency() ? UpgradeButtonStatus::MoneyUpgrade : UpgradeButtonStatus::NotEnoughMoney;
    else
        buttonStatus =
            IsTicketUpdate() ? UpgradeButtonStatus::TicketUpgrade : UpgradeButtonStatus::AdUpgrade;
    UpdateButtonVisualImmediately();
}

// ---- the look -------------------------------------------------------------------------

const UpgradeButtonController::ButtonVisualData* UpgradeButtonController::Visual() const {
    const ButtonVisualData* found = nullptr;
    // The loop runs to the end, so the last entry wins if a status is listed twice.
    for (const auto& [status, visual] : buttonStatuses)
        if (status == buttonStatus) found = &visual;
    return found;
}

void UpgradeButtonController::UpdateButtonVisualImmediately() {
    const ButtonVisualData* v = Visual();
    // Without a look for the status, the button keeps the one it has and the gap is logged.
    if (!v) {
        engine::Debug::LogError("Upgrade button " + gameObject()->name() + " has no look for status " +
                                std::string(engine::EnumName(buttonStatus)) + "!");
        return;
    }
    SetFontMaterial(parameterNameText.get(), v->parameterNameMaterial);
    if (engine::Image* image = buttonSpriteImage.get(); image && !v->buttonSprite.empty())
        image->SetSprite(v->buttonSprite);
    UpdateLevelText();
    const engine::Color& c = v->upgradeElementsColor;
    if (engine::Image* ring = ringImage.get()) {
        // The look supplies red, green and blue, and each image keeps its own transparency. The
        // straight lights borrow the ring's alpha, which is why they are coloured inside the
        // ring's check.
        ring->SetColor(WithAlpha(c, ring->color().a));
        if (engine::Image* straight = straightLightsImage.get())
            straight->SetColor(WithAlpha(c, ring->color().a));
    }
    if (engine::Image* light = lightImage.get()) light->SetColor(WithAlpha(c, light->color().a));
    for (const SkillIconData& icon : skillIconDatas)
        if (engine::Image* image = icon.skillIconImage.get())
            image->SetColor(WithAlpha(c, icon.baseAlpha));
    UpdateInformationTexts();
}

// Also runs on a language change, so it touches texts and the next value's font but no sprites or
// colours. At level 4 it shows the parameter's value for 4 beside the value for 5.
void UpgradeButtonController::UpdateInformationTexts() {
    UpdateLevelText();
    UpdateActionText();
    const int level = GetLevelProgress();
    if (engine::Text* now = progressParameterText.get())
        now->SetText(std::to_string(ParameterValue(level)));
    if (engine::Text* next = nextLevelProgressParameterText.get()) {
        next->SetText(std::to_string(ParameterValue(level + 1)));
        if (const ButtonVisualData* v = Visual())
            SetFontMaterial(next, v->nextLevelParametersTextMaterial);
    }
}

void UpgradeButtonController::UpdateActionText() {
    const ButtonVisualData* v = Visual();
    engine::Text* text = actionText.get();
    if (!v || !text) return;
    const std::string term = Translate(v->buttonStatusKey);
    // For the paid statuses the translation is a pattern that receives the cost: "Upgrade {0}"
    // with 300 gives "Upgrade 300". The free statuses use the translation unchanged.
    switch (buttonStatus) {
        case UpgradeButtonStatus::NotEnoughMoney:
        case UpgradeButtonStatus::MoneyUpgrade:
            text->SetText(Module::General::SafeStringFormat(term, CostValue()));
            break;
        case UpgradeButtonStatus::AdUpgrade:
        case UpgradeButtonStatus::TicketUpgrade:
            text->SetText(term);
            break;
        default:
            engine::Debug::Log(Module::General::SafeStringFormat(
                "Not found upgrade button type {0}", std::string(engine::EnumName(buttonStatus))));
    }
}

void UpgradeButtonController::UpdateLevelText() {
    if (engine::Text* text = levelProgressText.get())
        text->SetText(Module::General::SafeStringFormat(Translate(levelArrowLocKey), GetLevelProgress()));
}

// ---- the purchase ---------------------------------------------------------------------

void UpgradeButtonController::OnUpgradeButtonClick() {
    const UpgradeButtonParameterType type = upgradeButtonParameterButtonType();
    if (type == UpgradeButtonParameterType::None) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Can't upgrade type {0}!", std::string(engine::EnumName(type))));
        return;
    }
    if (!currencyService) return;
    auto* menu = canvasService ? canvasService->GetWindow<MainMenuCanvasWindow>() : nullptr;
    if (buttonStatus == UpgradeButtonStatus::NotEnoughMoney || !isInteractible) {
        // A click on a locked or unaffordable button ends here. With a cost of 500 and a balance
        // of 320 the popup opens for the missing 180; when nothing is missing, the button was
        // merely locked and the click is ignored.
        const float missing = static_cast<float>(CostValue()) -
                              currencyService->GetCurrencyValue(upgradeCurrencyType);
        if (missing <= 0) return;
        if (menu)
            if (auto* popups = menu->GetCanvasWindowElement<MainMenuPopupsWindowElement>())
                popups->OpenNotEnoughCoinsPopup(static_cast<int>(std::trunc(missing)));
        return;
    }
    auto* bar = menu ? menu->CurrencyCanvasWindowElement() : nullptr;
    if (IsUpgradeFree()) {
        // The ticket balance is read again instead of trusting the status, so a ticket gained
        // since the last refresh is spent in place of an ad, and a ticket status without tickets
        // leads to the ad.
        if (!IsTicketUpdate()) {
            if (!adsService) return;
            const std::string placement =
                adsPlacementsSettings ? adsPlacementsSettings->UpgradeButtonPlacementKey() : std::string();
            // The ad answers later, when the button may already be destroyed. The callback
            // therefore holds a reference it can test, not this.
            engine::Ref<UpgradeButtonController> self(this);
            adsService->TryShowAd(
                Services::Ads::AdType::Rewarded,
                [self](bool success) {
                    if (UpgradeButtonController* button = self.get()) button->OnUpgradeSuccess(success);
                },
                placement);
            return;
        }
        // The ticket is taken before the upgrade is granted, and the bar follows the new balance.
        currencyService->SubtractCurrencyValue({{CurrencyType::Tickets, 1.0f}});
        if (bar) bar->UpdateTicketsValueVisualImmediately(0);
        OnUpgradeSuccess(true);
        return;
    }
    // The status may be older than the balance, so the money is checked once more right before it
    // is taken.
    if (!IsEnoughCurrency()) return;
    currencyService->SubtractCurrencyValue(
        {{upgradeCurrencyType, static_cast<float>(CostValue())}});
    if (bar) bar->UpdateCoinsValueVisualImmediately(0);
    OnUpgradeSuccess(true);
}

void UpgradeButtonController::OnUpgradeSuccess(bool success) {
    // An ad that did not succeed ends here, with no level gained and the record of the last
    // payment unchanged.
    if (!success) return;
    if (statisticsService) {
        // Works on a copy, so the cleared win and lose streaks count only once they are handed
        // back with SetStatisticsData.
        StatisticsData data = statisticsService->StatisticsData();
        data.winStreak = 0;
        data.loseStreak = 0;
        statisticsService->SetStatisticsData(data);
    }
    // Locks every button before the animation starts, so a second click cannot buy again while it
    // plays.
    if (upgradeButtonsController) upgradeButtonsController->BlockButtonsInteractable();
    if (engine::Animator* animator = upgradeButtonAnimator.get()) animator->Play(boughtAnimationName);
    if (uiSoundsManager) uiSoundsManager->PlaySound(Audio::SoundType::BaseButtonSound, false);
    // The level is saved right away, not at the end of the animation, so the animation's first
    // event already computes with the new one.
    SaveLevelProgress(GetLevelProgress() + 1);
    if (upgradeButtonsController)
        upgradeButtonsController->SetLastSuccessUpgradeStatus(upgradeButtonParameterButtonType(),
                                                              IsUpgradeFree());
    UpdateAnalytics();
}

void UpgradeButtonController::OnChangeParametersAnimation() {
    // Recomputes all the buttons, not just this one: the balance and the record of the last
    // payment have both changed, which can move or end the free offer.
    if (upgradeButtonsController) upgradeButtonsController->UpdateButtonsStatus();
}

void UpgradeButtonController::OnCompleteAnimation() {
    if (!upgradeButtonsController) return;
    upgradeButtonsController->UpdateButtonsVisuals();
    // Lifts the lock set in OnUpgradeSuccess. If the animation never raised this event, the
    // buttons would stay locked until the menu unlocked them or was shown again.
    upgradeButtonsController->SetButtonsInteractable(true);
}

}  // namespace Brawnex::UI
