/*
 * Turns store data and the roulette timer into what a free-roulette view displays. Update sets the
 * counts and decides which panels are on, while UpdateTimerText only writes the countdown and
 * relies on the timer panel's state that Update left behind. The view's pointers are checked
 * before use, so a view can leave out the parts it lacks.
 */
#include "ui/screens/store/FreeRoulettePanels.h"

#include <cmath>
#include <cstdio>

#include "services/economy/StoreData.h"
#include "services/time/RealtimeTimer.h"

namespace Brawnex::UI {

std::string FormatRouletteTimer(engine::TimeSpan span) {
    // The components of a span truncate toward zero, and the format prints
    // their magnitudes.
    const long long whole = static_cast<long long>(std::fabs(span.TotalSeconds()));
    char text[16];
    // Each field is reduced to at most two digits, so the text takes 8 characters and fits the
    // buffer. A span of 90061 seconds (1 day, 1 hour, 1 minute, 1 second) gives 25 % 24 = 1, 1501
    // % 60 = 1 and 1, printed as 01:01:01.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600 % 24, whole / 60 % 60,
                  whole % 60);
    return text;
}

std::string RouletteTimerText(const Services::RealtimeTimer& timer) {
    return FormatRouletteTimer(timer.FinishTime() - engine::DateTime::UtcNow());
}

namespace {
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
std::string Count(int32_t value, int32_t max) {
    return std::to_string(value) + "/" + std::to_string(max);
}
}  // namespace

void FreeRoulettePanels::Update(const StoreData& storeData, bool timerActive) const {
    if (countFreeRouletteText)
        countFreeRouletteText->SetText(Count(storeData.FreeSpinCount(), storeData.FreeSpinCountMax()));
    if (countAdRouletteText)
        countAdRouletteText->SetText(Count(storeData.AdsSpinCount(), storeData.AdsSpinCountMax()));
    SetActive(timerPanel, timerActive);
    // Exactly one of the three panels ends up on. With 0 free and 2 ad spins, free is false and ad
    // is true; with 1 free and 2 ad spins the ad panel stays off until the free spin is used.
    const bool free = storeData.FreeSpinCount() >= 1;
    const bool ad = !free && storeData.AdsSpinCount() >= 1;
    SetActive(freeRoulettePanel, free);
    SetActive(adRoulettePanel, ad);
    SetActive(endTryPanelMessage, !free && !ad);
}

void FreeRoulettePanels::UpdateTimerText(const Services::RealtimeTimer* timer) const {
    if (!timer || !timerText || !timerPanel || !timerPanel->activeSelf()) return;
    timerText->SetText(RouletteTimerText(*timer));
}

}  // namespace Brawnex::UI
