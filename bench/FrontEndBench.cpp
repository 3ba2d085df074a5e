// Frame time of the demo scene (data/scenes/Demo.json) with six fighters:
// the demo's copy of the fighter template and five more copies of
// prefabs/Fighter around it, each 22 ragdoll limbs following the animated
// twin, lit by a sun with soft shadows, with the title text on top.
//
//   BM_HeadlessFrame   Engine::RunFrame(1/60): what a headless run costs
//   BM_WindowedFrame   the same frame, then building the draw lists, drawing
//                      into a 1280 x 720 window (no vsync) and presenting,
//                      finished (glFinish) before the next one
// Counters: draw_calls (batches per frame), items (drawn objects), and
// render_ms, the time of the drawing alone. Read the windowed figure against
// the headless one from the same run. Under a virtual X server:
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/FrontEndBench
//
// Without a display the windowed half is skipped with a message.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/GameTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/FrontEnd.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFighters = 6;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmupFrames = 30;

// The demo scene with five more fighters in a ring around the first.
bool LoadDemo() {
    DataPath::SetRoot(std::filesystem::path(BRAWLER_SOURCE_DIR) / "data");
    Brawnex::RegisterGameTypes();
    Screen::SetSize(kWidth, kHeight);
    if (!SceneManager::LoadScene("Demo").IsValid()) return false;
    GameObject* prefab = Resources::Load<GameObject>("Fighter");
    if (!prefab) return false;
    for (int i = 1; i < kFighters; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / (kFighters - 1);
        Object::Instantiate(prefab, Vector3(2.2f * std::sin(a), 0.0f, -2.0f + 2.2f * std::cos(a)),
                            Quaternion::Euler(0.0f, 180.0f + a * 57.29578f, 0.0f));
    }
    return true;
}

void BM_HeadlessFrame(benchmark::State& state) {
    Engine engine;
    if (!LoadDemo()) {
        state.SkipWithError("the demo scene did not load");
        return;
    }
    for (int i = 0; i < kWarmupFrames; ++i) engine.RunFrame(kFrame);
    for (auto _ : state) engine.RunFrame(kFrame);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

void BM_WindowedFrame(benchmark::State& state) {
    Engine engine;
    if (!LoadDemo()) {
        state.SkipWithError("the demo scene did not load");
        return;
    }
    FrontEnd front;
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    settings.resizable = false;
    if (!Window::DisplayAvailable() || !front.Open(settings)) {
        state.SkipWithError("no display: run under xvfb-run for the windowed figure");
        return;
    }
    for (int i = 0; i < kWarmupFrames; ++i) {
        front.PumpEvents();
        engine.RunFrame(kFrame);
        front.RenderFrame();
        front.Show();
    }
    double renderSeconds = 0.0;
    for (auto _ : state) {
        front.PumpEvents();
        engine.RunFrame(kFrame);
        const auto start = std::chrono::steady_clock::now();
        front.RenderFrame();
        front.Show();
        glFinish();
        renderSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["draw_calls"] = front.renderer().drawCalls();
    state.counters["items"] = static_cast<double>(front.sceneDrawList().itemCount());
    state.counters["render_ms"] =
        1000.0 * renderSeconds / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    front.Close();
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
