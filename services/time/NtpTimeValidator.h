#pragma once
// A clock validator that asks network time servers (SNTP). Nothing in the game
// makes one: every timer uses the device clock (SimpleTimeValidator).
//
// It is advisory and never blocks its caller: the servers are asked on the
// validator's own thread, one round at construction and another whenever a
// read finds the last round older than `refreshIntervalSeconds`. A round asks
// every server in list order, each for at most `queryTimeoutMs` and all of
// them within `roundBudgetMs`, and keeps the latest time received.
// ValidDateTimeNow is that time carried forward on the steady clock, or
// RealtimeTimer::ValidationFailedDateTime until a round has succeeded and
// after a round in which every server failed (the timers then skip the check).
// Thread-safe.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/time/ITimeValidator.h"

namespace Brawnex::Services {

class NtpTimeValidator final : public ITimeValidator {
public:
    /// The public server asked when no list is given.
    static constexpr const char* DEFAULT_NTP_SERVER = "pool.ntp.org";

    struct Settings {
        /// The host names (or IPv4 addresses) to ask; empty means DEFAULT_NTP_SERVER.
        std::vector<std::string> ntpServers;
        uint16_t port = 123;
        /// One server's answer time, milliseconds.
        int queryTimeoutMs = 3000;
        /// One round over every server, milliseconds.
        int roundBudgetMs = 5000;
        /// Age of the last round, seconds, after which a read asks again.
        double refreshIntervalSeconds = 600;
    };

    explicit NtpTimeValidator(std::vector<std::string> ntpServers = {});
    explicit NtpTimeValidator(Settings settings);
    /// Stops the round in progress (within a few tens of milliseconds) and joins.
    ~NtpTimeValidator() override;
    NtpTimeValidator(const NtpTimeValidator&) = delete;
    NtpTimeValidator& operator=(const NtpTimeValidator&) = delete;

    /// The result of the last round.
    bool IsValidationAvailable() const override;
    /// Never blocks; may ask for a new round in the background.
    engine::DateTime ValidDateTimeNow() const override;

    /// Asks for a new round unless one is under way.
    void Refresh() const;
    /// Blocks until `rounds` rounds have finished or `timeout` has passed;
    /// whether they have. For callers off the main thread and for tests.
    bool WaitForRounds(int rounds, std::chrono::milliseconds timeout) const;

    const std::vector<std::string>& NtpServers() const { return settings.ntpServers; }

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    /// One round; the latest time received, or false.
    bool AskServers(engine::DateTime& time, Clock::time_point& receivedAt);

    Settings settings;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    mutable bool refreshRequested = true;
    bool running = false;
    bool stopping = false;
    bool isValidationAvailable = false;
    int roundsFinished = 0;
    Clock::time_point lastRoundEnd{};
    engine::DateTime serverTime;
    Clock::time_point serverTimeReceivedAt{};

    /// Last: started once everything above exists.
    std::thread worker;
};

}  // namespace Brawnex::Services
