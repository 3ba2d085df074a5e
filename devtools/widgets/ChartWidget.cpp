/*
 * Turns a list of numbers into a chart texture and three value labels. Input is first normalised,
 * which also writes the labels, and DrawChart then runs a fixed sequence: build the material, hand
 * it the points, render into a texture, drop the material. A stored data source is wrapped so that
 * it returns points already normalised, and nothing calls it until RedrawUsingDataSource.
 */
#include "devtools/widgets/ChartWidget.h"

#include <algorithm>
#include <cmath>

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/GroupWidget.h"
#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "library/extensions/Extensions.h"

namespace Orvello::DevPanel {

namespace {

template <class N>
std::vector<float> ToFloats(const std::vector<N>& values) {
    // Converts each element to float, which holds whole numbers exactly only up to 2^24
    // (16,777,216); larger ones may be rounded before they are charted.
    return std::vector<float>(values.begin(), values.end());
}

// Common part of the Create overloads. It returns null when the menu gives no widget, so callers
// check before they set a source.
ChartWidget* Place(DevMenu& devMenu, std::string_view label, GroupWidget* group) {
    ChartWidget* widget = devMenu.AddWidget<ChartWidget>(label);
    if (widget && group) group->AddNestedWidget(widget);
    return widget;
}

}  // namespace

ChartWidget* ChartWidget::Create(DevMenu& devMenu, std::string_view label, GroupWidget* group) {
    return Place(devMenu, label, group);
}

ChartWidget* ChartWidget::Create(DevMenu& devMenu, std::string_view label,
                                 std::function<std::vector<float>()> dataSource,
                                 GroupWidget* group) {
    ChartWidget* widget = Place(devMenu, label, group);
    // The source is tested before it is passed on because SetDataSource wraps it in a lambda:
    // dataSource would then count as set even around an empty function, and the warning in
    // RedrawUsingDataSource would not appear.
    if (widget && dataSource) widget->SetDataSource(std::move(dataSource));
    return widget;
}

ChartWidget* ChartWidget::Create(DevMenu& devMenu, std::string_view label,
                                 std::function<std::vector<int>()> dataSource,
                                 GroupWidget* group) {
    ChartWidget* widget = Place(devMenu, label, group);
    if (widget && dataSource) widget->SetDataSource(std::move(dataSource));
    return widget;
}

ChartWidget* ChartWidget::Create(DevMenu& devMenu, std::string_view label,
                                 std::function<std::vector<int64_t>()> dataSource,
                                 GroupWidget* group) {
    ChartWidget* widget = Place(devMenu, label, group);
    if (widget && dataSource) widget->SetDataSource(std::move(dataSource));
    return widget;
}

void ChartWidget::SetDataSource(std::function<std::vector<float>()> source) {
    // The wrapper normalises on each call, so running the source also updates the labels. It
    // captures this and is stored in the widget, so a copy of dataSource must not be called after
    // the widget is gone.
    dataSource = [this, source = std::move(source)] { return PreparePoints(source()); };
}

void ChartWidget::SetDataSource(std::function<std::vector<int>()> source) {
    dataSource = [this, source = std::move(source)] { return PreparePoints(ToFloats(source())); };
}

void ChartWidget::SetDataSource(std::function<std::vector<int64_t>()> source) {
    dataSource = [this, source = std::move(source)] { return PreparePoints(ToFloats(source())); };
}

void ChartWidget::RedrawUsingDataSource() {
    if (!dataSource) {
        engine::Debug::LogWarning(
            "You have to set the data source before using RedrawUsingDataSource method.");
        return;
    }
    // The points come back already normalised. Normalising them again would keep the curve but
    // overwrite the labels with the 0..1 range instead of the real values.
    DrawChart(dataSource());
}

void ChartWidget::DrawPoints(std::vector<float>& points) {
    // Works on the caller's own vector, which afterwards holds 0..1 values; drawing the same
    // vector again would label it 0 to 1. The integer overloads convert into a new vector and
    // leave their input alone.
    NormalizeData(&points);
    DrawChart(points);
}

void ChartWidget::DrawPoints(const std::vector<int>& points) {
    DrawChart(PreparePoints(ToFloats(points)));
}

void ChartWidget::DrawPoints(const std::vector<int64_t>& points) {
    DrawChart(PreparePoints(ToFloats(points)));
}

std::vector<float> ChartWidget::PreparePoints(std::vector<float> values) {
    NormalizeData(&values);
    return values;
}

std::string ChartWidget::FormatLabel(float value) {
    return Module::General::Format("{0:###,###,###,###,###,##0.##}", value);
}

std::vector<float>* ChartWidget::NormalizeData(std::vector<float>* data) {
    if (!data || data->empty()) return data;
    std::vector<float>& values = *data;
    float max = -INFINITY, min = INFINITY;
    for (size_t i = values.size(); i-- > 0;) {
        // Replaced before the comparisons, so the 0 counts towards the minimum and maximum like
        // any other value.
        if (std::isnan(values[i])) values[i] = 0.0f;
        max = std::max(max, values[i]);
        min = std::min(min, values[i]);
    }
    float range;
    if (max != min) {
        range = max - min;
    } else {
        // Equal values have no spread, so a range of 1 is used to avoid dividing by zero. For 5,
        // 5, 5 the labels read 5, 5.5 and 6 and each point becomes 0, the bottom of the chart.
        max = min + 1.0f;
        range = 1.0f;
    }
    if (engine::Text* t = minValue.get()) t->SetText(FormatLabel(min));
    if (engine::Text* t = midValue.get()) t->SetText(FormatLabel(range * 0.5f + min));
    if (engine::Text* t = maxValue.get()) t->SetText(FormatLabel(max));
    // For 2, 4, 6 the range is 4 and the points become 0, 0.5 and 1, with 4 as the middle label.
    for (float& v : values) v = (v - min) / range;
    return data;
}

void ChartWidget::DrawChart(const std::vector<float>& points) {
    // Nothing to draw: the last texture stays on show, and SetPoints can divide by the number of
    // points.
    if (points.empty()) return;
    SetupParams();
    SetPoints(points);
    Snapshot();
    DeinitializeMaterial();
}

void ChartWidget::SetupParams() {
    // Looked up once and then kept; a shader that is already set is used as it is.
    if (!shader) shader = engine::Shader::Find("UI/Chart");
    material = std::make_shared<engine::Material>(shader);
    engine::Vector2 size;
    if (const engine::RawImage* image = rawImage.get())
        size = {image->rectTransform()->rect().width, image->rectTransform()->rect().height};
    material->SetVector("_SizeDelta", engine::Vector4(size.x, size.y, 0.0f, 0.0f));
    material->SetColor("_PointColor", pointColor);
    material->SetFloat("_PointRadius", pointRadius);
    material->SetColor("_LineColor", lineColor);
    material->SetFloat("_LineWidth", lineWidth);
    material->SetFloat("_Smoothness", smoothness);
}

void ChartWidget::SetPoints(const std::vector<float>& points) {
    material->SetInt("_Mode", static_cast<int>(mode));
    material->SetInt("_PointsCount", static_cast<int>(points.size()));
    // The share of the chart's width per point: 4 points give 0.25.
    material->SetFloat("_Step", 1.0f / static_cast<float>(points.size()));
    material->SetFloatArray("_Points", points);
}

void ChartWidget::Snapshot() {
    auto target = engine::RenderTexture::GetTemporary(TextureLength, TextureLength);
    // A new texture for each drawing, so a holder of the one from Texture() keeps its old picture.
    // It has the same size as the temporary target it is copied from.
    texture = std::make_shared<engine::Texture2D>(TextureLength, TextureLength);
    engine::Graphics::Blit(nullptr, *target, *material);
    engine::Graphics::CopyTexture(*target, *texture);
    if (engine::RawImage* image = rawImage.get()) image->SetTexture(texture);
    // Released only after the copy, since the target holds the only rendered picture until then.
    engine::RenderTexture::ReleaseTemporary(target);
}

void ChartWidget::DeinitializeMaterial() {
    material.reset();
}

}  // namespace Orvello::DevPanel
