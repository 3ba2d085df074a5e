#pragma once
// What the free roulette's store button and popup show alike: the free and
// ad spin counts ("1/1"), the panel of the spin that comes next (free
// first, then ad, else the no-spins message), the timer panel while the
// roulette timer runs, and the countdown text "hh:mm:ss" that the main
// menu's roulette button shows too.

#include <string>

#include "engine/calendar/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Brawnex {
class StoreData;
}
namespace Brawnex::Services {
class RealtimeTimer;
}

namespace Brawnex::UI {

/// The hours within the day, minutes and seconds of `span`, two digits each
/// and without a sign: whole days and the sign are dropped.
std::string FormatRouletteTimer(engine::TimeSpan span);

/// The roulette timer's finish minus the current UTC time, formatted.
std::string RouletteTimerText(const Services::RealtimeTimer& timer);

/// The panels of one free-roulette view; any of them may be missing.
struct FreeRoulettePanels {
    engine::GameObject* timerPanel = nullptr;
    engine::Text* timerText = nullptr;
    engine::GameObject* freeRoulettePanel = nullptr;
    engine::Text* countFreeRouletteText = nullptr;
    engine::GameObject* adRoulettePanel = nullptr;
    engine::Text* countAdRouletteText = nullptr;
    engine::GameObject* endTryPanelMessage = nullptr;

    /// The counts, the next spin's panel, and the timer panel on while
    /// `timerActive`.
    void Update(const StoreData& storeData, bool timerActive) const;
    /// The countdown, while the timer panel shows.
    void UpdateTimerText(const Services::RealtimeTimer* timer) const;
};

}  // namespace Brawnex::UI
