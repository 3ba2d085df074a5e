/*
 * Answers each question about the device by reading the operating system anew on every call, with
 * a fallback value when the source gives nothing. Two file helpers turn a missing or unreadable
 * file into an empty string, which the callers map to their fallback. The graphics facts are
 * instead stored state, shared by the last three methods under one mutex.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <string_view>
#include <thread>

namespace engine {

namespace {

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
    return line;
}

/// The value of `key` in a "key: value" or KEY="value" file, or empty.
std::string FileValue(const char* path, std::string_view key, char separator) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The key has to start the line. In "model name : X" the search for the separator begins
        // after the key, and trimming blanks and quotes leaves "X". The first line with both key
        // and separator decides, even if its value is blank.
        if (line.rfind(key, 0) != 0) continue;
        const size_t at = line.find(separator, key.size());
        if (at == std::string::npos) continue;
        std::string value = line.substr(at + 1);
        const size_t first = value.find_first_not_of(" \t\"");
        const size_t last = value.find_last_not_of(" \t\"");
        return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    }
    return {};
}

std::mutex& GraphicsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hold GraphicsMutex while using this reference.
GraphicsDeviceInfo& Graphics() {
    static GraphicsDeviceInfo info;
    return info;
}

}  // namespace

std::string SystemInfo::operatingSystem() {
    utsname u{};
    std::string text = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
    const std::string pretty = FileValue("/etc/os-release", "PRETTY_NAME", '=');
    if (!pretty.empty()) text += " (" + pretty + ")";
    return text;
}

std::string SystemInfo::deviceName() {
    char host[256] = {};
    // One byte less than the buffer, which starts zeroed, so a cut-off name still ends in a
    // terminator.
    return gethostname(host, sizeof(host) - 1) == 0 ? std::string(host) : "Unknown";
}

std::string SystemInfo::deviceType() {
    return "Desktop";
}

std::string SystemInfo::deviceModel() {
    const std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

std::string SystemInfo::processorType() {
    const std::string model = FileValue("/proc/cpuinfo", "model name", ':');
    return model.empty() ? "Unknown" : model;
}

int SystemInfo::processorCount() {
    // The standard library gives 0 when the count cannot be determined.
    return static_cast<int>(std::thread::hardware_concurrency());
}

int SystemInfo::systemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying, since the byte count can exceed 32 bits: 4194304 pages of 4096
    // bytes give 16384 MB.
    return static_cast<int>(static_cast<int64_t>(pages) * size / (1024 * 1024));
}

BatteryStatus SystemInfo::batteryStatus() {
    const std::string status = FirstLine("/sys/class/power_supply/BAT0/status");
    if (status == "Charging") return BatteryStatus::Charging;
    if (status == "Discharging") return BatteryStatus::Discharging;
    if (status == "Not charging") return BatteryStatus::NotCharging;
    if (status == "Full") return BatteryStatus::Full;
    // Also reached without a battery, when the line read is empty.
    return BatteryStatus::Unknown;
}

float SystemInfo::batteryLevel() {
    const std::string capacity = FirstLine("/sys/class/power_supply/BAT0/capacity");
    try {
        // A capacity of "87" gives 0.87; std::stof throws on text that is no number, which ends in
        // -1 like a missing file.
        return capacity.empty() ? -1.0f : std::stof(capacity) / 100.0f;
    } catch (...) {
        return -1.0f;
    }
}

GraphicsDeviceInfo SystemInfo::graphicsDevice() {
    std::lock_guard lock(GraphicsMutex());
    // The copy is made before the lock is released, so the caller's value is independent of later
    // reports.
    return Graphics();
}

void SystemInfo::SetGraphicsDevice(const GraphicsDeviceInfo& info) {
    std::lock_guard lock(GraphicsMutex());
    Graphics() = info;
    // Has to follow the assignment, which overwrites the flag with the caller's value.
    Graphics().available = true;
}

void SystemInfo::ResetGraphicsDevice() {
    std::lock_guard lock(GraphicsMutex());
    Graphics() = GraphicsDeviceInfo{};
}

}  // namespace engine
