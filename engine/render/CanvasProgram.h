#pragma once
// The canvas's material programs: what a UI graphic draws when its material's
// shader names one of them. Each program declares its named parameters (with
// the value an unset one takes) and keywords; the canvas packs a material's
// values into 16 floats for the front end's shader, and the CPU references
// below say what the shader draws, for headless tests and Graphics::Blit.
// A material of one of these shaders takes only the declared names: any other
// is logged once per shader and ignored (Material's setters).
//
//   "UI/RadialArc"       the revive and countdown ring timer: a ring in the
//                        graphic's rectangle with "_Arc1" degrees trimmed from
//                        its start and "_Arc2" from its end, clockwise from 12
//                        o'clock (0 and 0: the whole ring; 360: none).
//                        "_Thickness": of the ring, a fraction of its radius
//                        (default 0.25; 1 fills the disc, for ring-shaped art)
//   "UI/RadialProgress"  the upgrade button's ring: the same ring shown
//                        clockwise from 12 o'clock up to "_Progress" (0..1;
//                        below 0 nothing), "_Thickness" as above
//   "UI/SlicedFill"      a (sliced) bar filled to "_Value" (0..1) of the world
//                        rectangle whose lower-left corner is "_Pivot" and
//                        whose size is "_Size" (world units; "_LossyScale" the
//                        graphic's world scale): along x with the keyword
//                        "HORIZONTAL_FILL", else along y
//   "UI/ScreenOverlay"   the tutorial's dimming overlay: drawn everywhere but
//                        in an elliptic hole around "_Center" (screen pixels,
//                        origin bottom left) of x radius "_Radius" and y
//                        radius "_Radius" / "_FactorA", with a soft inner edge
//                        "_Blur" pixels wide; "_FactorB" scales its opacity
//                        (default 1); "_PlaneDistance" is accepted, unused
//   "UI/Chart"           the developer panel's chart, drawn into textures
//                        only (Graphics::Blit): the normalised "_Points" (float
//                        array, 0..1, "_PointsCount" of them, "_Step" apart
//                        from x = _Step / 2) as dots of "_PointRadius" in
//                        "_PointColor" joined by lines "_LineWidth" wide in
//                        "_LineColor"; sizes are fractions of the target,
//                        "_Smoothness" (0..1) of each size is a soft edge.
//                        "_Mode" keeps dots round where the target is shown
//                        at "_SizeDelta": 0 measures along each side (round
//                        in the texture), 1 in heights, 2 in widths
//   "UI/Font"            text drawn with an outline of "_OutlineWidth" (text
//                        units) in "_OutlineColor" and a shadow or glow in
//                        "_ShadowColor", offset by "_ShadowOffset" (text units,
//                        y up) and fading over "_ShadowSoftness" (text units);
//                        "_FaceColor" tints the letters (default white). The
//                        width and the softness are each at most 16 pixels
//                        of the glyphs' raster (FontAtlas::kMaxEffect)
//
// Every program also takes the common "_Color" and "_MainTex" (unused).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/CanvasProgramId.h"

namespace engine {

class Material;

struct CanvasProgramParam {
    /// Float and Int parameters pack one float, Vector2 two, Vector4 (also
    /// colours) four; a float array is not packed.
    enum class Kind { Float, Vector2, Vector4, FloatArray };
    const char* name;
    Kind kind;
    Vector4 fallback;  // the value an unset parameter takes
    int slot;          // first of its floats in the packed parameters; -1: not packed
};

struct CanvasProgramKeyword {
    const char* name;
    int slot;  // packed as 1 while enabled, else 0
};

struct CanvasProgramInfo {
    CanvasProgramId id;
    const char* shader;
    std::span<const CanvasProgramParam> params;
    std::span<const CanvasProgramKeyword> keywords;
    /// False for programs that draw only into textures.
    bool onCanvas;
};

namespace CanvasPrograms {

/// The values a draw passes to the shader.
using Params = std::array<float, 16>;

/// The program of a shader name, or null for every other shader.
const CanvasProgramInfo* Find(std::string_view shaderName);
const CanvasProgramInfo& Info(CanvasProgramId id);

/// The material's values of the program's parameters (unset ones take their
/// fallback) and keywords, in the program's slots.
Params Pack(const CanvasProgramInfo& program, const Material& material);
/// The "UI/Font" program's values for a plain outline: white face, the ring
/// in `color`, `width` text units wide, no shadow (the Outline component).
Params FontOutline(const Color& color, float width);

// ---- CPU references --------------------------------------------------------------
// `pixel` is the length of one screen pixel in the coordinates given, for the
// one-pixel soft edges the shader draws.

/// RadialArc: `p` in the unit disc of the ring's rectangle (y up); 0..1.
float RadialArcCoverage(const Params& params, Vector2 p, float pixel);
/// RadialProgress: as RadialArc.
float RadialProgressCoverage(const Params& params, Vector2 p, float pixel);
/// SlicedFill: `f` the point's fraction of the fill rectangle along x and y.
float SlicedFillCoverage(const Params& params, Vector2 f, float pixel);
/// ScreenOverlay: `screen` in pixels, origin bottom left.
float ScreenOverlayCoverage(const Params& params, Vector2 screen);
/// ParticleDisc: `p` in -1..1 across the particle's quad.
float ParticleDiscCoverage(Vector2 p);
/// Chart: straight (not premultiplied) colour at `uv` (0..1, v up) of a
/// target of `size` pixels.
Color ChartColor(const Params& params, const std::vector<float>& points, Vector2 uv,
                 Vector2 size);

/// Where a radial program's ring lies: the point `local` of a rectangle's
/// local space in the unit disc of the largest circle centred in `rect`
/// (given as its centre and size).
Vector2 UnitDisc(Vector2 local, Vector2 center, Vector2 size);
/// SlicedFill: the fraction of the fill rectangle at a world point.
Vector2 FillFraction(const Params& params, Vector2 world);

}  // namespace CanvasPrograms

}  // namespace engine
