// The brawler executable: parses the command line, starts the engine and runs
// the game loop (headless unless a display is available and asked for).

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/BattleSetUpWatch.h"
#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "app/HeadlessPlayer.h"
#include "app/MainMenuWatch.h"
#include "app/MatchRun.h"
#include "app/ScriptedTaps.h"
#include "app/WindowRequest.h"
#include "app/WindowedLoop.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "world/contracts/camera/ICameraController.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/log/Debug.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/Window.h"

namespace {

std::string DefaultDataDir(const char* argv0) {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("BRAWLER_DATA"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::canonical(fs::path(argv0), ec);
    if (!ec) {
        fs::path installed = exe.parent_path().parent_path() / "share" / "brawler" / "data";
        if (fs::is_directory(installed, ec)) return installed.string();
    }
    return BRAWLER_SOURCE_DATA_DIR;
}

// Loads the scene and writes the navigation mesh file of each of its
// surfaces (baked at load when the file was missing or stale). 0 on success.
int BakeNavMeshes(const std::string& sceneName) {
    const engine::Scene scene = engine::SceneManager::LoadScene(sceneName);
    if (!scene.IsValid()) return 1;
    int surfaces = 0, failed = 0;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        for (engine::NavMeshSurface* surface :
             root->GetComponentsInChildren<engine::NavMeshSurface>(true)) {
            ++surfaces;
            if ((!surface->navMeshData() && !surface->BuildNavMesh()) ||
                !surface->SaveNavMeshData()) {
                ++failed;
                continue;
            }
            std::printf("brawler: baked %s (%d polygons)\n", surface->navMeshDataFile().c_str(),
                        surface->navMeshData()->polygonCount());
        }
    }
    if (surfaces == 0) engine::Debug::LogError("Scene " + sceneName + " has no NavMeshSurface");
    return surfaces > 0 && failed == 0 ? 0 : 1;
}

// One headless battle (--match): the result lines and the hash on stdout.
// 0 when the battle ended, 3 when it did not end within the game-time limit,
// 2 for options the data cannot serve.
int RunMatch(const Brawnex::App::MatchOptions& options) {
    Brawnex::App::MatchRun match;
    std::string error;
    if (!match.Start(options, error)) {
        std::fprintf(stderr, "brawler: --match: %s\n", error.c_str());
        return 2;
    }
    match.RunToEnd();
    const Brawnex::App::MatchResult result = match.Result();
    std::fputs(Brawnex::App::FormatMatchResult(result, options.seed).c_str(), stdout);
    return result.ended ? 0 : 3;
}

// One battle in a window for the frames asked, then its screenshot: 0 when
// the picture was written, 1 when not, 2 for options the data cannot serve.
int ShowMatch(const Brawnex::App::MatchOptions& options,
              const Brawnex::App::WindowedOptions& windowed) {
    Brawnex::App::MatchRun match;
    std::string error;
    if (!match.Start(options, error)) {
        std::fprintf(stderr, "brawler: --match: %s\n", error.c_str());
        return 2;
    }
    // The battle as a player sees it: the battle camera, no menu over it.
    engine::SceneContext* game = engine::SceneContext::FindByName(Brawnex::App::kGameScene);
    engine::DiContainer* container = game ? game->Container().get() : nullptr;
    auto camera = container ? container->TryResolve<Brawnex::ICameraController>() : nullptr;
    auto canvas = container ? container->TryResolve<Brawnex::UI::ICanvasService>() : nullptr;
    if (camera) camera->ChangeCameraState(Brawnex::CameraStates::Gameplay);
    Brawnex::App::WindowedOptions shown = windowed;
    shown.beforeFrame = [canvas] {
        if (!canvas) return;
        if (Brawnex::UI::CanvasWindow* menu = canvas->ActiveWindow())
            canvas->HideWindow(*menu, true);
    };
    long ran = 0;
    return Brawnex::App::RunWindowed(shown, ran) ? 0 : 1;
}

// A frame count: a whole number from 0 to the largest long, read exactly
// (CLI11 turns an integer too large for its type into that type's largest
// value, which would run until killed).
const CLI::Validator kFrameCount(
    [](std::string& text) -> std::string {
        long value = 0;
        const char* end = text.data() + text.size();
        const auto [last, ec] = std::from_chars(text.data(), end, value);
        if (ec == std::errc::result_out_of_range && !text.empty() && text[0] != '-')
            return "'" + text + "' is too large (at most " + std::to_string(LONG_MAX) + ")";
        if (ec != std::errc() || last != end || value < 0)
            return "must be a whole number ≥ 0, not '" + text + "'";
        return {};
    },
    "");

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Ragdoll brawler"};
    bool headless = false;
    long frames = 600;
    unsigned seed = 1;
    std::string dataDir = DefaultDataDir(argv[0]);
    std::string savePath;
    std::string bakeScene;
    std::string windowSize;
    Brawnex::App::WindowedOptions windowed;
    bool noVsync = false;
    bool match = false;
    Brawnex::App::MatchOptions matchOptions;
    int fighters = 0;
    std::string windowName;
    std::vector<std::string> tapTexts;
    std::string language;
    cli.add_flag("--headless", headless, "Run without a window (the default when no display)");
    cli.add_option("--frames", frames,
                   "Number of frames to run (headless: 600; windowed: until the window closes)")
        ->check(kFrameCount);
    cli.add_option("--windowed", windowSize, "Window size, e.g. 1280x720");
    cli.add_flag("--fullscreen", windowed.fullscreen,
                 "Fill the screen at the desktop's resolution");
    cli.add_flag("--no-vsync", noVsync, "Present frames without waiting for the display");
    cli.add_option("--screenshot", windowed.screenshot,
                   "After --frames frames, write the window's picture to this PNG and quit");
    cli.add_option(
        "--scene", windowed.scene,
        "Scene the window starts on instead of the game scene (Demo: the fighter on a floor)");
    cli.add_option("--seed", seed, "Seed for the game's random generator");
    cli.add_option("--data", dataDir, "Folder with the game's data");
    cli.add_option("--save", savePath, "Preference store file");
    cli.add_flag("--match", match,
                 "Run one battle headless, the player's fighter driven by a brain, print each "
                 "fighter's result and the end-state hash, then exit");
    cli.add_option("--arena", matchOptions.arena,
                   "Arena of the --match battle (default: the next arena, as the game picks it)");
    cli.add_option("--fighters", fighters,
                   "Fighters of the --match battle, the player's included (default: the arena's)");
    cli.add_option("--bake-navmesh", bakeScene,
                   "Bake the navigation meshes of a scene into the data folder, then exit");
    cli.add_option("--window", windowName,
                   "Show this window (its type name, e.g. WardrobeCanvasWindow) after start-up; "
                   "without --save the run keeps a fresh progress in memory, tutorials done");
    cli.add_option("--tap", tapTexts,
                   "Touch the screen at X,Y (pixels from the top left) in frame FRAME, e.g. "
                   "540,1600@40; repeatable")
        ->take_all();
    cli.add_option("--lang", language, "Language of the game's texts, by code (en, ru)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help prints and succeeds; options the run cannot take end it with 2.
        return cli.exit(e) == 0 ? 0 : 2;
    }

