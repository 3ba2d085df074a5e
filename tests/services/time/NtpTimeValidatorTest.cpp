// The network-time validator against time servers on the loopback interface:
// answers carried forward, replies that do not answer the request, the round's
// time budget, several servers, and a timer checked against it.

#include "services/time/NtpTimeValidator.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/platform/SntpClient.h"
#include "services/time/RealtimeTimer.h"
#include "tests/support/services/SaveFixture.h"

namespace Brawnex::Services {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// NTP counts seconds from 1900 and Unix from 1970: 70 years with 17 leap days are 25,567 days of
// 86,400 s.
constexpr int64_t kNtpToUnixSeconds = 2'208'988'800;

/// A time server on a loopback address that answers each request as its mode
/// says. Port 0 takes a free one.
class LocalTimeServer {
public:
    // Silent counts the request but sends nothing. The other failing modes each spoil one field of
    // an otherwise good reply, so a rejection can be put down to that field.
    enum class Mode { Answer, WrongOrigin, KissOfDeath, ClientMode, Silent };

    // The socket is bound before the thread starts, so port() is final once the constructor
    // returns, and a request sent before Serve first polls waits in the socket's queue.
    LocalTimeServer(Mode mode, DateTime time, const char* host = "127.0.0.1", uint16_t port = 0)
        : mode_(mode), time_(time) {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, host, &address.sin_addr);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        socklen_t length = sizeof(address);
        // With port 0 the system picks the port during bind, so the real number has to be read
        // back for port() to hand to the validator.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters: the thread is joined before the descriptor is closed, or Serve could poll
    // a closed or reused one. The join takes about one 20 ms poll at most.
    ~LocalTimeServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }

    uint16_t port() const { return port_; }
    int requests() const { return requests_; }
    std::array<uint8_t, 48> lastRequest() const {
        std::lock_guard lock(mutex_);
        return lastRequest_;
    }

private:
    // Network byte order, highest byte first: for v = 0x01020304 the shifts are 24, 16, 8 and 0,
    // which store 01 02 03 04 from `at` on.
    static void PutBigEndian(std::array<uint8_t, 48>& p, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) p[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }

