/*
 * Turns a material's properties into a flat array of floats and computes from that array, on the
 * CPU, what the canvas programs draw at one point. Find or Info picks a table entry, Pack fills
 * the slots it names, and the coverage functions and ChartColor read those slots by number. A slot
 * changed in a table must therefore change in the function that reads it too. UnitDisc and
 * FillFraction prepare the coordinates that the radial and fill functions expect.
 */
#include "engine/render/CanvasProgram.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

// ---- sections ---------------------------------------------------------------
//  Table          the programs, their parameters and slots
//  Pack           a material's values into the slots
//  References     what each program draws, as the GLSL in engine/gl does

namespace {

using Kind = CanvasProgramParam::Kind;

// ---- Table -------------------------------------------------------------------

constexpr Vector4 kZero{0, 0, 0, 0};
constexpr Vector4 kOne{1, 1, 1, 1};
constexpr Vector4 kBlack{0, 0, 0, 1};
constexpr Vector4 kQuarter{0.25f, 0, 0, 0};

// A float's fallback is the x of its vector. Both radial tables keep the thickness in slot 2, the
// one their coverage functions hand to Annulus.
constexpr CanvasProgramParam kRadialArc[] = {
    {"_Arc1", Kind::Float, kZero, 0},
    {"_Arc2", Kind::Float, kZero, 1},
    {"_Thickness", Kind::Float, kQuarter, 2},
};
constexpr CanvasProgramParam kRadialProgress[] = {
    {"_Progress", Kind::Float, kOne, 0},
    {"_Thickness", Kind::Float, kQuarter, 2},
};
constexpr CanvasProgramParam kSlicedFill[] = {
    {"_Value", Kind::Float, kOne, 0},
    {"_Pivot", Kind::Vector4, kZero, 4},
    {"_Size", Kind::Vector4, kOne, 8},
    {"_LossyScale", Kind::Vector4, kOne, 12},
};
constexpr CanvasProgramKeyword kSlicedFillKeywords[] = {{"HORIZONTAL_FILL", 1}};
// Slot -1 marks a parameter that is known to the program but that Pack leaves out of the array.
constexpr CanvasProgramParam kScreenOverlay[] = {
    {"_Center", Kind::Vector4, kZero, 0},
    {"_Radius", Kind::Float, kZero, 4},
    {"_FactorA", Kind::Float, kOne, 5},
    {"_FactorB", Kind::Float, kOne, 6},
    {"_Blur", Kind::Float, kZero, 7},
    {"_PlaneDistance", Kind::Float, kZero, -1},
};
// The packed entries fill slots 0 to 15 without a gap. The points have no slot because ChartColor
// takes them as a separate list.
constexpr CanvasProgramParam kChart[] = {
    {"_PointColor", Kind::Vector4, Vector4(1, 0.92156863f, 0.015686275f, 1), 0},
    {"_LineColor", Kind::Vector4, Vector4(1, 0, 0, 1), 4},
    {"_SizeDelta", Kind::Vector2, kZero, 8},
    {"_Mode", Kind::Float, kZero, 10},
    {"_PointsCount", Kind::Float, kZero, 11},
    {"_PointRadius", Kind::Float, Vector4(0.02f, 0, 0, 0), 12},
    {"_LineWidth", Kind::Float, Vector4(0.005f, 0, 0, 0), 13},
    {"_Smoothness", Kind::Float, Vector4(0.3f, 0, 0, 0), 14},
    {"_Step", Kind::Float, kZero, 15},
    {"_Points", Kind::FloatArray, kZero, -1},
};
constexpr CanvasProgramParam kFont[] = {
    {"_FaceColor", Kind::Vector4, kOne, 0},
    {"_OutlineColor", Kind::Vector4, kBlack, 4},
    {"_ShadowColor", Kind::Vector4, kZero, 8},
    {"_OutlineWidth", Kind::Float, kZero, 12},
    {"_ShadowOffset", Kind::Vector2, kZero, 13},
    {"_ShadowSoftness", Kind::Float, kZero, 15},
};

// Default must stay first: Info falls back to entry 0. Positions here also index the id lists in
// Ids.
const CanvasProgramInfo kPrograms[] = {
    {CanvasProgramId::Default, "UI/Default", {}, {}, true},
    {CanvasProgramId::RadialArc, "UI/RadialArc", kRadialArc, {}, true},
    {CanvasProgramId::RadialProgress, "UI/RadialProgress", kRadialProgress, {}, true},
    {CanvasProgramId::SlicedFill, "UI/SlicedFill", kSlicedFill, kSlicedFillKeywords, true},
    {CanvasProgramId::ScreenOverlay, "UI/ScreenOverlay", kScreenOverlay, {}, true},
    {CanvasProgramId::Chart, "UI/Chart", kChart, {}, false},
    {CanvasProgramId::Font, "UI/Font", kFont, {}, true},
    {CanvasProgramId::ParticleDisc, "UI/ParticleDisc", {}, {}, true},
};

// Property ids of every parameter and keyword, per program, in table order.
struct Ids {
    std::vector<int> params[std::size(kPrograms)];
    Ids() {
        for (size_t p = 0; p < std::size(kPrograms); ++p)
            for (const auto& param : kPrograms[p].params)
                params[p].push_back(Shader::PropertyToID(param.name));
    }
};

// Built on first use, so property ids are not requested during static initialisation.
const Ids& ProgramIds() {
    static const Ids ids;
    return ids;
}

/// How many packed floats a parameter of that kind takes.
int Floats(Kind kind) {
    return kind == Kind::Float ? 1 : kind == Kind::Vector2 ? 2 : 4;
}

// Antialiased coverage from a signed distance, positive inside. With pixel 0.01, a distance of 0
// gives 0.5, 0.005 gives 1 and -0.005 gives 0.
float Edge(float distance, float pixel) {
    return std::clamp(distance / std::max(pixel, 1e-6f) + 0.5f, 0.0f, 1.0f);
}

float SmoothStep(float e0, float e1, float x) {
    // An empty or reversed range becomes a hard step, which also avoids dividing by zero.
    if (e1 <= e0) return x < e0 ? 0.0f : 1.0f;
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

namespace CanvasPrograms {

// Null for unknown names and also for the two programs skipped here, so callers need a path for
// null.
const CanvasProgramInfo* Find(std::string_view shaderName) {
    // UI/Default stays lenient: any property may be stored on it, none is drawn.
    for (const auto& p : kPrograms)
        if (p.id != CanvasProgramId::Default && p.id != CanvasProgramId::ParticleDisc &&
            shaderName == p.shader)
            return &p;
    return nullptr;
}

const CanvasProgramInfo& Info(CanvasProgramId id) {
    for (const auto& p : kPrograms)
        if (p.id == id) return p;
    return kPrograms[0];
}

// ---- Pack --------------------------------------------------------------------

Params Pack(const CanvasProgramInfo& program, const Material& material) {
    Params out{};
    // The index comes from the entry's address, so `program` must be a reference into the table,
    // as Find and Info return, not a copy.
    const size_t index = static_cast<size_t>(&program - kPrograms);
    const std::vector<int>& ids = ProgramIds().params[index < std::size(kPrograms) ? index : 0];
    const MaterialProperties& values = material.properties();
    for (size_t i = 0; i < program.params.size(); ++i) {
        const CanvasProgramParam& param = program.params[i];
        if (param.slot < 0) continue;
        // Ids were collected in parameter order, so `i` addresses the same parameter in both
        // lists.
        const MaterialProperties::Value* set = values.Find(ids[i]);
        Vector4 v = param.fallback;
        if (set) {
            const bool scalar = set->kind == MaterialProperties::Kind::Float ||
                                set->kind == MaterialProperties::Kind::Int;
            // A float parameter takes the x of a stored vector, but a vector parameter ignores a
            // stored scalar and keeps its fallback.
            if (param.kind == Kind::Float)
                v.x = scalar ? set->f : set->v.x;
            else if (!scalar)
                v = set->v;
        }
        for (int k = 0; k < Floats(param.kind) && param.slot + k < static_cast<int>(out.size());
             ++k)
            out[static_cast<size_t>(param.slot + k)] = v[k];
    }
    for (const CanvasProgramKeyword& keyword : program.keywords)
        out[static_cast<size_t>(keyword.slot)] = material.IsKeywordEnabled(keyword.name) ? 1.0f : 0.0f;
    return out;
}

// Packs the font program without a material: only outline colour and width differ from the
// fallbacks, so the face is white and the shadow transparent. There is no check for slot -1 as in
// Pack, so the font table must not contain one.
Params FontOutline(const Color& color, float width) {
    Params out{};
    for (const CanvasProgramParam& param : kFont) {
        Vector4 v = param.fallback;
        const std::string_view name = param.name;
        if (name == "_OutlineColor") v = Vector4(color.r, color.g, color.b, color.a);
        if (name == "_OutlineWidth") v.x = width;
        for (int k = 0; k < Floats(param.kind); ++k)
            out[static_cast<size_t>(param.slot + k)] = v[k];
    }
    return out;
}

// ---- References ----------------------------------------------------------------

namespace {

/// The ring of the radial programs: the unit circle less its inner part.
float Annulus(Vector2 p, float thickness, float pixel) {
    const float r = p.magnitude();
    float c = Edge(1.0f - r, pixel);
    // Thickness is a fraction of the radius: 0.25 leaves a hole of radius 0.75. From 1 upwards the
    // inner edge is skipped, since at exactly 1 it would leave the centre half covered.
    if (thickness < 1.0f) c *= Edge(r - (1.0f - std::max(thickness, 0.0f)), pixel);
    return c;
}

/// Degrees clockwise from 12 o'clock, 0..360.
float ClockAngle(Vector2 p) {
    // Swapping the usual atan2 arguments measures from +y towards +x: (1, 0) gives 90, and (-1, 0)
    // gives -90, wrapped to 270.
    const float a = std::atan2(p.x, p.y) * Mathf::Rad2Deg;
    return a < 0.0f ? a + 360.0f : a;
}

/// The arc of `span` degrees from `start`, clockwise.
float Arc(Vector2 p, float start, float span, float pixel) {
    // Full and empty arcs return early; otherwise the edge at `start` would show as a half-covered
    // line.
    if (span >= 360.0f) return 1.0f;
    if (span <= 0.0f) return 0.0f;
    // fmod keeps the sign, hence the wrap: angle 10 with start 350 gives -340, then 20 degrees
    // into the arc.
    float t = std::fmod(ClockAngle(p) - start, 360.0f);
    if (t < 0.0f) t += 360.0f;
    // Signed degrees to the nearer end, positive inside. For a span of 90, t = 100 and t = 350
    // both give -10.
    const float d = t <= span ? std::min(t, span - t) : -std::min(t - span, 360.0f - t);
    // Radians times radius turn the angle into a length, so the ends blur over one pixel at any
    // distance from the centre.
    return Edge(d * Mathf::Deg2Rad * p.magnitude(), pixel);
}

}  // namespace

float RadialArcCoverage(const Params& params, Vector2 p, float pixel) {
    const float arc1 = std::clamp(params[0], 0.0f, 360.0f);
    const float arc2 = std::clamp(params[1], 0.0f, 360.0f);
    // The two angles are gaps on either side of 12 o'clock: 30 and 60 draw from 30 to 300 degrees.
    // Gaps adding up to 360 or more draw nothing.
    return Annulus(p, params[2], pixel) * Arc(p, arc1, 360.0f - arc1 - arc2, pixel);
}

float RadialProgressCoverage(const Params& params, Vector2 p, float pixel) {
    return Annulus(p, params[2], pixel) * Arc(p, 0.0f, 360.0f * params[0], pixel);
}

float SlicedFillCoverage(const Params& params, Vector2 f, float pixel) {
    const float value = params[0];
    // The limits return early because Edge would leave a half-covered line at the border of an
    // empty or full bar.
    if (value >= 1.0f) return 1.0f;
    if (value <= 0.0f) return 0.0f;
    return Edge(value - (params[1] > 0.5f ? f.x : f.y), pixel);
}

float ScreenOverlayCoverage(const Params& params, Vector2 screen) {
    Vector2 q = screen - Vector2(params[0], params[1]);
    const float factorA = params[5] > 0.0f ? params[5] : 1.0f;
    q.y *= factorA;
    const float d = q.magnitude(), radius = params[4], blur = params[7];
    // Covers the outside of the circle and leaves a hole around the centre. With radius 100 and
    // blur 20, coverage is 0 up to 80, 0.5 at 90 and 1 from 100. Without blur the edge is one
    // screen unit wide.
    const float c = blur > 0.0f ? SmoothStep(radius - blur, radius, d) : Edge(d - radius, 1.0f);
    return c * std::clamp(params[6], 0.0f, 1.0f);
}

float ParticleDiscCoverage(Vector2 p) {
    // Falls off with the squared radius: halfway out it is still 0.75, at the rim 0.
    return std::clamp(1.0f - p.sqrMagnitude(), 0.0f, 1.0f);
}

Vector2 UnitDisc(Vector2 local, Vector2 center, Vector2 size) {
    // The shorter side decides, so a 200 x 100 rectangle holds a circle of radius 50.
    const float radius = 0.5f * std::min(std::fabs(size.x), std::fabs(size.y));
    if (radius <= 1e-6f) return {2.0f, 2.0f};  // outside the ring
    return (local - center) / radius;
}

Vector2 FillFraction(const Params& params, Vector2 world) {
    const float sx = params[8], sy = params[9];
    // The size keeps its sign in the division, so a negative extent fills the opposite way; a
    // near-zero extent gives fraction 0.
    return {std::fabs(sx) > 1e-6f ? (world.x - params[4]) / sx : 0.0f,
            std::fabs(sy) > 1e-6f ? (world.y - params[5]) / sy : 0.0f};
}

Color ChartColor(const Params& params, const std::vector<float>& points, Vector2 uv,
                 Vector2 size) {
    const Color pointColor(params[0], params[1], params[2], params[3]);
    const Color lineColor(params[4], params[5], params[6], params[7]);
    // The count parameter can shorten the list but never read past its end; 0 or less means all
    // points.
    const size_t count = params[11] > 0.0f
                             ? std::min(points.size(), static_cast<size_t>(params[11]))
                             : points.size();
    if (count == 0) return Color::clear();
    // Points sit in the middle of their columns: four points give step 0.25 and x at 0.125, 0.375,
    // 0.625 and 0.875.
    const float step = params[15] > 0.0f ? params[15] : 1.0f / static_cast<float>(count);

    // Distances are measured in a space where dots stay round as shown.
    Vector2 metric(1.0f, 1.0f);
    const float w = params[8], h = params[9];
    if (w > 0.0f && h > 0.0f) {
        // For a 200 x 100 chart, mode 1 doubles x distances, so radius and line width are
        // fractions of the height; mode 2 halves y distances and makes them fractions of the
        // width.
        if (static_cast<int>(params[10]) == 1) metric.x = w / h;  // in heights
        if (static_cast<int>(params[10]) == 2) metric.y = h / w;  // in widths
    }
    const float pixel = std::max(metric.x / std::max(size.x, 1.0f), metric.y / std::max(size.y, 1.0f));
    const float radius = std::max(params[12], 0.0f);
    const float half = std::max(params[13], 0.0f) * 0.5f;
    const float smooth = std::clamp(params[14], 0.0f, 1.0f);
    auto at = [&](size_t i) {
        return Vector2((static_cast<float>(i) + 0.5f) * step, points[i]);
    };
    auto scaled = [&](Vector2 d) { return Vector2(d.x * metric.x, d.y * metric.y); };

    // Only points within reach of this column matter.
    const float reach = (std::max(radius, half) + pixel) / metric.x + step;
    const float lo = (uv.x - reach) / step - 0.5f, hi = (uv.x + reach) / step - 0.5f;
    // Clamped before the cast, because converting a negative float to an unsigned type is
    // undefined.
    const auto first = static_cast<size_t>(std::clamp(std::floor(lo), 0.0f, float(count - 1)));
    const auto last = static_cast<size_t>(std::clamp(std::ceil(hi), 0.0f, float(count - 1)));

    float line = 0.0f, dot = 0.0f;
    // Starts one point early so that the segment ending at `first` is drawn as well.
    for (size_t i = first > 0 ? first - 1 : 0; i <= last; ++i) {
        const Vector2 a = scaled(at(i) - uv);
        if (radius > 0.0f) {
            // The soft rim lies inside the radius and is at least one pixel wide, so smoothness 0
            // still gives an antialiased dot.
            const float soft = std::max(smooth * radius, pixel);
            dot = std::max(dot, 1.0f - SmoothStep(radius - soft, radius, a.magnitude()));
        }
        if (half > 0.0f && i + 1 < count) {
            const Vector2 b = scaled(at(i + 1) - uv);
            const Vector2 ab = b - a;
            const float len2 = ab.sqrMagnitude();
            // Nearest position on the segment, clamped to its ends; two coinciding points use t =
            // 0, the distance to the point itself.
            const float t = len2 > 0.0f ? std::clamp(-Vector2::Dot(a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            const float d = (a + ab * t).magnitude();
            const float soft = std::max(smooth * half, pixel);
            // The maximum, not a sum, keeps joints between segments from becoming more opaque than
            // the line.
            line = std::max(line, 1.0f - SmoothStep(half - soft, half, d));
        }
    }
    // The dot over the line, straight alpha.
    const float la = lineColor.a * line, pa = pointColor.a * dot;
    const float a = pa + la * (1.0f - pa);
    if (a <= 0.0f) return Color::clear();
    // Dividing by the total alpha keeps the colour unpremultiplied: a dot at 0.5 over an opaque
    // line gives alpha 1 and weights of 0.5 each. The return above rules out a division by zero.
    const float kl = la * (1.0f - pa) / a, kp = pa / a;
    return {pointColor.r * kp + lineColor.r * kl, pointColor.g * kp + lineColor.g * kl,
            pointColor.b * kp + lineColor.b * kl, a};
}

}  // namespace CanvasPrograms

}  // namespace engine