    if (!windowSize.empty() &&
        !Brawnex::App::ParseWindowSize(windowSize, windowed.width, windowed.height)) {
        std::fprintf(stderr, "brawler: --windowed needs a size such as 1280x720, not '%s'\n",
                     windowSize.c_str());
        return 2;
    }
    windowed.vsync = !noVsync;
    windowed.frames = cli.count("--frames") ? frames : -1;
    if (!windowed.screenshot.empty() && windowed.frames <= 0) windowed.frames = 1;
    const bool askedHeadless = headless;
    if (!engine::Window::DisplayAvailable()) headless = true;
    if (headless && !windowed.screenshot.empty()) {
        std::fprintf(stderr, "brawler: --screenshot needs a window; no display is available\n");
        return 2;
    }

    {
        // In every mode: a missing or unreadable data folder ends the run here.
        namespace fs = std::filesystem;
        std::error_code ec;
        const char* why = nullptr;
        if (!fs::is_directory(dataDir, ec))
            why = ec && ec != std::errc::no_such_file_or_directory ? "it cannot be read"
                  : fs::exists(dataDir, ec)                         ? "it is not a folder"
                                                                    : "there is no such folder";
        else if (!fs::is_directory(fs::path(dataDir) / "scenes", ec))
            why = ec && ec != std::errc::no_such_file_or_directory ? "it cannot be read"
                                                                    : "it has no scenes folder";
        else if (fs::directory_iterator(fs::path(dataDir) / "scenes", ec); ec)
            why = "its scenes folder cannot be read";
        if (why) {
            std::fprintf(stderr, "brawler: no game data in '%s' (%s)\n", dataDir.c_str(), why);
            return 2;
        }
    }
    std::vector<Brawnex::App::ScriptedTap> taps;
    for (const std::string& text : tapTexts) {
        Brawnex::App::ScriptedTap tap;
        std::string error;
        if (!Brawnex::App::ParseTap(text, tap, error)) {
            std::fprintf(stderr, "brawler: --tap: %s\n", error.c_str());
            return 2;
        }
        taps.push_back(tap);
    }
    if (!windowName.empty() && !windowed.scene.empty()) {
        std::fprintf(stderr, "brawler: --window shows a window of the game scene; it takes no --scene\n");
        return 2;
    }
    if (match) {
        // A window shows the battle for the frames asked (to look at an
        // arena: --windowed with --frames and --screenshot); nothing else.
        if (!windowed.scene.empty() || !windowName.empty() || !taps.empty() ||
            (!windowSize.empty() && (headless || windowed.screenshot.empty()))) {
            std::fprintf(stderr,
                         "brawler: --match runs headless, or in a window only with --windowed "
                         "and --screenshot under a display; it takes no other window options\n");
            return 2;
        }
        // A fresh in-memory store unless a save file is named, so that a seed
        // gives the same battle on every run.
        engine::DataPath::SetRoot(dataDir);
        if (!savePath.empty()) engine::PlayerPrefs::Open(savePath);
        engine::Engine engine;
        Brawnex::App::Bootstrap();
        matchOptions.seed = seed;
        if (cli.count("--fighters")) matchOptions.fighters = fighters;
        const int status =
            windowSize.empty() ? RunMatch(matchOptions) : ShowMatch(matchOptions, windowed);
        return !savePath.empty() && !engine::PlayerPrefs::Save() && status == 0 ? 1 : status;
    }
    if (cli.count("--arena") || cli.count("--fighters")) {
        std::fprintf(stderr, "brawler: --arena and --fighters need --match\n");
        return 2;
    }