    void Serve() {
        while (!stop_) {
            pollfd waiting{fd_, POLLIN, 0};
            // The short timeout lets the loop look at stop_ again even when no request comes.
            if (poll(&waiting, 1, 20) <= 0) continue;
            std::array<uint8_t, 48> request{};
            sockaddr_in from{};
            socklen_t length = sizeof(from);
            if (recvfrom(fd_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from),
                         &length) != 48)
                continue;
            {
                // The request is stored before the counter rises, so a test that has seen
                // requests() reach 1 also finds its bytes in lastRequest().
                std::lock_guard lock(mutex_);
                lastRequest_ = request;
            }
            ++requests_;
            if (mode_ == Mode::Silent) continue;

            std::array<uint8_t, 48> reply{};
            reply[0] = mode_ == Mode::ClientMode ? 0x1B : 0x1C;  // version 3, mode 3 or 4
            // Stratum 0 marks a kiss-of-death reply, which carries no usable time; 2 is an
            // ordinary secondary server.
            reply[1] = mode_ == Mode::KissOfDeath ? 0 : 2;
            std::memcpy(reply.data() + 24, request.data() + 40, 8);  // originate = their transmit
            if (mode_ == Mode::WrongOrigin) reply[24] ^= 0xFF;
            // The transmit time is split into whole seconds and a 32-bit binary fraction. For
            // kServerTime the seconds are 1,893,499,200 + 2,208,988,800 = 4,102,488,000, which
            // still fits 32 bits, and 500 ms becomes (500 << 32) / 1000 = 0x80000000.
            const int64_t ms = time_.ToUnixMilliseconds() + kNtpToUnixSeconds * 1000;
            PutBigEndian(reply, 40, static_cast<uint32_t>(ms / 1000));
            PutBigEndian(reply, 44, static_cast<uint32_t>(((ms % 1000) << 32) / 1000));
            sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    Mode mode_;
    DateTime time_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::array<uint8_t, 48> lastRequest_{};
    std::thread thread_;
};

// The half second makes the fraction field of the reply matter too.
const DateTime kServerTime = DateTime::FromParts(2030, 1, 1, 12, 0, 0, 500);

NtpTimeValidator::Settings Local(uint16_t port, int queryTimeoutMs = 3000,
                                 int roundBudgetMs = 5000) {
    NtpTimeValidator::Settings settings;
    settings.ntpServers = {"127.0.0.1"};
    settings.port = port;
    settings.queryTimeoutMs = queryTimeoutMs;
    settings.roundBudgetMs = roundBudgetMs;
    return settings;
}

TEST(ServicesNtpTimeValidator, TheServersTimeIsCarriedForwardOnTheSteadyClock) {
    LocalTimeServer server(LocalTimeServer::Mode::Answer, kServerTime);
    NtpTimeValidator validator(Local(server.port()));
    ASSERT_TRUE(validator.WaitForRounds(1, 5s));
    EXPECT_TRUE(validator.IsValidationAvailable());
    const DateTime now = validator.ValidDateTimeNow();
    // The server repeats the same fixed time in its replies, so any advance past kServerTime comes
    // from the validator's own clock. The upper bound matches the longest wait allowed above.
    EXPECT_GE(now, kServerTime);
    EXPECT_LT(now, kServerTime + TimeSpan::FromSeconds(5));
    EXPECT_GE(validator.ValidDateTimeNow(), now);

    // A client request: leap 0, version 3, mode 3, nothing else but its
    // transmit timestamp.
    const auto request = server.lastRequest();
    EXPECT_EQ(request[0], 0x1B);
    // Bytes 40 to 47 hold the transmit timestamp, so the check stops at 39.
    for (size_t i = 1; i < 40; ++i) EXPECT_EQ(request[i], 0) << "byte " << i;
}

TEST(ServicesNtpTimeValidator, RepliesThatDoNotAnswerTheRequestFailWithinTheBudget) {
    for (auto mode : {LocalTimeServer::Mode::WrongOrigin, LocalTimeServer::Mode::KissOfDeath,
                      LocalTimeServer::Mode::ClientMode, LocalTimeServer::Mode::Silent}) {
        SCOPED_TRACE(static_cast<int>(mode));
        LocalTimeServer server(mode, kServerTime);
        const auto started = SteadyClock::now();
        // The 300 ms budget is far below the 3000 ms query timeout, so the two limits can be told
        // apart by the time taken.
        NtpTimeValidator validator(Local(server.port(), 3000, 300));
        ASSERT_TRUE(validator.WaitForRounds(1, 5s));
        // The budget, not the 3 s per server, ended the round.
        EXPECT_LT(SteadyClock::now() - started, 2s);
        // Shows that the round failed on what the server did, not because no request reached it.
        EXPECT_GE(server.requests(), 1);
        EXPECT_FALSE(validator.IsValidationAvailable());
        EXPECT_EQ(validator.ValidDateTimeNow(), RealtimeTimer::ValidationFailedDateTime);
    }
}

TEST(ServicesNtpTimeValidator, EveryServerIsAskedInTurnAndTheLatestTimeWins) {
    // One port on three loopback addresses.
    LocalTimeServer silent(LocalTimeServer::Mode::Silent, kServerTime, "127.0.0.2");
    // Settings holds one port for all servers, so the first server takes a free port and the
    // others bind the same number on their own addresses. The later time is asked before the
    // earlier one, so a validator that kept the last answer would fail.
    LocalTimeServer late(LocalTimeServer::Mode::Answer, kServerTime + TimeSpan::FromMinutes(1),
                         "127.0.0.3", silent.port());
    LocalTimeServer early(LocalTimeServer::Mode::Answer, kServerTime, "127.0.0.4", silent.port());
    // The silent server and the unresolvable name may use up 200 ms each, which leaves most of the
    // 3000 ms budget for the two that answer.
    NtpTimeValidator::Settings settings = Local(silent.port(), 200, 3000);
    // A name that cannot be resolved costs at most its own query time.
    settings.ntpServers = {"127.0.0.2", "no-such-host.invalid", "127.0.0.3", "127.0.0.4"};
    NtpTimeValidator validator(settings);
    ASSERT_TRUE(validator.WaitForRounds(1, 5s));
    EXPECT_EQ(silent.requests(), 1);
    EXPECT_EQ(late.requests(), 1);
    EXPECT_EQ(early.requests(), 1);
    EXPECT_TRUE(validator.IsValidationAvailable());
    // 12:01:00.5 has to survive the 12:00:00.5 that the last server sends afterwards.
    EXPECT_GE(validator.ValidDateTimeNow(), kServerTime + TimeSpan::FromMinutes(1));
}

TEST(ServicesNtpTimeValidator, DestroyingItDuringAQueryDoesNotWaitForTheTimeout) {
    LocalTimeServer server(LocalTimeServer::Mode::Silent, kServerTime);
    const auto started = SteadyClock::now();
    {
        NtpTimeValidator validator(Local(server.port(), 3000, 5000));
        // Waiting for the request makes sure the validator is destroyed in mid-query. If none
        // arrives, the loop gives up after 2 s and the final check fails as well.
        while (server.requests() == 0 && SteadyClock::now() - started < 2s)
            std::this_thread::sleep_for(5ms);
    }
    EXPECT_LT(SteadyClock::now() - started, 2s);
}

// Seconds with the top bit set count from 1900: 3,913,056,000 - 2,208,988,800 = 1,704,067,200, the
// Unix time of 2024-01-01. With the bit clear, 2^32 s are added first.
TEST(ServicesNtpTimeValidator, NtpTimestampsFollowTheEraRule) {
    // 2024-01-01T00:00:00Z, and half a second.
    EXPECT_EQ(engine::SntpClient::FromNtpTimestamp(3'913'056'000u, 0x8000'0000u),
              DateTime::FromParts(2024, 1, 1, 0, 0, 0, 500));
    // Seconds with the top bit clear are the era after 2036-02-07T06:28:16Z.
    EXPECT_EQ(engine::SntpClient::FromNtpTimestamp(0, 0),
              DateTime::FromParts(2036, 2, 7, 6, 28, 16));
    EXPECT_EQ(engine::SntpClient::FromNtpTimestamp(60, 0),
              DateTime::FromParts(2036, 2, 7, 6, 29, 16));
}

class ServicesNtpTimer : public test::SaveFixture {
protected:
    // The test clock is set through a static function, so it would stay in force for later tests
    // if it were not reset here.
    ~ServicesNtpTimer() override { DateTime::ResetClock(); }
};

TEST_F(ServicesNtpTimer, ADeviceClockTenMinutesAheadOfTheTimeServerIsCorrected) {
    LocalTimeServer server(LocalTimeServer::Mode::Answer, kServerTime);
    auto validator = std::make_shared<NtpTimeValidator>(Local(server.port()));
    ASSERT_TRUE(validator->WaitForRounds(1, 5s));
    const DateTime device = kServerTime + TimeSpan::FromMinutes(10);
    // The device clock is replaced after the round and then stands still. The validator runs on
    // the steady clock, so it keeps the server's time and the two differ by ten minutes.
    DateTime::SetClockForTests([device] { return device; });

    auto* service = engine::GameObject::Create("RealtimeService")->AddComponent<RealtimeService>();
    RealtimeTimer timer(service, "ntp_timer", validator);
    timer.Start(3600);
    EXPECT_TRUE(LoggedError("Time Validation violated!"));
    // The offset is device time minus valid time, 600 s less the moments since the answer, hence
    // the tolerance. The finish was set from the device clock, so the time left is 3600 + 600 s =
    // 70 minutes.
    EXPECT_NEAR(timer.OffsetSeconds(), 600, 5);
    EXPECT_NEAR(timer.TimeLeft().TotalMinutes(), 70, 0.1);
}

}  // namespace
}  // namespace Brawnex::Services
