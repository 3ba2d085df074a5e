#pragma once
// The frame-time graph inside the panel's frames readout: a canvas graphic
// whose mesh is rebuilt every frame from the frame profiler's ring, one
// stacked bar per recent frame (update, render and other time, newest on the
// right) and up to two reference lines labelled in ms and FPS. Coordinates
// below are relative to the graph's centre, in canvas units.

#include <vector>

#include "devtools/metrics/IFrameDataProvider.h"
#include "devtools/widgets/ProfilerGraphAxisLabel.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

namespace Orvello::DevPanel {

class ProfilerGraphControl : public engine::Graphic {
public:
    using IFrameDataProvider = Module::General::Analytics::Performance::IFrameDataProvider;
    using ProfilerFrame = Module::General::Analytics::Performance::ProfilerFrame;

    enum class VerticalAlignments : int { Top = 0, Bottom = 1 };

    static constexpr int LINE_COUNT = 3;
    static constexpr int DATA_POINT_VERTICAL_MARGIN = 2;  // units
    static constexpr int DATA_POINT_WIDTH = 20;           // units per frame
    static constexpr int DATA_POINT_MARGIN = 6;           // units between bars
    static constexpr int AXIS_COUNT = 2;
    /// Frame times of the scale, seconds (200 down to 5 FPS).
    static constexpr float scaleSteps[] = {0.005f, 0.00625f, 1.0f / 120, 0.01f, 1.0f / 60,
                                           1.0f / 30, 0.05f, 0.1f, 0.2f};

    VerticalAlignments VerticalAlignment = VerticalAlignments::Bottom;
    bool FloatingScale = false;
    bool TargetFpsUseApplication = false;
    bool DrawAxes = true;
    int TargetFps = 60;
    int VerticalPadding = 10;  // units
    float stepScale = 1.1f;
    /// Update, render and other time.
    std::vector<engine::Color> LineColours;
    float axisLineWidth = 2.0f;  // units: half the line's thickness

    IFrameDataProvider* frameDataProvider = nullptr;
    /// Collected once while running; a label destroyed since reads as null.
    std::vector<engine::Ref<ProfilerGraphAxisLabel>> axisLabels;
    engine::Rect clipBounds;
    std::vector<engine::Vector3> meshVertices;
    std::vector<engine::Color32> meshVertexColors;
    std::vector<int> meshTriangles;

    /// Fills the three lists for a graph of `width` x `height` units.
    void Rebuild(float width, float height);

    float CalculateMaxFrameTime(int visibleCount) const;
    /// width / 20, halves to even.
    static int CalculateVisibleDataPointCount(float width);
    int GetFrameBufferCurrentSize() const;
    int GetFrameBufferMaxSize() const;
    const ProfilerFrame& GetFrame(int index) const;
    /// The label of that number among the graph's children; a warning and
    /// null when there are too few.
    ProfilerGraphAxisLabel* GetAxisLabel(int index);

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("VerticalAlignment", VerticalAlignment);
        v("FloatingScale", FloatingScale);
        v("TargetFpsUseApplication", TargetFpsUseApplication);
        v("DrawAxes", DrawAxes);
        v("TargetFps", TargetFps);
        v("VerticalPadding", VerticalPadding);
        v("stepScale", stepScale);
        v("LineColours", LineColours);
        v("axisLineWidth", axisLineWidth);
    }

protected:
    void Start() override;
    void Update() override;
    void OnPopulateMesh(engine::Mesh& mesh) override;

private:
    void DrawDataPoint(float x, float pixelsPerSecond, const ProfilerFrame& frame);
    void DrawAxis(float frameTime, float y, ProfilerGraphAxisLabel* label);
    void AddRect(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                 const engine::Color& colour);

    float width_ = 0.0f, height_ = 0.0f;
    bool labelsCollected_ = false;
};

}  // namespace Orvello::DevPanel