    engine::DataPath::SetRoot(dataDir);
    // A requested window is shown over a progress of its own, in memory,
    // unless a save file is named.
    if (windowName.empty() || !savePath.empty())
        engine::PlayerPrefs::Open(savePath.empty() ? engine::PreferenceStore::DefaultPath()
                                                   : std::filesystem::path(savePath));
    engine::Engine engine;
    engine::Random::InitState(seed);
    std::optional<std::type_index> windowType;
    if (!windowName.empty()) {
        Brawnex::RegisterGameTypes();
        std::type_index type = typeid(void);
        if (!Brawnex::App::FindWindowType(windowName, type)) {
            std::string known;
            for (const std::string& name : Brawnex::App::WindowTypeNames())
                known += (known.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "brawler: --window: no window type '%s' (the windows: %s)\n",
                         windowName.c_str(), known.c_str());
            return 2;
        }
        windowType = type;
        if (savePath.empty()) Brawnex::App::CompleteTutorials();
    }
    if (!language.empty()) {
        engine::LocalizationManager& localization = engine::LocalizationManager::Get();
        if (!localization.HasLanguage(language)) {
            std::string known;
            for (const std::string& code : localization.GetAllLanguagesCode())
                known += (known.empty() ? "" : ", ") + code;
            std::fprintf(stderr, "brawler: --lang: no language '%s' in the data (it has %s)\n",
                         language.c_str(), known.c_str());
            return 2;
        }
        localization.SetCurrentLanguage(language);
    }
    Brawnex::App::Bootstrap(/*devPanel=*/true);
    if (!bakeScene.empty()) return BakeNavMeshes(bakeScene);
    // The game scene: its context composes the game's services and its entry
    // point opens the main menu. A window may start on another scene instead.
    const bool startScene = !headless && !windowed.scene.empty();
    if (startScene ? !engine::SceneManager::LoadScene(windowed.scene).IsValid()
                   : !Brawnex::App::LoadGameScene()) {
        std::fprintf(stderr, "brawler: the %s cannot be loaded from '%s' (see the error above)\n",
                     startScene ? ("scene '" + windowed.scene + "'").c_str() : "game scene",
                     dataDir.c_str());
        return 2;
    }
    // --lang outranks the language the save holds, which the game scene's
    // options controller has just made the current one.
    if (!language.empty()) engine::LocalizationManager::Get().SetCurrentLanguage(language);
    const Brawnex::App::MainMenuWatch mainMenu(Brawnex::App::kGameScene);
    const Brawnex::App::BattleSetUpWatch battleSetUp(Brawnex::App::kGameScene);
    // Scripted input: the taps, and the window asked for; either takes the
    // place of the headless autopilot.
    Brawnex::App::ScriptedTaps scriptedTaps(std::move(taps));
    std::optional<Brawnex::App::WindowRequest> window;
    if (windowType) {
        window.emplace(Brawnex::App::kGameScene, *windowType);
        if (!window->Pooled()) {
            std::fprintf(stderr,
                         "brawler: --window: the game makes no %s (its canvas settings list the "
                         "windows it makes)\n",
                         windowName.c_str());
            return 2;
        }
    }
    const auto beforeFrame = [&] {
        if (window) window->BeforeFrame();
        scriptedTaps.BeforeFrame();
    };
    windowed.beforeFrame = beforeFrame;
    // Only a player at the desktop gets a browser: a run with a frame count
    // or taps is scripted and only records the addresses.
    windowed.openUrls = windowed.frames < 0 && tapTexts.empty();

