/*
 * Draws recent frame times as stacked bars with up to two reference lines. `Update` marks the
 * graphic dirty each frame, and `OnPopulateMesh` then has `Rebuild` refill the vertex, colour and
 * index lists and hands them to the mesh. `Rebuild` first settles the scale, then draws bars from
 * the newest frame back, then the lines, so all of them share one units-per-second factor. Without
 * a data provider the frame count is 0 and just the lines are drawn.
 */
#include "devtools/widgets/ProfilerGraphControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "devtools/metrics/PerformanceAnalytics.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectTransform.h"

namespace Orvello::DevPanel {

using Module::General::Analytics::Performance::PerformanceAnalytics;

namespace {

constexpr int kStepCount = static_cast<int>(std::size(ProfilerGraphControl::scaleSteps));

uint8_t Channel(float c) {
    // Clamping comes before scaling so the cast stays within 0 to 255; an alpha of 0.4 becomes
    // 102.
    return static_cast<uint8_t>(std::nearbyint(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void ProfilerGraphControl::Start() {
    Graphic::Start();
    if (PerformanceAnalytics* hub = PerformanceAnalytics::Instance())
        frameDataProvider = hub->GetFrameDataProvider();
}

void ProfilerGraphControl::Update() {
    SetVerticesDirty();
}

void ProfilerGraphControl::OnPopulateMesh(engine::Mesh& mesh) {
    const engine::RectTransform* rt = rectTransform();
    const engine::Rect r = rt ? rt->rect() : engine::Rect();
    Rebuild(r.width, r.height);
    // The lists are centred on the rectangle; the mesh is in pivot units.
    std::vector<engine::Vector3> vertices = meshVertices;
    // The shift is made on a copy, so `meshVertices` stays relative to the centre. A 400 x 200
    // rectangle with its pivot at the bottom left has x = y = 0, and each vertex moves by (200,
    // 100).
    const engine::Vector3 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f);
    for (engine::Vector3& v : vertices) v = v + centre;
    mesh.SetVertices(std::move(vertices));
    mesh.SetColors(meshVertexColors);
    mesh.SetTriangles(meshTriangles);
}

void ProfilerGraphControl::Rebuild(float w, float h) {
    meshVertices.clear();
    meshVertexColors.clear();
    meshTriangles.clear();
    width_ = w;
    height_ = h;
    clipBounds = engine::Rect(0.0f, 0.0f, w, h);

    // The application's target replaces `TargetFps` only while playing and when it is at least 1;
    // zero or a negative target leaves the field's value in use. The `max` below keeps a
    // `TargetFps` of 0 from dividing by zero.
    int rate = TargetFps;
    if (engine::Application::isPlaying() && TargetFpsUseApplication &&
        engine::Application::targetFrameRate() >= 1)
        rate = engine::Application::targetFrameRate();
    float top = 1.0f / static_cast<float>(std::max(rate, 1));
    int k = -1;
    const int visible = CalculateVisibleDataPointCount(w);
    // Fixed scale: `top` is the target's frame time and `k` the largest step strictly below it. At
    // 60 FPS `top` is 1/60 s, the equal step is passed over, and `k` lands on 0.01 s. At 200 FPS
    // no step is smaller, so `k` stays -1 and the second line is left out.
    if (!FloatingScale) {
        for (int i = 0; i < kStepCount; ++i)
            if (scaleSteps[i] < top) k = i;
    } else {
        // Floating scale: takes the first step that holds the slowest visible frame with the
        // `stepScale` allowance. At 1.1, a frame of 0.018 s still fits the 1/60 s step, whose
        // limit is about 0.0183, while 0.019 s moves on to 1/30 s. If none fits, the last step,
        // 0.2 s, is used.
        const float slowest = CalculateMaxFrameTime(visible);
        k = kStepCount - 1;
        for (int i = 0; i < kStepCount; ++i)
            if (slowest < scaleSteps[i] * stepScale) {
                k = i;
                break;
            }
        top = scaleSteps[k];
    }
    // Padding is taken off both ends: with h = 200, padding 10 and `top` 1/60 s, 180 units cover
    // 1/60 s, or 10800 per second, and a 10 ms slice is 108 units tall.
    const float pixelsPerSecond = (h - 2.0f * static_cast<float>(VerticalPadding)) / top;

    const int count = GetFrameBufferCurrentSize();
    // The newest frame is last in the buffer, so `count - 1 - i` walks back in time while x steps
    // left. For w = 400 the newest bar starts at 180 and the next at 160.
    for (int i = 0; i < visible && i < count; ++i)
        DrawDataPoint(w - static_cast<float>(DATA_POINT_WIDTH * i) - DATA_POINT_WIDTH - w / 2.0f,
                      pixelsPerSecond, GetFrame(count - 1 - i));

    if (!DrawAxes) return;
    if (!FloatingScale) {
        DrawAxis(top, top * pixelsPerSecond, GetAxisLabel(0));
        if (k >= 0) DrawAxis(scaleSteps[k], scaleSteps[k] * pixelsPerSecond, GetAxisLabel(1));
    } else {
        if (k >= 0) DrawAxis(scaleSteps[k], scaleSteps[k] * pixelsPerSecond, GetAxisLabel(0));
        if (k - 1 >= 0)
            DrawAxis(scaleSteps[k - 1], scaleSteps[k - 1] * pixelsPerSecond, GetAxisLabel(1));
    }
}

float ProfilerGraphControl::CalculateMaxFrameTime(int visibleCount) const {
    const int count = GetFrameBufferCurrentSize();
    float slowest = 0.0f;
    for (int i = 0; i < std::min(visibleCount, count); ++i)
        slowest = std::max(slowest, static_cast<float>(GetFrame(count - 1 - i).FrameTime));
    return slowest;
}

int ProfilerGraphControl::CalculateVisibleDataPointCount(float width) {
    return static_cast<int>(std::nearbyint(width / static_cast<float>(DATA_POINT_WIDTH)));
}

int ProfilerGraphControl::GetFrameBufferCurrentSize() const {
    return frameDataProvider ? frameDataProvider->FrameBuffer().Count() : 0;
}

int ProfilerGraphControl::GetFrameBufferMaxSize() const {
    return frameDataProvider ? frameDataProvider->FrameBuffer().Capacity() : 0;
}

// Needs a provider and an index inside the buffer. Both callers ensure this by looping below
// `GetFrameBufferCurrentSize`, which is 0 when there is no provider.
const ProfilerGraphControl::ProfilerFrame& ProfilerGraphControl::GetFrame(int index) const {
    return frameDataProvider->FrameBuffer()[index];
}

ProfilerGraphAxisLabel* ProfilerGraphControl::GetAxisLabel(int index) {
    // Outside play mode the children are gathered again on each call, so labels added or removed
    // while editing are picked up; while playing the first collection is kept.
    if (!engine::Application::isPlaying() || !labelsCollected_) {
        axisLabels.clear();
        for (ProfilerGraphAxisLabel* label :
             gameObject()->GetComponentsInChildren<ProfilerGraphAxisLabel>(true))
            axisLabels.emplace_back(label);
        labelsCollected_ = true;
    }
    if (index >= 0 && index < static_cast<int>(axisLabels.size())) return axisLabels[index].get();
    engine::Debug::LogWarning("Not enough axis labels in pool (" + std::to_string(index) + "/" +
                              std::to_string(axisLabels.size()) + ")");
    return nullptr;
}

void ProfilerGraphControl::DrawDataPoint(float x, float pixelsPerSecond,
                                         const ProfilerFrame& frame) {
    // The bar count is rounded, so the oldest bar can overhang the left edge by up to 10 units. At
    // width 430 there are 22 bars, the last starting at -225 and cut at -215; at least 4 of a
    // bar's 14 units remain.
    const float left = std::max(x, -width_ / 2.0f);
    const float right =
        std::min(x + static_cast<float>(DATA_POINT_WIDTH - DATA_POINT_MARGIN), width_ / 2.0f);
    const double times[LINE_COUNT] = {frame.UpdateTime, frame.RenderTime, frame.OtherTime};
    float stack = 0.0f;
    for (int i = 0; i < LINE_COUNT; ++i) {
        const float size = static_cast<float>(times[i]) * pixelsPerSecond;
        // A slice under 4 units is dropped and adds nothing to `stack`, so the next one takes its
        // place. Those drawn lose 2 units to the margin, which keeps at least 2 visible.
        if (size == 0.0f || size < 4.0f) continue;
        float start, end;
        if (VerticalAlignment == VerticalAlignments::Bottom) {
            start = -height_ / 2.0f + stack + DATA_POINT_VERTICAL_MARGIN;
            end = -height_ / 2.0f + stack + size;
        } else {
            start = height_ / 2.0f - stack - DATA_POINT_VERTICAL_MARGIN;
            end = height_ / 2.0f - stack - size;
        }
        // The template gives three colours; a missing one draws white.
        const engine::Color colour =
            i < static_cast<int>(LineColours.size()) ? LineColours[i] : engine::Color::white();
        AddRect({left, start, 0}, {left, end, 0}, {right, end, 0}, {right, start, 0}, colour);
        stack += size;
    }
}

void ProfilerGraphControl::DrawAxis(float frameTime, float y, ProfilerGraphAxisLabel* label) {
    // `y` counts from the graph's bottom, so half the height is taken off to reach centred
    // coordinates, while the label gets `y` as it came. The line extends `axisLineWidth` to both
    // sides.
    const float bottom = y - height_ / 2.0f - axisLineWidth;
    const float top = y - height_ / 2.0f + axisLineWidth;
    AddRect({-width_ / 2.0f, bottom, 0}, {-width_ / 2.0f, top, 0}, {width_ / 2.0f, top, 0},
            {width_ / 2.0f, bottom, 0}, engine::Color(1.0f, 1.0f, 1.0f, 0.4f));
    if (label) label->SetValue(frameTime, y);
}

void ProfilerGraphControl::AddRect(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                   engine::Vector3 d, const engine::Color& colour) {
    meshVertices.push_back(a);
    meshVertices.push_back(b);
    meshVertices.push_back(c);
    meshVertices.push_back(d);
    const int n = static_cast<int>(meshVertices.size());
    // Two triangles, a-b-d and c-d-b, share the diagonal b-d and are wound the same way, so the
    // corners must be passed in order around the rectangle. Indices count back from the end
    // because the four corners have just been added.
    for (int index : {n - 4, n - 3, n - 1, n - 2, n - 1, n - 3}) meshTriangles.push_back(index);
    const engine::Color32 c32(Channel(colour.r), Channel(colour.g), Channel(colour.b),
                              Channel(colour.a));
    for (int i = 0; i < 4; ++i) meshVertexColors.push_back(c32);
}

}  // namespace Orvello::DevPanel
