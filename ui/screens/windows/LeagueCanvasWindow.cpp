/*
 * Plays the new-league animation state and reports league progression to analytics, and passes
 * scroll, close and button requests on to the window's elements. A flag armed through the header
 * defers the presentation to the next Show, which consumes it and then sends the events. The
 * injected services are optional, so the reporting checks them first and sends nothing if one is
 * absent.
 */
#include "ui/screens/windows/LeagueCanvasWindow.h"

#include "analytics/contracts/GameAnalyticsProgressionAnalyticsController.h"
#include "ui/screens/league/LeagueSliderControlCanvasElement.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"

namespace Brawnex::UI {

using League::LeagueType;

void LeagueCanvasWindow::Construct(
    engine::Optional<Services::Analytics::IAnalyticsService> analytics,
    engine::Optional<Currency::ICurrencyService> currency, engine::Optional<LeagueProgress> progress) {
    analyticsService = analytics.Get();
    currencyService = currency.Get();
    leagueProgressData = progress.Get();
}

void LeagueCanvasWindow::Show(bool immediately, Callback callback) {
    // The base show goes first, so the new-league state is the later request on the animator.
    AnimatedCanvasWindow::Show(immediately, std::move(callback));
    if (!shouldNewLeagueWindowAnimationPlay) return;
    PlayNewLeagueState();
    shouldNewLeagueWindowAnimationPlay = false;
    SendEventAnalytics();
}

void LeagueCanvasWindow::PlayOpenNewLeagueAnimation() {
    PlayNewLeagueState();
    // Clearing the flag also cancels a presentation still waiting for the next Show, so it does
    // not play twice.
    shouldNewLeagueWindowAnimationPlay = false;
}

void LeagueCanvasWindow::PlayNewLeagueState() {
    if (engine::Animator* a = animator.get()) a->Play(newLeagueAppearAnimationName);
}

void LeagueCanvasWindow::SetParameterOtherRewardExist(bool value) {
    if (engine::Animator* a = animator.get()) a->SetBool(isOtherRewardExistParameterName, value);
}

void LeagueCanvasWindow::SetParameterLocationRewardExist(bool value) {
    if (engine::Animator* a = animator.get()) a->SetBool(isLocationRewardExistParameterName, value);
}

bool LeagueCanvasWindow::IsScrollEffect() const {
    auto* map = GetCanvasWindowElement<LeagueSliderControlCanvasElement>();
    return map && map->IsScrollEffect();
}

void LeagueCanvasWindow::SetIsScrollEffect(bool value) {
    if (auto* map = GetCanvasWindowElement<LeagueSliderControlCanvasElement>())
        map->SetIsScrollEffect(value);
}

void LeagueCanvasWindow::SendEventAnalytics() {
    if (!analyticsService || !currencyService || !leagueProgressData) return;
    using Services::Analytics::GAProgressionStatus;
    auto* progression = analyticsService->GetAnalyticsController<
        Services::Analytics::GameAnalyticsProgressionAnalyticsController>();
    if (!progression) return;
    const LeagueType::Type league = leagueProgressData->GetLeagueTypeByCups(
        currencyService->GetCurrencyValue(Currency::CurrencyType::Cups));
    // A call in a league n reports Complete for n and Start for n + 1. Wooden also gets its own
    // Start first, so there the events are Start Wooden, Complete Wooden, Start of the next.
    if (league == LeagueType::Type::Wooden)
        progression->SendEventOpenLeague(LeagueType::Type::Wooden, GAProgressionStatus::Start);
    progression->SendEventOpenLeague(league, GAProgressionStatus::Complete);
    progression->SendEventOpenLeague(static_cast<LeagueType::Type>(static_cast<int>(league) + 1),
                                     GAProgressionStatus::Start);
}

std::function<void()> LeagueCanvasWindow::GetLeagueWindowCloseAction() {
    auto* map = GetCanvasWindowElement<LeagueSliderControlCanvasElement>();
    // Without the slider element the function is empty, so callers must test it before calling.
    return map ? map->GetLeagueWindowCloseAction() : std::function<void()>{};
}

void LeagueCanvasWindow::SetButtonsInteractableStatuses(bool interactable) {
    // Stored before the lookup, so the getter answers even when the window has no currency bar.
    currencyButtonsInteractable = interactable;
    if (auto* bar = GetCanvasWindowElement<CurrencyCanvasWindowElement>())
        bar->SetButtonsInteractableStatuses(interactable);
}

}  // namespace Brawnex::UI
