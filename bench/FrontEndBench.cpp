// Frame time of the demo scene (data/scenes/Demo.json) with six fighters:
// the demo's copy of the fighter template and five more copies of
// prefabs/Fighter around it, each 22 ragdoll limbs following the animated
// twin, lit by a sun with soft shadows, with the title text on top.
//
//   BM_HeadlessFrame   Engine::RunFrame(1/60): what a headless run costs
//   BM_WindowedFrame   the same frame, then building the draw lists, drawing
//                      into a 1280 x 720 window (no vsync) and presenting,
//                      finished (glFinish) before the next one
//   BM_CanvasMaterials the windowed frame with a full canvas of 200 graphics
//                      on top (images, labels, ring timers and sliced bars,
//                      the last two of their own canvas programs), each
//                      frame drawn once with the materials and once with
//                      plain graphics in their place (what the canvas pass
//                      drew before the programs): ratio, the drawing time
//                      with over without (the goal is at most 1.1), and
//                      build_ratio, the same for building the canvas's
//                      draw list alone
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
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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

// A fixed 1280 x 720 window without vsync; false without a display.
bool OpenWindow(FrontEnd& front) {
    return Window::DisplayAvailable() &&
           front.Open({.width = kWidth, .height = kHeight, .vsync = false, .resizable = false});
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
    if (!OpenWindow(front)) {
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

// 200 graphics in a 20 x 10 grid over the whole screen: per ten cells six
// images, two labels, a ring timer and a sliced bar, each timer and bar with
// its own material as the game's parts make them.
class FullCanvas {
public:
    static constexpr int kColumns = 20, kRows = 10;

    FullCanvas() {
        GameObject* root = GameObject::Create("BenchCanvas");
        auto* canvas = root->AddComponent<Canvas>();
        canvas->SetSortingOrder(10);
        const float w = static_cast<float>(kWidth) / kColumns, h = static_cast<float>(kHeight) / kRows;
        for (int i = 0; i < kColumns * kRows; ++i) {
            GameObject* go = GameObject::Create("Cell" + std::to_string(i));
            auto* rt = go->AddComponent<RectTransform>();
            go->transform()->SetParent(root->transform(), false);
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetSizeDelta({w - 6, h - 6});
            rt->SetAnchoredPosition({(static_cast<float>(i % kColumns) + 0.5f) * w,
                                     (static_cast<float>(i / kColumns) + 0.5f) * h});
            const int kind = i % 10;
            if (kind == 1 || kind == 5) {
                auto* text = go->AddComponent<Text>();
                text->SetText("P" + std::to_string(i) + " 350");
                text->SetFontSize(16);
                continue;
            }
            auto* image = go->AddComponent<Image>();
            image->SetColor(Color(0.2f + 0.06f * kind, 0.5f, 0.8f - 0.05f * kind, 0.9f));
            if (kind == 3) {
                auto ring = Material::Create("UI/RadialArc");
                ring->SetFloat("_Arc1", static_cast<float>((i * 37) % 360));
                materials_.push_back({image, ring});
            } else if (kind == 7) {
                auto fill = Material::Create("UI/SlicedFill");
                image->SetType(Image::Type::Sliced);
                fill->EnableKeyword("HORIZONTAL_FILL");
                fill->SetFloat("_Value", static_cast<float>(i % 5) / 5.0f);
                const Vector3 p = rt->transform()->position();
                fill->SetVector("_Pivot", Vector4(p.x - (w - 6) * 0.5f, p.y - (h - 6) * 0.5f, 0, 0));
                fill->SetVector("_Size", Vector4(w - 6, h - 6, 0, 0));
                materials_.push_back({image, fill});
            }
        }
    }
    void UseMaterials(bool on) {
        for (auto& [image, material] : materials_) image->SetMaterial(on ? material : nullptr);
    }

private:
    std::vector<std::pair<Image*, std::shared_ptr<Material>>> materials_;
};

void BM_CanvasMaterials(benchmark::State& state) {
    Engine engine;
    if (!LoadDemo()) {
        state.SkipWithError("the demo scene did not load");
        return;
    }
    FullCanvas canvas;
    FrontEnd front;
    if (!OpenWindow(front)) {
        state.SkipWithError("no display: run under xvfb-run for the windowed figure");
        return;
    }
    FontAtlas atlas;
    CanvasDrawList probe(atlas);
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    double draw[2] = {0, 0}, build[2] = {0, 0};
    int calls[2] = {0, 0};
    auto frame = [&](bool materials, bool timed) {
        canvas.UseMaterials(materials);
        front.PumpEvents();
        engine.RunFrame(kFrame);
        const auto start = Clock::now();
        front.RenderFrame();
        front.Show();
        glFinish();
        const auto drawn = Clock::now();
        for (int k = 0; k < 4; ++k) probe.Build();
        if (!timed) return;
        draw[materials] += seconds(start, drawn);
        build[materials] += seconds(drawn, Clock::now()) / 4.0;
        calls[materials] = front.renderer().drawCalls();
    };
    for (int i = 0; i < kWarmupFrames; ++i) frame(i % 2 == 0, false);
    for (auto _ : state) {
        frame(true, true);
        frame(false, true);
    }
    const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["ratio"] = draw[0] > 0 ? draw[1] / draw[0] : 0.0;
    state.counters["build_ratio"] = build[0] > 0 ? build[1] / build[0] : 0.0;
    state.counters["render_ms"] = 1000.0 * draw[1] / n;
    state.counters["plain_render_ms"] = 1000.0 * draw[0] / n;
    state.counters["build_us"] = 1e6 * build[1] / n;
    state.counters["plain_build_us"] = 1e6 * build[0] / n;
    state.counters["draw_calls"] = calls[1];
    state.counters["plain_draw_calls"] = calls[0];
    front.Close();
}
BENCHMARK(BM_CanvasMaterials)->Unit(benchmark::kMillisecond);

}  // namespace
