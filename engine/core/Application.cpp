/*
 * Keeps product information, frame rate, data path and life-cycle flags in a service of the
 * current engine, and tells scene behaviours when the flags change. Accessors reach that service
 * through one helper, which gives null without an engine or during its shutdown; getters then
 * answer with defaults and setters do nothing.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectSystem.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonText.h"

namespace engine {

namespace {

struct AppInfo {
    std::string productName = "Brawler";
    std::string version = "0.1.0";
    std::string identifier = "com.brawler.game";
    template <class V>
    void Fields(V& v) {
        // These strings are the key names in app.json.
        v("productName", productName);
        v("version", version);
        v("identifier", identifier);
    }
};

/// Per-engine application state.
class ApplicationState {
public:
    explicit ApplicationState(Engine&) {
        std::filesystem::path file;
        std::error_code ec;
        // With an error code passed in, a failed file check returns false instead of throwing, and
        // the built-in values stay.
        if (!DataPath::Resolve("app.json", file, "Application settings") ||
            !std::filesystem::is_regular_file(file, ec))
            return;
        JsonReadContext ctx("app.json");
        Json doc;
        if (JsonText::ReadFile(file, doc, ctx)) FromJson(doc, info, ctx);
    }

    AppInfo info;
    int targetFrameRate = -1;
    std::string persistentDataPath;
    // Starting as focused means a first NotifyFocus(true) counts as no change and is not
    // broadcast.
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
};

ApplicationState* State() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<ApplicationState>();
}

const AppInfo& Info() {
    // Static, so the reference handed out stays valid after the call.
    static const AppInfo defaults;
    ApplicationState* s = State();
    return s ? s->info : defaults;
}

}  // namespace

// The reference reads the live value: a later SetProductName changes what the caller sees through
// it.
const std::string& Application::productName() {
    return Info().productName;
}
const std::string& Application::version() {
    return Info().version;
}
const std::string& Application::identifier() {
    return Info().identifier;
}
void Application::SetVersion(std::string version) {
    if (ApplicationState* s = State()) s->info.version = std::move(version);
}
void Application::SetProductName(std::string name) {
    if (ApplicationState* s = State()) s->info.productName = std::move(name);
}
std::string Application::platform() {
    return "Linux";
}
bool Application::isPlaying() {
    // Shutdown is not considered, so this can still be true when State() already gives null.
    return Engine::Current() != nullptr;
}

int Application::targetFrameRate() {
    ApplicationState* s = State();
    return s ? s->targetFrameRate : -1;
}

void Application::SetTargetFrameRate(int fps) {
    if (ApplicationState* s = State()) s->targetFrameRate = fps;
}

std::string Application::persistentDataPath() {
    // An empty stored path counts as unset.
    if (ApplicationState* s = State(); s && !s->persistentDataPath.empty())
        return s->persistentDataPath;
    std::filesystem::path base;
    // A variable that is set but empty is treated like a missing one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    // The product name is appended only to these fallbacks, not to a stored path. With HOME as
    // /home/me and the default name, the result is /home/me/.local/share/Brawler. The directory is
    // not created here.
    return (base / productName()).string();
}

void Application::SetPersistentDataPath(std::string path) {
    if (ApplicationState* s = State()) s->persistentDataPath = std::move(path);
}

bool Application::isFocused() {
    ApplicationState* s = State();
    return !s || s->focused;
}

bool Application::isPaused() {
    ApplicationState* s = State();
    return s && s->paused;
}

void Application::NotifyPause(bool paused) {
    ApplicationState* s = State();
    if (!s || s->paused == paused) return;
    // Stored before the broadcast, so callbacks that ask isPaused() see the new state.
    s->paused = paused;
    if (ObjectSystem* objects = ObjectSystem::Current()) objects->BroadcastPause(paused);
}

void Application::NotifyFocus(bool focused) {
    ApplicationState* s = State();
    if (!s || s->focused == focused) return;
    s->focused = focused;
    if (ObjectSystem* objects = ObjectSystem::Current()) objects->BroadcastFocus(focused);
}

void Application::Quit() {
    ApplicationState* s = State();
    if (!s || s->quitRequested) return;
    // Raised first, so a callback that calls Quit() again returns at the check above instead of
    // broadcasting recursively.
    s->quitRequested = true;
    if (ObjectSystem* objects = ObjectSystem::Current()) objects->BroadcastQuit();
}

bool Application::quitRequested() {
    ApplicationState* s = State();
    return s && s->quitRequested;
}

}  // namespace engine
