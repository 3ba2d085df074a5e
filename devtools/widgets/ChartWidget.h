#pragma once
// A panel widget that draws a curve of numbers into a 512 x 512 code-made
// texture: the values are normalised to 0..1 (the labels show the minimum,
// the middle and the maximum), then the chart program paints points and the
// lines between them. Nothing redraws by itself: a caller draws points or
// asks the widget to redraw from its data source.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "devtools/panel/Widget.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

class ChartWidget : public Widget {
public:
    enum class DrawMode : int { Both = 0, Height = 1, Width = 2 };

    static ChartWidget* Create(DevMenu& devMenu, std::string_view label = {},
                               GroupWidget* group = nullptr);
    static ChartWidget* Create(DevMenu& devMenu, std::string_view label,
                               std::function<std::vector<float>()> dataSource,
                               GroupWidget* group = nullptr);
    static ChartWidget* Create(DevMenu& devMenu, std::string_view label,
                               std::function<std::vector<int>()> dataSource,
                               GroupWidget* group = nullptr);
    static ChartWidget* Create(DevMenu& devMenu, std::string_view label,
                               std::function<std::vector<int64_t>()> dataSource,
                               GroupWidget* group = nullptr);

    void SetDataSource(std::function<std::vector<float>()> source);
    void SetDataSource(std::function<std::vector<int>()> source);
    void SetDataSource(std::function<std::vector<int64_t>()> source);
    /// Draws what the source gives; without a source logs a warning.
    void RedrawUsingDataSource();

    /// Draws the points; a float array is normalised in place.
    void DrawPoints(std::vector<float>& points);
    void DrawPoints(const std::vector<int>& points);
    void DrawPoints(const std::vector<int64_t>& points);

    /// NaN becomes 0; the values become (value - min) / range in place and
    /// the labels show min, the middle and max. Null stays null; an empty
    /// array is returned as it is and the labels keep their texts.
    std::vector<float>* NormalizeData(std::vector<float>* data);
    /// A label's number: digit groups, at most two decimals.
    static std::string FormatLabel(float value);

    /// The last drawing, or null.
    const std::shared_ptr<engine::Texture2D>& Texture() const { return texture; }

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("rawImage", rawImage);
        v("maxValue", maxValue);
        v("midValue", midValue);
        v("minValue", minValue);
        v("mode", mode);
        v("pointColor", pointColor);
        v("lineColor", lineColor);
        v("lineWidth", lineWidth);
        v("pointRadius", pointRadius);
        v("smoothness", smoothness);
    }

    engine::Ref<engine::RawImage> rawImage;
    /// The chart program's shader; "UI/Chart" when the template names none.
    std::shared_ptr<engine::Shader> shader;
    engine::Ref<engine::Text> maxValue, midValue, minValue;
    DrawMode mode = DrawMode::Both;
    engine::Color pointColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color lineColor{1.0f, 0.0f, 0.0f, 1.0f};
    float lineWidth = 0.005f;
    float pointRadius = 0.02f;
    float smoothness = 0.3f;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Texture2D> texture;
    int TextureLength = 512;
    std::function<std::vector<float>()> dataSource;

private:
    std::vector<float> PreparePoints(std::vector<float> values);
    void DrawChart(const std::vector<float>& points);
    void SetupParams();
    void SetPoints(const std::vector<float>& points);
    void Snapshot();
    void DeinitializeMaterial();
};

}  // namespace Orvello::DevPanel
