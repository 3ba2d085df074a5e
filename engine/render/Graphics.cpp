/*
 * Runs a material's program on the CPU, one pixel at a time, and copies pixels between textures of
 * equal size. Blit packs the material's parameters once, samples the source at each pixel centre,
 * shades that sample through the CanvasPrograms reference functions and hands the finished buffer
 * to the target in one go. Both entry points end with Apply on the destination, so callers need
 * not apply the result themselves.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/render/CanvasProgram.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine::Graphics {

namespace {

// Picks the nearest texel. The clamp keeps uv 1 inside the texture: with width 4, uv.x = 1 gives
// 4, held to 3. Rows are stored one after another from v = 0, the same layout Blit writes.
Color Sample(const Texture2D* source, Vector2 uv) {
    if (!source || source->width <= 0 || source->height <= 0) return Color::white();
    const int x = std::clamp(static_cast<int>(uv.x * source->width), 0, source->width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * source->height), 0, source->height - 1);
    return Color(source->appliedPixels()[static_cast<size_t>(y) * source->width + x]);
}

}  // namespace

void Blit(const Texture* source, RenderTexture& dest, const Material& material) {
    const int w = dest.width, h = dest.height;
    if (w <= 0 || h <= 0) return;
    const auto* texture = dynamic_cast<const Texture2D*>(source);
    const CanvasProgramId id = material.shader()->canvasProgram();
    const CanvasProgramInfo& program = CanvasPrograms::Info(id);
    const CanvasPrograms::Params params = CanvasPrograms::Pack(program, material);
    const std::vector<float>* points = nullptr;
    if (id == CanvasProgramId::Chart) points = &material.GetFloatArray("_Points");
    const Vector2 size(static_cast<float>(w), static_cast<float>(h));
    // UnitDisc fits a disc of diameter 2 to the shorter side, so a 200 x 100 target gives 2 / 100
    // = 0.02 per pixel.
    const float pixel = 2.0f / std::min(size.x, size.y);  // in the unit disc

    std::vector<Color32> out(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half offset samples pixel centres, which makes a blit between equal sizes exact:
            // x = 1 of 4 gives 0.375, and 0.375 * 4 = 1.5 truncates back to texel 1.
            const Vector2 uv((x + 0.5f) / size.x, (y + 0.5f) / size.y);
            Color c = Sample(texture, uv);
            switch (id) {
                case CanvasProgramId::RadialArc:
                case CanvasProgramId::RadialProgress: {
                    const Vector2 p = CanvasPrograms::UnitDisc(uv * size, size * 0.5f, size);
                    c.a *= id == CanvasProgramId::RadialArc
                               ? CanvasPrograms::RadialArcCoverage(params, p, pixel)
                               : CanvasPrograms::RadialProgressCoverage(params, p, pixel);
                    break;
                }
                case CanvasProgramId::SlicedFill:
                    c.a *= CanvasPrograms::SlicedFillCoverage(params, uv, 1.0f / size.x);
                    break;
                case CanvasProgramId::ScreenOverlay:
                    c.a *= CanvasPrograms::ScreenOverlayCoverage(params, uv * size);
                    break;
                case CanvasProgramId::ParticleDisc:
                    c.a *= CanvasPrograms::ParticleDiscCoverage(uv * 2.0f - Vector2(1.0f, 1.0f));
                    break;
                // Chart returns a colour of its own, so it multiplies the whole sample where the
                // cases above scale only alpha. `points` is set for this id alone and must not be
                // dereferenced in another case.
                case CanvasProgramId::Chart:
                    c = c * CanvasPrograms::ChartColor(params, *points, uv, size);
                    break;
                case CanvasProgramId::Default:
                case CanvasProgramId::Font:
                    break;
            }
            out[static_cast<size_t>(y) * w + x] = Color32(c);
        }
    dest.SetPixels32(out);
    dest.Apply();
}

void CopyTexture(const Texture2D& source, Texture2D& dest) {
    if (source.width != dest.width || source.height != dest.height) {
        Debug::LogError("Graphics.CopyTexture: the textures differ in size (" +
                        std::to_string(source.width) + " x " + std::to_string(source.height) +
                        " and " + std::to_string(dest.width) + " x " + std::to_string(dest.height) +
                        "); nothing was copied");
        return;
    }
    dest.SetPixels32(source.appliedPixels());
    dest.Apply();
}

}  // namespace engine::Graphics
