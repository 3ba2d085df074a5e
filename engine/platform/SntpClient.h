#pragma once
// One SNTP (RFC 4330) client exchange over UDP/IPv4: the server's transmit
// time, or false. Blocking, so never call it on the main thread; it returns
// by `deadline` (name resolution included) and soon after `stopRequested`
// turns true (checked every few tens of milliseconds).
//
// The request carries a random transmit timestamp and a reply is taken only
// from the connected server address, as a server-mode packet that echoes that
// timestamp, is synchronised (leap indicator not 3, stratum 1 to 15) and has a
// transmit time. Thread-safe: every call is independent.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/calendar/DateTime.h"

namespace engine {

class SntpClient {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr uint16_t kDefaultPort = 123;
    static constexpr size_t kPacketSize = 48;

    /// Asks `host` (a name or a dotted IPv4 address) once. On success `out` is
    /// the server's transmit time in UTC; on failure `error` says why.
    static bool Query(const std::string& host, uint16_t port, Clock::time_point deadline,
                      const std::function<bool()>& stopRequested, DateTime& out,
                      std::string& error);

    /// The UTC moment of an NTP timestamp (seconds and fraction since
    /// 1900-01-01), with the era rule of RFC 4330: seconds below 2^31 are read
    /// as after 2036-02-07.
    static DateTime FromNtpTimestamp(uint32_t seconds, uint32_t fraction);
};

}  // namespace engine
