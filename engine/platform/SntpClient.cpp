#include "engine/platform/SntpClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace engine {
namespace {

using Clock = SntpClient::Clock;
using Packet = std::array<uint8_t, SntpClient::kPacketSize>;

// How often a blocked wait looks at the stop request.
constexpr std::chrono::milliseconds kSlice{50};
// Seconds from 1900-01-01 (the NTP epoch) to 1970-01-01.
constexpr int64_t kNtpToUnixSeconds = 2'208'988'800;

bool StopOrLate(Clock::time_point deadline, const std::function<bool()>& stop) {
    return Clock::now() >= deadline || (stop && stop());
}

uint32_t ReadBigEndian(const Packet& p, size_t at) {
    return (uint32_t{p[at]} << 24) | (uint32_t{p[at + 1]} << 16) | (uint32_t{p[at + 2]} << 8) |
           uint32_t{p[at + 3]};
}

/// A name lookup on a helper thread of its own, so that a resolver that hangs
/// cannot hold the caller past its deadline: the caller stops waiting and the
/// helper frees the shared state when the lookup finally returns.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool found = false;
    sockaddr_in address{};
};

bool Resolve(const std::string& host, uint16_t port, Clock::time_point deadline,
             const std::function<bool()>& stop, sockaddr_in& out, std::string& error) {
    out = {};
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    if (inet_pton(AF_INET, host.c_str(), &out.sin_addr) == 1) return true;

    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host] {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* result = nullptr;
        const bool ok = getaddrinfo(host.c_str(), nullptr, &hints, &result) == 0 && result;
        std::lock_guard lock(lookup->mutex);
        if (ok) {
            // The first address, as the query takes it.
            std::memcpy(&lookup->address, result->ai_addr, sizeof(sockaddr_in));
            lookup->found = true;
        }
        if (result) freeaddrinfo(result);
        lookup->finished = true;
        lookup->done.notify_all();
    }).detach();

    std::unique_lock lock(lookup->mutex);
    while (!lookup->finished) {
        if (StopOrLate(deadline, stop)) {
            error = "the name " + host + " was not resolved in time";
            return false;
        }
        lookup->done.wait_for(lock, kSlice);
    }
    if (!lookup->found) {
        error = "the name " + host + " could not be resolved";
        return false;
    }
    out.sin_addr = lookup->address.sin_addr;
    return true;
}

/// Closes the socket on every path.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

DateTime SntpClient::FromNtpTimestamp(uint32_t seconds, uint32_t fraction) {
    int64_t whole = seconds;
    if ((seconds & 0x8000'0000u) == 0) whole += int64_t{1} << 32;  // era 1
    const int64_t milliseconds =
        whole * 1000 + static_cast<int64_t>((uint64_t{fraction} * 1000) >> 32);
    return DateTime::FromUnixMilliseconds(milliseconds - kNtpToUnixSeconds * 1000);
}

bool SntpClient::Query(const std::string& host, uint16_t port, Clock::time_point deadline,
                       const std::function<bool()>& stopRequested, DateTime& out,
                       std::string& error) {
    sockaddr_in address{};
    if (!Resolve(host, port, deadline, stopRequested, address, error)) return false;

    Socket socket;
    socket.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket.fd < 0) {
        error = std::string("no socket: ") + std::strerror(errno);
        return false;
    }
    // Connected: the kernel drops datagrams from any other address.
    if (connect(socket.fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        error = std::string("cannot reach ") + host + ": " + std::strerror(errno);
        return false;
    }

    Packet request{};
    request[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
    // A random transmit timestamp the server must echo as the originate time.
    std::random_device random;
    for (size_t i = 40; i < kPacketSize; ++i) request[i] = static_cast<uint8_t>(random());
    if (send(socket.fd, request.data(), request.size(), 0) !=
        static_cast<ssize_t>(request.size())) {
        error = std::string("cannot send to ") + host + ": " + std::strerror(errno);
        return false;
    }

    while (!StopOrLate(deadline, stopRequested)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiting{socket.fd, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(std::min(left, kSlice).count()) + 1);
        if (ready <= 0) continue;

        Packet reply{};
        const ssize_t got = recv(socket.fd, reply.data(), reply.size(), 0);
        if (got < static_cast<ssize_t>(kPacketSize)) continue;  // refused, short or empty
        const int leap = reply[0] >> 6;
        const int mode = reply[0] & 0x7;
        const int stratum = reply[1];
        const bool echoes = std::memcmp(reply.data() + 24, request.data() + 40, 8) == 0;
        const uint32_t seconds = ReadBigEndian(reply, 40);
        const uint32_t fraction = ReadBigEndian(reply, 44);
        if (mode != 4 || leap == 3 || stratum < 1 || stratum > 15 || !echoes ||
            (seconds == 0 && fraction == 0))
            continue;  // not an answer to this request
        out = FromNtpTimestamp(seconds, fraction);
        return true;
    }
    error = "no valid reply from " + host + " in time";
    return false;
}

}  // namespace engine
