#pragma once
// Application: product information and the application life cycle as game
// code sees it. Product name, version and identifier come from data/app.json
// ({"productName", "version", "identifier"}) when present, else "Brawler",
// "0.1.0", "com.brawler.game". The front end (or a test) reports pause and
// focus changes with NotifyPause/NotifyFocus, which reach every live scene
// behaviour; Quit() tells them too and raises the flag the app loop reads.
// The state belongs to the running engine.

#include <string>

namespace engine {

class Application {
public:
    static const std::string& productName();
    static const std::string& version();
    static const std::string& identifier();
    /// Set by the front end from the build (and by tests); the running engine's.
    static void SetVersion(std::string version);
    static void SetProductName(std::string name);
    /// "Linux".
    static std::string platform();
    /// True while an engine runs.
    static bool isPlaying();

    /// Stored for the front end; -1 (the default) means the platform's rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    /// Where saved files go: the value set by the front end, else
    /// $XDG_DATA_HOME/<productName> or ~/.local/share/<productName>.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static bool isFocused();
    static bool isPaused();
    /// Delivers OnApplicationPause(paused) when the state changes.
    static void NotifyPause(bool paused);
    /// Delivers OnApplicationFocus(focused) when the state changes.
    static void NotifyFocus(bool focused);

    /// Delivers OnApplicationQuit once and sets quitRequested().
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
