/*
 * A worker thread sleeps until a refresh is requested, asks the servers with the mutex released,
 * then publishes the result under it. Readers take the last published time and add the
 * steady-clock time since it arrived, so they never wait for the network. One condition variable
 * serves the worker, the destructor and WaitForRounds alike, which is why each change wakes all
 * waiters.
 */
#include "services/time/NtpTimeValidator.h"

#include "engine/log/Debug.h"
#include "engine/platform/SntpClient.h"
#include "services/time/RealtimeTimer.h"

namespace Brawnex::Services {

using engine::DateTime;

NtpTimeValidator::NtpTimeValidator(std::vector<std::string> ntpServers)
    : NtpTimeValidator(Settings{std::move(ntpServers)}) {}

NtpTimeValidator::NtpTimeValidator(Settings s) : settings(std::move(s)) {
    if (settings.ntpServers.empty()) settings.ntpServers.push_back(DEFAULT_NTP_SERVER);
    // Started after the server list is final, because the worker reads settings without the lock.
    // The first round needs no Refresh, as refreshRequested starts out true.
    worker = std::thread([this] { Run(); });
}

NtpTimeValidator::~NtpTimeValidator() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

bool NtpTimeValidator::IsValidationAvailable() const {
    std::lock_guard lock(mutex);
    return isValidationAvailable;
}

DateTime NtpTimeValidator::ValidDateTimeNow() const {
    bool stale = false;
    DateTime now = RealtimeTimer::ValidationFailedDateTime;
    {
        std::lock_guard lock(mutex);
        // Before the first round ends there is no age to judge, and a running round will bring a
        // new time anyway.
        stale = roundsFinished > 0 && !running &&
                std::chrono::duration<double>(Clock::now() - lastRoundEnd).count() >
                    settings.refreshIntervalSeconds;
        if (isValidationAvailable) {
            const double since =
                std::chrono::duration<double>(Clock::now() - serverTimeReceivedAt).count();
            // A server time of 12:00:00 received 90 seconds ago reads as 12:01:30.
            now = serverTime + engine::TimeSpan::FromSeconds(since);
        }
    }
    // Called after the lock is released, since Refresh takes the same non-recursive mutex.
    if (stale) Refresh();
    return now;
}

void NtpTimeValidator::Refresh() const {
    {
        std::lock_guard lock(mutex);
        if (running) return;
        refreshRequested = true;
    }
    changed.notify_all();
}

bool NtpTimeValidator::WaitForRounds(int rounds, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [&] { return roundsFinished >= rounds; });
}

void NtpTimeValidator::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return stopping || refreshRequested; });
        if (stopping) return;
        refreshRequested = false;
        running = true;
        // Held during the queries, the lock would block every reader, and the stop check in
        // AskServers would deadlock on it.
        lock.unlock();

        DateTime time;
        Clock::time_point receivedAt;
        const bool ok = AskServers(time, receivedAt);

        lock.lock();
        running = false;
        // A failed round withdraws the earlier time as well: serverTime keeps its value but is no
        // longer read.
        isValidationAvailable = ok;
        if (ok) {
            serverTime = time;
            serverTimeReceivedAt = receivedAt;
        }
        lastRoundEnd = Clock::now();
        ++roundsFinished;
        changed.notify_all();
    }
}

bool NtpTimeValidator::AskServers(DateTime& latest, Clock::time_point& latestAt) {
    const Clock::time_point roundEnd =
        Clock::now() + std::chrono::milliseconds(settings.roundBudgetMs);
    const auto stop = [this] {
        std::lock_guard lock(mutex);
        return stopping;
    };
    bool any = false;
    for (const std::string& host : settings.ntpServers) {
        // With the default 3000 ms per query and 5000 ms per round, a second server asked after a
        // full timeout gets about 2000 ms.
        const Clock::time_point deadline =
            std::min(roundEnd, Clock::now() + std::chrono::milliseconds(settings.queryTimeoutMs));
        DateTime time;
        std::string error;
        if (!engine::SntpClient::Query(host, settings.port, deadline, stop, time, error)) {
            engine::Debug::LogWarning("NtpTimeValidator: " + error);
            if (stop() || Clock::now() >= roundEnd) break;
            continue;
        }
        const Clock::time_point at = Clock::now();
        // Compare the answers at one instant: the earlier one carried to now.
        const DateTime latestNow =
            latest +
            engine::TimeSpan::FromSeconds(std::chrono::duration<double>(at - latestAt).count());
        // If one server said 12:00:00 and another says 12:00:01 two seconds later, the first now
        // stands at 12:00:02 and is kept.
        if (!any || time > latestNow) {
            latest = time;
            latestAt = at;
        }
        any = true;
    }
    return any;
}

}  // namespace Brawnex::Services
