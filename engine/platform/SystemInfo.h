#pragma once
// Facts about the device, read from the operating system (uname, /proc,
// sysconf, /sys) when first asked, and about the graphics device, which the
// windowed front end reports once its OpenGL context exists. Headless the
// graphics facts are those of a null device ("Null Device", sizes 0, no
// features). Nothing here fails: an unreadable fact is "Unknown" or 0.

#include <cstdint>
#include <string>

namespace engine {

enum class BatteryStatus : int { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

/// The graphics device and what it can do.
struct GraphicsDeviceInfo {
    std::string name = "Null Device";
    std::string vendor;
    std::string version = "NULL 1.0 [1.0]";
    int memoryMb = 0;
    int maxTextureSize = 0;
    int shaderLevel = 0;
    int renderTargetCount = 0;
    int maxSamples = 0;
    bool available = false;  // a real context reported
};

class SystemInfo {
public:
    static std::string operatingSystem();   // "Linux 6.1.0 (Debian GNU/Linux 12)"
    static std::string deviceName();        // the host name (personal)
    static std::string deviceType();        // "Desktop"
    static std::string deviceModel();       // the board's product name, or "PC"
    static std::string processorType();     // /proc/cpuinfo's model name
    static int processorCount();
    static int systemMemorySize();          // MB
    static BatteryStatus batteryStatus();
    static float batteryLevel();            // 0..1, -1 unknown
    static bool supportsLocationService() { return false; }
    static bool supportsAccelerometer() { return false; }
    static bool supportsGyroscope() { return false; }
    static bool supportsVibration() { return false; }
    static bool supportsAudio() { return true; }
    static bool supportsGpuRecorders() { return false; }

    static GraphicsDeviceInfo graphicsDevice();
    /// Set by the front end when its context is made; ResetGraphicsDevice goes
    /// back to the null device.
    static void SetGraphicsDevice(const GraphicsDeviceInfo& info);
    static void ResetGraphicsDevice();
};

}  // namespace engine