    if (headless && !askedHeadless)
        std::fprintf(stderr,
                     "brawler: no display (DISPLAY is not set), so no window: running headless; "
                     "to see the window run on a desktop, or under a virtual X server: xvfb-run "
                     "-a -s \"-screen 0 1280x720x24\" %s --frames 300 --screenshot shot.png\n",
                     argv[0]);
    bool ok = true;
    if (!headless) {
        long ran = 0;
        if (Brawnex::App::RunWindowed(windowed, ran)) {
            frames = ran;
        } else if (!windowed.screenshot.empty()) {
            ok = false;
            frames = ran;
        } else {
            std::fprintf(stderr, "brawler: no window could be opened; running headless\n");
            headless = true;
        }
    }
    int continues = 0;
    if (headless) {
        // No touch input: the autopilot plays the player's battles and the
        // result windows are continued as a player would tap them.
        std::optional<Brawnex::App::HeadlessPlayer> player;
        if (scriptedTaps.empty() && !window) player.emplace(Brawnex::App::kGameScene);
        constexpr float kFrameTime = 1.0f / 60.0f;
        // A battle that cannot be set up ends the run: nobody is there to
        // begin another from the menu.
        long frame = 0;
        for (; frame < frames && !engine::Application::quitRequested() && !battleSetUp.Failed();
             ++frame) {
            beforeFrame();
            engine.RunFrame(kFrameTime);
            if (player) player->Update();
        }
        if (battleSetUp.Failed()) frames = frame;
        if (player) continues = player->Continues();
    }
    engine::Application::Quit();

    const bool saved = engine::PlayerPrefs::Save();
    char menu[96] = "main menu not shown";
    if (mainMenu.Shown())
        std::snprintf(menu, sizeof menu, "main menu shown at frame %d (%.2f s)", mainMenu.Frame(),
                      mainMenu.Time());
    char mode[64] = "windowed";
    if (headless && (!scriptedTaps.empty() || window))
        std::snprintf(mode, sizeof mode, "headless (%d scripted tap%s)", scriptedTaps.Queued(),
                      scriptedTaps.Queued() == 1 ? "" : "s");
    else if (headless)
        std::snprintf(mode, sizeof mode, "headless (autopilot, %d result window%s continued)",
                      continues, continues == 1 ? "" : "s");
    std::printf(
        "brawler: %s, %ld frames, %lld physics steps, %.2f s simulated, %s, seed %u, data %s\n",
        mode, frames, static_cast<long long>(engine.physicsSteps()), engine::Time::time(), menu,
        seed, dataDir.c_str());
    if (!saved) {
        // The player's progress of this run is lost: a caller must be able to tell.
        const auto store = engine::PlayerPrefs::Store();
        std::fprintf(stderr,
                     store->IsReadOnly()
                         ? "brawler: saving to %s is off (the file cannot be written or is from a "
                           "newer version); this run's progress is not on disk\n"
                         : "brawler: the last save to %s failed; this run's progress is not on "
                           "disk (see the errors above)\n",
                     store->Path().c_str());
        return 1;
    }
    if (headless && battleSetUp.Failed()) {
        std::fprintf(stderr, "brawler: %s; back on the main menu\n", battleSetUp.Reason().c_str());
        return 1;
    }
    return ok ? 0 : 1;
}
