/*
 * Turns the enabled canvases into shared vertices and indices plus a list of commands, each a run
 * of indices with one source, program and clip. For a root canvas, Visit gathers the items, a
 * stable sort orders them, and the draw methods turn them into geometry. They communicate through
 * clipped_, clip_ and mapping_, which Use and Vertex read, so these must be set first. Use must
 * also come before any geometry, because the index counts are added to the last command. Positions
 * are stored in screen pixels, so a moved transform or camera shows after the next Build.
 */
#include "engine/draw/CanvasDrawList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// ---- sections ---------------------------------------------------------------
//  Space          local rectangle coordinates to screen pixels
//  Build          canvases, hierarchy order, masks
//  Programs       a graphic's material to its program and coordinates
//  Primitives     quads and polygons, command batching
//  Images         simple, sliced, tiled, filled
//  Meshes         graphics drawing their own mesh; particles
//  Text           rich-text runs and inline sprites, outlines and shadows

namespace {

// Upper bound on the quads of one tiled image; beyond it the image becomes a single stretched
// quad.
constexpr int kMaxTiles = 4096;

// Rectangles that do not meet give an empty result instead of a negative size: x ranges 0..10 and
// 20..30 give x0 = 20 and x1 = 10, and the outer max makes the width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The sprite's rectangle in texture coordinates (0..1), or the whole texture.
Rect SpriteUv(const Sprite* sprite) {
    // Without a usable texture size the divisions below would have no valid divisor; white quads
    // also take this path, where the coordinates do not matter.
    if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    // On a 100 x 100 texture, a sprite at (10, 20) sized 30 x 40 gives x = 0.1, y = 1 - 60 / 100 =
    // 0.4, width 0.3 and height 0.4, with y naming its top row.
    const auto w = static_cast<float>(sprite->texture->width);
    const auto h = static_cast<float>(sprite->texture->height);
    // Sheet rectangles count rows from the bottom; image rows run from the top.
    return {sprite->rect.x / w, 1.0f - (sprite->rect.y + sprite->rect.height) / h,
            sprite->rect.width / w, sprite->rect.height / h};
}

// The uv of a point of `area` for a texture rectangle `uv` (v runs down).
Vector2 UvAt(const Rect& area, const Rect& uv, Vector2 p) {
    // Fractions of the area, counted from its lower-left corner. The top edge has fy = 1 and so
    // gets uv.y, the image's top row. An area without width or height uses fraction 0 instead of
    // dividing by zero.
    const float fx = area.width != 0.0f ? (p.x - area.x) / area.width : 0.0f;
    const float fy = area.height != 0.0f ? (p.y - area.y) / area.height : 0.0f;
    return {uv.x + fx * uv.width, uv.y + (1.0f - fy) * uv.height};
}

// Decodes one UTF-8 sequence at s[i] and moves i past it; i must be below s.size(). The bytes E2
// 82 AC start with 2, then become 2 * 64 + 2 = 130 and 130 * 64 + 44 = 0x20AC. An invalid lead
// byte yields U+FFFD and uses up one byte, so a caller's loop still advances.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the string is treated as one bad byte, which keeps the loop
    // below from reading past the end.
    if (i + len > s.size()) len = 1;
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    i += static_cast<size_t>(len);
    return len == 1 && c >= 0x80 ? 0xFFFDu : cp;
}

}  // namespace

// ---- Space -------------------------------------------------------------------

struct CanvasDrawList::Space {
    // Borrowed for the duration of one draw. DrawParticles leaves it null because its points are
    // already in world space, so that path must use World and not Map.
    const Matrix4x4* toWorld = nullptr;
    const Camera* camera = nullptr;  // null: overlay, world units are pixels

    Vector2 Map(Vector2 local) const {
        return World(toWorld->MultiplyPoint3x4({local.x, local.y, 0.0f}));
    }
    Vector2 World(const Vector3& world) const {
        if (!camera) return {world.x, world.y};
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    /// Screen pixels per local unit (for glyph rasterisation).
    float PixelsPerUnit() const {
        // Measures how long one local unit upwards is on screen, which takes in the scale of the
        // hierarchy and the camera. A collapsed transform would give 0; it returns 1 then, because
        // DrawText divides by the result.
        const Vector2 a = Map({0.0f, 0.0f}), b = Map({0.0f, 1.0f});
        const float d = (b - a).magnitude();
        return d > 1e-4f ? d : 1.0f;
    }
};

// ---- Build -------------------------------------------------------------------

void CanvasDrawList::Clear() {
    // warned_ is kept, so the warning about a shader is logged once in the life of this list and
    // not again with each Build.
    geometry_.Clear();
    commands_.clear();
    clipped_ = false;
}

void CanvasDrawList::Build() {
    Clear();
    // Comes before the first glyph request of this build, and happens even when there is no
    // UiSystem and the list stays empty.
    atlas_.BeginFrame();
    UiSystem* ui = UiSystem::Find();
    if (!ui) return;
    for (Canvas* canvas : ui->RootCanvasesInRenderOrder())
        if (canvas->isActiveAndEnabled()) AddCanvas(*canvas);
}

// Collects first and draws afterwards, since a nested canvas with its own order may belong before
// items visited earlier. The sort covers one root canvas, so a nested order cannot lift an item
// above another root that is drawn later. The items hold borrowed pointers and are dropped at the
// end.
void CanvasDrawList::AddCanvas(Canvas& canvas) {
    items_.clear();
    Visit(*canvas.transform(), canvas, canvas, false, {});
    // By the sorting order of each item's canvas, hierarchy order among
    // equals: what pointers hit first is drawn last.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& item : items_) {
        // Set before drawing, because Use copies the clip into new commands and compares it to
        // decide whether a command can be extended.
        clipped_ = item.clipped;
        clip_ = item.clip;
        if (item.graphic) {
            Space space{&item.graphic->transform()->localToWorldMatrix(),
                        item.canvas->eventCamera()};
            DrawGraphic(*item.graphic, space);
        } else {
            DrawParticles(*item.particles, *item.canvas);
        }
    }
    items_.clear();
}

// The axis-aligned bounds of the four mapped corners. They are mapped one by one because a
// rotation can make any corner the extreme: a 100 x 100 rectangle turned by 45 degrees has a box
// of about 141 x 141, so a rotated mask clips to that larger box.
Rect CanvasDrawList::ScreenBox(const RectTransform& rt, const Canvas& canvas) const {
    Space space{&rt.transform()->localToWorldMatrix(), canvas.eventCamera()};
    const Rect r = rt.rect();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 p : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMin(), r.yMax()),
                      Vector2(r.xMax(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
        const Vector2 s = space.Map(p);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Walks depth first and pushes an object before its children, so that with equal orders the
// children are drawn over it. `sorting` is the canvas that supplies order and camera; `clip` has a
// meaning only when `clipped` is true.
void CanvasDrawList::Visit(Transform& t, const Canvas& root, const Canvas& sorting,
                           bool clipped, const Rect& clip) {
    GameObject* go = t.gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // A nested canvas switched off hides its subtree.
    for (const Canvas* c : go->GetComponents<Canvas>())
        if (!c->enabled()) return;
    // A nested canvas that sorts on its own gives its subtree its order;
    // masks above it do not clip it.
    const Canvas* own = &sorting;
    // The root canvas is already passed in as `sorting`, so only canvases below it are checked for
    // an order of their own.
    if (&t != root.transform()) {
        const Canvas* nested = go->GetComponent<Canvas>();
        if (nested && nested->isActiveAndEnabled() && nested->overrideSorting()) {
            own = nested;
            clipped = false;
        }
    }
    const Mask* mask = go->GetComponent<Mask>();
    const RectMask2D* rectMask = go->GetComponent<RectMask2D>();
    const bool masks = (mask && mask->MaskEnabled()) || (rectMask && rectMask->IsActive());
    Rect innerClip = clip;
    bool innerClipped = clipped;
    // A mask on an object without a RectTransform has no rectangle to clip to, and its children
    // keep the outer clip.
    const RectTransform* maskRect = masks ? go->GetComponent<RectTransform>() : nullptr;
    if (maskRect) {
        const Rect box = ScreenBox(*maskRect, *own);
        // Nested masks can only narrow the area: an outer clip of 0..100 and a box of 50..150
        // leave 50..100.
        innerClip = clipped ? Intersect(clip, box) : box;
        innerClipped = true;
    }

    if (Graphic* g = go->GetComponent<Graphic>(); g && g->IsActive()) {
        // A mask's own graphic is its rectangle: clipping it by itself
        // changes nothing, so it keeps the outer clip (and its batch).
        const bool hidden = mask && mask->MaskEnabled() && !mask->showMaskGraphic();
        // A hidden mask graphic is left out of the drawing, but the clip computed above still
        // applies to the children.
        if (!hidden) items_.push_back({g, nullptr, own, own->sortingOrder(), clipped, clip});
    }
    // Tested apart from the graphic, so an object with both gives two items, the particles over
    // the graphic.
    if (const ParticleSystem* ps = go->GetComponent<ParticleSystem>();
        ps && ps->isActiveAndEnabled() && ps->particleCount() > 0)
        items_.push_back({nullptr, ps, own, own->sortingOrder(), clipped, clip});
    for (int i = 0; i < t.childCount(); ++i)
        if (Transform* child = t.GetChild(i))
            Visit(*child, root, *own, innerClipped, innerClip);
}

// Prepares mapping_ for one graphic and hands over to the method for its type. A fully transparent
// graphic is skipped before any command is opened; its children are separate items and are not
// affected.
void CanvasDrawList::DrawGraphic(Graphic& g, const Space& space) {
    if (g.renderColor().a <= 0.0f) return;
    const std::shared_ptr<Material> material = g.material();
    CanvasPrograms::Params params{};
    const CanvasProgramId program = ProgramOf(g, material.get(), params);
    const Rect rect = g.rectTransform()->rect();
    mapping_ = {};
    // The font program is kept out of mapping_: its parameters go to DrawText, which turns them
    // into extra glyph layers, so letters stay in the default program and can share commands.
    if (program != CanvasProgramId::Default && program != CanvasProgramId::Font) {
        mapping_.program = program;
        mapping_.params = params;
        mapping_.center = rect.center();
        mapping_.size = {rect.width, rect.height};
        mapping_.toWorld = space.toWorld;
    }
    // Text gets its style from a font material when it has one; an Outline component counts only
    // without it. Types not named here draw the mesh they supply.
    if (auto* image = dynamic_cast<Image*>(&g))
        DrawImage(*image, space);
    else if (auto* raw = dynamic_cast<RawImage*>(&g))
        DrawRawImage(*raw, space);
    else if (auto* text = dynamic_cast<Text*>(&g))
        DrawText(*text, space,
                 program == CanvasProgramId::Font ? &params : OutlineOf(*text, params));
    else
        DrawMesh(g, space);
    // Drops the borrowed matrix pointer and keeps this program from leaking into the next item.
    mapping_ = {};
}

// ---- Programs ------------------------------------------------------------------

CanvasProgramId CanvasDrawList::ProgramOf(const Graphic& g, const Material* material,
                                          CanvasPrograms::Params& params) {
    if (!material) return CanvasProgramId::Default;
    const Shader* shader = material->shader().get();
    const CanvasProgramId id = shader->canvasProgram();
    if (id == CanvasProgramId::Default) return id;
    const CanvasProgramInfo& info = CanvasPrograms::Info(id);
    if (!info.onCanvas) {
        // Remembered by shader address, so many graphics sharing the shader cause one warning,
        // which names the first of them.
        if (std::find(warned_.begin(), warned_.end(), shader) == warned_.end()) {
            warned_.push_back(shader);
            Debug::LogWarning(std::string("Shader \"") + info.shader +
                              "\" draws only into textures (Graphics::Blit); \"" +
                              g.gameObject()->name() + "\" is drawn without it");
        }
        return CanvasProgramId::Default;
    }
    // The font program styles texts; on other graphics it changes nothing.
    if (id == CanvasProgramId::Font && !dynamic_cast<const Text*>(&g))
        return CanvasProgramId::Default;
    // The one place that writes params. With Default returned they keep the caller's zeros, and
    // DrawGraphic can reuse the struct for an outline.
    params = CanvasPrograms::Pack(info, *material);
    return id;
}

// Returns null when the outline would be invisible, which makes DrawText skip the layers.
// Otherwise the result points at the caller's params, which must live until the text is drawn.
const CanvasPrograms::Params* CanvasDrawList::OutlineOf(const Text& text,
                                                        CanvasPrograms::Params& params) {
    const Outline* outline = text.gameObject()->GetComponent<Outline>();
    if (!outline || !outline->IsActive() || outline->effectColor().a <= 0.0f ||
        outline->width() <= 0.0f)
        return nullptr;
    params = CanvasPrograms::FontOutline(outline->effectColor(), outline->width());
    return &params;
}

// The extra coordinate that Vertex stores in the normal for a special program. The radial programs
// work from the rectangle's centre and size, while the sliced fill measures in world space and is
// the one case that needs toWorld.
Vector2 CanvasDrawList::Mapping::Coord(Vector2 local) const {
    switch (program) {
        case CanvasProgramId::RadialArc:
        case CanvasProgramId::RadialProgress:
            return CanvasPrograms::UnitDisc(local, center, size);
        case CanvasProgramId::SlicedFill: {
            const Vector3 world = toWorld->MultiplyPoint3x4({local.x, local.y, 0.0f});
            return CanvasPrograms::FillFraction(params, {world.x, world.y});
        }
        default:
            return {};
    }
}

// ---- Primitives ----------------------------------------------------------------

void CanvasDrawList::Use(CanvasDrawCommand::Source source, std::shared_ptr<Texture> texture) {
    // A texture has meaning for the Texture source alone; clearing it otherwise lets white and
    // atlas draws match in the comparison below.
    if (source != CanvasDrawCommand::Source::Texture) texture.reset();
    if (!commands_.empty()) {
        CanvasDrawCommand& last = commands_.back();
        // clip_ is compared only when clipping is on, since without it the stored rectangle has no
        // effect and must not split a batch.
        const bool sameClip =
            last.clipped == clipped_ &&
            (!clipped_ || (last.clip.x == clip_.x && last.clip.y == clip_.y &&
                           last.clip.width == clip_.width && last.clip.height == clip_.height));
        const bool sameProgram = last.program == mapping_.program &&
                                 (mapping_.program == CanvasProgramId::Default ||
                                  last.params == mapping_.params);
        // Only the last command may be extended. Joining an earlier one would move this geometry
        // under whatever was drawn in between.
        if (last.source == source && last.texture == texture && sameClip && sameProgram) return;
        // The last command received no geometry, for instance because its quads were empty. It is
        // removed and the test repeated, so the command before it may match: after A and an empty
        // B, a further A extends the first A.
        if (last.indexCount == 0) {
            commands_.pop_back();
            Use(source, std::move(texture));
            return;
        }
    }
    CanvasDrawCommand cmd;
    cmd.source = source;
    cmd.texture = std::move(texture);
    cmd.program = mapping_.program;
    cmd.params = mapping_.params;
    cmd.clipped = clipped_;
    cmd.clip = clip_;
    // The command's range starts at the current end of the index list and must stay contiguous, so
    // geometry has to be appended while its command is the last one.
    cmd.firstIndex = static_cast<uint32_t>(geometry_.indices.size());
    commands_.push_back(std::move(cmd));
}

// Maps to pixels here, on the CPU, so graphics with different transforms can share a command. The
// normal is not a direction but carries the program's coordinate.
DrawVertex CanvasDrawList::Vertex(const Space& space, Vector2 local, Vector2 uv,
                                  Color32 color) const {
    DrawVertex dv;
    const Vector2 s = space.Map(local);
    dv.position = {s.x, s.y, 0.0f};
    dv.uv = uv;
    dv.color = color;
    if (mapping_.program != CanvasProgramId::Default) {
        const Vector2 c = mapping_.Coord(local);
        dv.normal = {c.x, c.y, 0.0f};
    }
    return dv;
}

// Empty rectangles are dropped, which callers rely on: a sliced image with a zero border on one
// side simply loses those cells.
void CanvasDrawList::Quad(const Space& space, const Rect& r, const Rect& uv, Color32 color) {
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    // uv.y is the top row of the image.
    geometry_.AddQuad(Vertex(space, {r.xMin(), r.yMin()}, {uv.xMin(), uv.yMax()}, color),
                      Vertex(space, {r.xMax(), r.yMin()}, {uv.xMax(), uv.yMax()}, color),
                      Vertex(space, {r.xMax(), r.yMax()}, {uv.xMax(), uv.yMin()}, color),
                      Vertex(space, {r.xMin(), r.yMax()}, {uv.xMin(), uv.yMin()}, color));
    // Two triangles, six indices; the count must match what AddQuad appended or later commands
    // would read the wrong range.
    commands_.back().indexCount += 6;
}

// Draws a fan around points[0], so the whole outline must be visible from that point. Texture
// coordinates come from the position within `r`, which lets a partial shape show its part of the
// image unstretched.
void CanvasDrawList::Polygon(const Space& space, const std::vector<Vector2>& points,
                             const Rect& r, const Rect& uv, Color32 color) {
    if (points.size() < 3) return;
    // Indices refer to the shared vertex list, so the base is read before the points are appended.
    const auto base = static_cast<uint32_t>(geometry_.vertices.size());
    for (Vector2 p : points) geometry_.vertices.push_back(Vertex(space, p, UvAt(r, uv, p), color));
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, which is 5 - 2 = 3 triangles and 9
    // indices.
    for (uint32_t i = 1; i + 1 < points.size(); ++i)
        geometry_.indices.insert(geometry_.indices.end(), {base, base + i, base + i + 1});
    commands_.back().indexCount += static_cast<uint32_t>(points.size() - 2) * 3;
}

// ---- Images ------------------------------------------------------------------------

namespace {

// Where a ray from `c` along angle `a` leaves `r` (c inside or on its edge).
Vector2 RayExit(const Rect& r, Vector2 c, float a) {
    // Takes the nearest of the sides the ray heads for. In a rectangle of 0..4 by 0..2 with c at
    // (2, 1) and angle 0, t = (4 - 2) / 1 = 2 and the exit is (4, 1).
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e30f;
    // The thresholds skip sides the ray runs parallel to: the float cosine of 90 degrees is tiny
    // but not 0, and with c on that edge the division could give 0 and end the ray at once.
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    if (t > 1e29f) t = 0.0f;
    return {c.x + dx * t, c.y + dy * t};
}

// The filled part of `r` for a radial fill: a fan from `c` sweeping `sweep`
// radians from angle `start`, clockwise (decreasing angles) or not.
std::vector<Vector2> RadialFan(const Rect& r, Vector2 c, float start, float sweep, bool clockwise) {
    // Boundary points keyed by their angle from `start` in the direction of the sweep. In a
    // square, from 90 degrees clockwise by 90: the top middle has key 0, the upper right corner
    // (45 - 90) * -1 = 45, the right middle 90. The upper left corner gets -45, wrapped to 315,
    // and is left out.
    std::vector<std::pair<float, Vector2>> boundary;
    boundary.push_back({0.0f, RayExit(r, c, start)});
    const float dir = clockwise ? -1.0f : 1.0f;
    for (Vector2 corner : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMin()),
                           Vector2(r.xMax(), r.yMax()), Vector2(r.xMin(), r.yMax())}) {
        // A quarter fill is centred on a corner. That corner has no angle as seen from itself, and
        // it already opens the fan.
        if ((corner - c).sqrMagnitude() < 1e-8f) continue;
        const float phi = std::atan2(corner.y - c.y, corner.x - c.x);
        float d = (phi - start) * dir;
        // fmod keeps the sign of its argument, so a negative remainder needs one more turn to land
        // in 0..2 pi.
        d = std::fmod(d, 2.0f * Mathf::PI);
        if (d < 0.0f) d += 2.0f * Mathf::PI;
        // The margins leave out corners lying on the first or last ray, which RayExit already
        // supplies.
        if (d > 1e-5f && d < sweep - 1e-5f) boundary.push_back({d, corner});
    }
    boundary.push_back({sweep, RayExit(r, c, start + dir * sweep)});
    std::sort(boundary.begin(), boundary.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Polygon fans around the first point, so the centre goes first. Beyond half a turn the shape
    // is no longer convex, but it is still fully visible from c.
    std::vector<Vector2> fan{c};
    for (const auto& [d, p] : boundary) fan.push_back(p);
    return fan;
}

}  // namespace

// Without a sprite or texture a plain quad in `color` is drawn, so a missing inline sprite shows
// up as a block.
void CanvasDrawList::DrawSprite(const Sprite* sprite, const Rect& area, const Space& space,
                                Color32 color) {
    if (sprite && sprite->texture)
        Use(CanvasDrawCommand::Source::Texture, sprite->texture);
    else
        Use(CanvasDrawCommand::Source::White, nullptr);
    Quad(space, area, SpriteUv(sprite), color);
}

void CanvasDrawList::DrawImage(Image& image, const Space& space) {
    const std::shared_ptr<Sprite> sprite = image.activeSprite();
    const Color32 color = Color32(image.renderColor());
    const Rect rect = image.rectTransform()->rect();
    const Rect uv = SpriteUv(sprite.get());
    // Opened before the type is examined. A case that then draws nothing can leave an empty
    // command, which the next Use replaces.
    if (sprite && sprite->texture)
        Use(CanvasDrawCommand::Source::Texture, sprite->texture);
    else
        Use(CanvasDrawCommand::Source::White, nullptr);

    switch (image.type()) {
        case Image::Type::Simple:
            Quad(space, image.drawingRect(), uv, color);
            return;
        case Image::Type::Sliced: {
            // Without borders there is nothing to keep unstretched, so the sprite covers the
            // rectangle as one quad.
            if (!sprite || !image.hasBorder()) {
                Quad(space, rect, uv, color);
                return;
            }
            const Vector4 b = image.border();  // left, bottom, right, top (pixels)
            // Converts border pixels to local units; the lower bound keeps a zero pixels-per-unit
            // from dividing.
            const float ppu = std::max(image.pixelsPerUnit(), 1e-4f);
            float l = b.x / ppu, bo = b.y / ppu, ri = b.z / ppu, t = b.w / ppu;
            // Borders larger than the rectangle shrink in proportion.
            if (l + ri > rect.width && l + ri > 0.0f) {
                // With borders of 30 and 10 in a width of 20, k = 0.5 makes them 15 and 5. The
                // middle column then has no width, and Quad drops it.
                const float k = rect.width / (l + ri);
                l *= k;
                ri *= k;
            }
            if (bo + t > rect.height && bo + t > 0.0f) {
                const float k = rect.height / (bo + t);
                bo *= k;
                t *= k;
            }
            const float sw = sprite->rect.width, sh = sprite->rect.height;
            const float xs[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - ri, rect.xMax()};
            const float ys[4] = {rect.yMin(), rect.yMin() + bo, rect.yMax() - t, rect.yMax()};
            // Uses the border in sprite pixels, not the shrunken one, so a squeezed corner still
            // shows its whole artwork. A border of 20 on each side of a 100 pixel sprite gives 0,
            // 0.2, 0.8 and 1.
            const float us[4] = {0.0f, sw > 0 ? b.x / sw : 0, sw > 0 ? 1.0f - b.z / sw : 1, 1.0f};
            // Counted from the sprite's bottom, like ys. The cell rectangle below flips it: in the
            // top row vs[3] = 1, so its v starts at uv.y, the top row of the image.
            const float vs[4] = {0.0f, sh > 0 ? b.y / sh : 0, sh > 0 ? 1.0f - b.w / sh : 1, 1.0f};
            for (int iy = 0; iy < 3; ++iy)
                for (int ix = 0; ix < 3; ++ix) {
                    // The centre cell may be left open, which turns the image into a frame.
                    if (ix == 1 && iy == 1 && !image.fillCenter()) continue;
                    const Rect cell = Rect::MinMaxRect(xs[ix], ys[iy], xs[ix + 1], ys[iy + 1]);
                    // Fractions of the sprite (v from its bottom) into texture space.
                    const Rect cellUv(uv.x + us[ix] * uv.width,
                                      uv.y + (1.0f - vs[iy + 1]) * uv.height,
                                      (us[ix + 1] - us[ix]) * uv.width,
                                      (vs[iy + 1] - vs[iy]) * uv.height);
                    Quad(space, cell, cellUv, color);
                }
            return;
        }
        case Image::Type::Tiled: {
            const float ppu = std::max(image.pixelsPerUnit(), 1e-4f);
            const float tw = sprite ? sprite->rect.width / ppu : 0.0f;
            const float th = sprite ? sprite->rect.height / ppu : 0.0f;
            // Checked before the loops: a tile without size would not advance them. A 250 x 100
            // rectangle with tiles of 100 x 100 counts as 3 * 1 = 3; a count over the limit falls
            // back to one quad.
            if (tw <= 0.0f || th <= 0.0f ||
                std::ceil(rect.width / tw) * std::ceil(rect.height / th) > kMaxTiles) {
                Quad(space, rect, uv, color);
                return;
            }
            // The small margin keeps rounding in the repeated additions from adding a sliver of a
            // tile at the far edge.
            for (float y = rect.yMin(); y < rect.yMax() - 1e-4f; y += th)
                for (float x = rect.xMin(); x < rect.xMax() - 1e-4f; x += tw) {
                    // The last column and row are cut to what remains. In a width of 250 with
                    // tiles of 100, the third tile is 50 wide and shows the left half of the
                    // sprite.
                    const float w = std::min(tw, rect.xMax() - x), h = std::min(th, rect.yMax() - y);
                    // A cut tile shows the sprite's lower-left part.
                    const Rect tileUv(uv.x, uv.y + uv.height * (1.0f - h / th),
                                      uv.width * (w / tw), uv.height * (h / th));
                    Quad(space, Rect(x, y, w, h), tileUv, color);
                }
            return;
        }
        case Image::Type::Filled: {
            const Rect area = image.drawingRect();
            const float amount = image.fillAmount();
            if (amount <= 0.0f) return;
            const int origin = image.fillOrigin();
            switch (image.fillMethod()) {
                case Image::FillMethod::Horizontal: {
                    // The part is cut from the area but textured relative to the whole of it, so
                    // the image is revealed and not squeezed. With width 200, amount 0.25 and
                    // origin 1, the part covers the last 50 units and u runs over the last
                    // quarter.
                    const float w = area.width * amount;
                    const Rect part = origin == 1 ? Rect(area.xMax() - w, area.y, w, area.height)
                                                  : Rect(area.x, area.y, w, area.height);
                    Polygon(space,
                            {{part.xMin(), part.yMin()}, {part.xMax(), part.yMin()},
                             {part.xMax(), part.yMax()}, {part.xMin(), part.yMax()}},
                            area, uv, color);
                    return;
                }
                case Image::FillMethod::Vertical: {
                    // Origin 1 fills down from the top edge, other values up from the bottom. A
                    // height of 80 at amount 0.5 draws the 40 units next to that edge.
                    const float h = area.height * amount;
                    const Rect part = origin == 1 ? Rect(area.x, area.yMax() - h, area.width, h)
                                                  : Rect(area.x, area.y, area.width, h);
                    Polygon(space,
                            {{part.xMin(), part.yMin()}, {part.xMax(), part.yMin()},
                             {part.xMax(), part.yMax()}, {part.xMin(), part.yMax()}},
                            area, uv, color);
                    return;
                }
                default:
                    break;
            }
            // The radial methods arrive here. A full one is an ordinary quad, which also avoids a
            // full-circle fan whose first and last rays coincide.
            if (amount >= 1.0f) {
                Quad(space, area, uv, color);
                return;
            }
            constexpr float kDeg = Mathf::Deg2Rad;
            const bool cw = image.fillClockwise();
            const Vector2 mid = area.center();
            Vector2 c = mid;
            float startCw = 0.0f, full = 2.0f * Mathf::PI;
            // The fan starts at a corner, and the quarter turn clockwise from its start angle
            // covers the inside of the rectangle. At the lower-left corner, origin 0, that runs
            // from 90 degrees (up) to 0 (right).
            if (image.fillMethod() == Image::FillMethod::Radial90) {
                full = 90.0f * kDeg;
                const Vector2 corners[4] = {{area.xMin(), area.yMin()},
                                            {area.xMin(), area.yMax()},
                                            {area.xMax(), area.yMax()},
                                            {area.xMax(), area.yMin()}};
                const float starts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
                // The mask keeps the index within the four entries whatever origin is stored;
                // corners and starts must stay in the same order.
                c = corners[origin & 3];
                startCw = starts[origin & 3] * kDeg;
            } else if (image.fillMethod() == Image::FillMethod::Radial180) {
                // A half turn around the middle of an edge. For origin 0, the bottom edge, it runs
                // clockwise from 180 degrees (left) over the top to 0 (right).
                full = 180.0f * kDeg;
                const Vector2 edges[4] = {{mid.x, area.yMin()},
                                          {area.xMin(), mid.y},
                                          {mid.x, area.yMax()},
                                          {area.xMax(), mid.y}};
                const float starts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
                c = edges[origin & 3];
                startCw = starts[origin & 3] * kDeg;
            } else {
                const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom right top left
                startCw = starts[origin & 3] * kDeg;
            }
            // Counter-clockwise partial fills start from the other end of
            // their range; full circles from the same origin.
            const bool circle = image.fillMethod() == Image::FillMethod::Radial360;
            // For a quarter fill at origin 0 the start moves from 90 to 90 - 90 = 0 degrees. An
            // amount of 0.5 then covers 0 to 45 counter-clockwise, instead of 90 down to 45.
            const float start = cw || circle ? startCw : startCw - full;
            Polygon(space, RadialFan(area, c, start, full * amount, cw), area, uv, color);
            return;
        }
    }
}

// Takes the whole rectangle and the component's own uv window. A window with y = 0 and height
// 0.25, the bottom quarter, becomes v = 1 - 0 - 0.25 = 0.75, the top row of that quarter.
void CanvasDrawList::DrawRawImage(RawImage& image, const Space& space) {
    const Rect rect = image.rectTransform()->rect();
    const Rect& r = image.uvRect();
    if (image.texture())
        Use(CanvasDrawCommand::Source::Texture, image.texture());
    else
        Use(CanvasDrawCommand::Source::White, nullptr);
    // uvRect counts v from the bottom of the texture.
    Quad(space, rect, Rect(r.x, 1.0f - r.y - r.height, r.width, r.height),
         Color32(image.renderColor()));
}

// ---- Meshes -------------------------------------------------------------------------

void CanvasDrawList::DrawMesh(Graphic& g, const Space& space) {
    const Mesh& mesh = g.canvasMesh();
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<int>& triangles = mesh.triangles();
    // Leaves before Use, so an empty mesh opens no command and cannot split a batch.
    if (vertices.empty() || triangles.empty()) return;
    Use(CanvasDrawCommand::Source::White, nullptr);
    // The mesh's own colours, under the tint and the groups' alpha.
    Color k = g.tint();
    // Group alpha is multiplied in here because tint() is used in place of the renderColor() that
    // the image paths take.
    k.a *= CanvasGroup::Resolve(g.gameObject()).alpha;
    const std::vector<Color32>& colors = mesh.colors32();
    const std::vector<Vector2>& uvs = mesh.uv();
    // Optional arrays count only when they have one entry per vertex; a shorter one would be read
    // past its end. Otherwise the tint stands alone and the coordinates are zero.
    const bool coloured = colors.size() == vertices.size();
    const bool mapped = uvs.size() == vertices.size();
    const auto base = static_cast<uint32_t>(geometry_.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Color c = coloured ? Color(colors[i]) * k : k;
        geometry_.vertices.push_back(Vertex(space, {vertices[i].x, vertices[i].y},
                                            mapped ? uvs[i] : Vector2(), Color32(c)));
    }
    // The mesh counts its indices from its own first vertex: with 40 vertices already in the list,
    // index 2 becomes 42.
    for (int index : triangles) geometry_.indices.push_back(base + static_cast<uint32_t>(index));
    commands_.back().indexCount += static_cast<uint32_t>(triangles.size());
}

// Builds its vertices itself, since the particles are in world space and have no rectangle for
// Vertex to map. `root` is the canvas the item sorts under, and its axes make the quads lie flat
// in it.
void CanvasDrawList::DrawParticles(const ParticleSystem& ps, const Canvas& root) {
    const Space space{nullptr, root.eventCamera()};
    // Quads in the canvas's plane; sizes scale with the system's hierarchy
    // (canvas units), positions are the simulation's world points.
    const Transform* plane = root.transform();
    const Vector3 right = plane->right(), up = plane->up();
    // One factor for both directions, taken from the x scale. The absolute value keeps a mirrored
    // parent from turning the quads around.
    const float scale = std::fabs(ps.transform()->lossyScale().x);
    const float alpha = CanvasGroup::Resolve(ps.gameObject()).alpha;
    mapping_ = {};
    // Parameters stay at their defaults, so particle systems drawn one after another under the
    // same clip can share a command.
    mapping_.program = CanvasProgramId::ParticleDisc;
    Use(CanvasDrawCommand::Source::White, nullptr);
    for (const ParticleSystem::Particle& p : ps.particles()) {
        const float half = 0.5f * p.size * scale;
        const Vector3 r = right * half, u = up * half;
        Color c = p.color;
        c.a *= alpha;
        const Color32 color(c);
        auto corner = [&](const Vector3& world, float x, float y) {
            DrawVertex dv;
            const Vector2 s = space.World(world);
            dv.position = {s.x, s.y, 0.0f};
            // Corner coordinates of -1..1 become 0..1 with v running down: the top, y = 1, gives v
            // = 0. The normal keeps the -1..1 values as the position within the disc.
            dv.uv = {0.5f * (x + 1.0f), 0.5f * (1.0f - y)};
            dv.normal = {x, y, 0.0f};
            dv.color = color;
            return dv;
        };
        geometry_.AddQuad(corner(p.position - r - u, -1, -1), corner(p.position + r - u, 1, -1),
                          corner(p.position + r + u, 1, 1), corner(p.position - r + u, -1, 1));
        commands_.back().indexCount += 6;
    }
    mapping_ = {};
}

// ---- Text ----------------------------------------------------------------------------

struct CanvasDrawList::Placed {
    // Points into the text's parsed result, so the placed list must not outlive the DrawText call.
    const RichTextSprite* tag = nullptr;  // an inline sprite; else a glyph
    Rect area;                            // the sprite's
    Font* font = nullptr;
    uint32_t cp = 0;
    // Already multiplied by the screen scale, unlike the pen, which is in local units.
    float px = 0.0f;  // em size, pixels
    Vector2 pen;      // on the baseline, local units
    Color color;
};

// Looks up the variant by name: for a base called "Sans", bold asks for "Sans-Bold" and bold
// italic for "Sans-BoldOblique".
std::shared_ptr<Font> CanvasDrawList::Variant(const std::shared_ptr<Font>& base, bool bold,
                                              bool italic) {
    if (!bold && !italic) return base;
    UiAssets* assets = UiAssets::Instance();
    if (!assets) return base;
    // A font without the variant draws with its base.
    const std::string name =
        base->name() + (bold && italic ? "-BoldOblique" : bold ? "-Bold" : "-Oblique");
    auto font = assets->FindFont(name);
    return font ? font : base;
}

// Lays out the visible lines into `placed` first and draws afterwards, since the shadow and
// outline layers need several passes over the same letters. A null `font` means plain letters
// without layers.
void CanvasDrawList::DrawText(Text& text, const Space& space,
                              const CanvasPrograms::Params* font) {
    const std::shared_ptr<Font> baseFont = text.font();
    if (!baseFont || !atlas_.Usable(*baseFont)) return;
    const RichText::Result& parsed = text.parsedText();
    const std::vector<TextLayout::Line> lines = text.lines();
    if (lines.empty()) return;
    const float size = text.fontSizeUsed();
    const float ppu = space.PixelsPerUnit();
    const Rect rect = text.rectTransform()->rect();
    const Color baseColor = text.renderColor();
    const float groupAlpha = CanvasGroup::Resolve(text.gameObject()).alpha;
    // The alignment is read as a cell of a 3 x 3 grid: value 5 gives column 5 % 3 = 2, right, and
    // row 5 / 3 = 1, middle. The enum must keep that order.
    const int anchor = static_cast<int>(text.alignment());
    const int column = anchor % 3, row = anchor / 3;

    // Style of a byte of the plain text.
    auto runAt = [&](size_t pos) -> const RichTextRun* {
        // A position outside the runs takes the style of the last one; null comes back only when
        // there are no runs.
        for (const auto& run : parsed.runs)
            if (pos >= run.start && pos < run.start + run.text.size()) return &run;
        return parsed.runs.empty() ? nullptr : &parsed.runs.back();
    };
    auto spritesIn = [&](const TextLayout::Line& line, bool last) {
        // The end of a line is exclusive, so a sprite there is left to the following line; the
        // last line has none after it and takes the sprite itself.
        std::vector<const RichTextSprite*> out;
        for (const auto& s : parsed.sprites)
            if ((s.position >= line.start && s.position < line.end) ||
                (last && s.position == line.end))
                out.push_back(&s);
        return out;
    };
    // Laid-out items of a line: glyphs and sprites, in order, with advances.
    struct Item {
        bool sprite = false;
        const RichTextSprite* tag = nullptr;
        uint32_t cp = 0;
        std::shared_ptr<Font> font;
        float px = 0.0f;  // em size, pixels
        Color color;
        float advance = 0.0f;  // local units
    };

    // Lines that do not fit the rectangle are dropped (truncate); the rest
    // are aligned as a block.
    const bool truncate = text.verticalOverflow() == Text::VerticalWrapMode::Truncate;
    // The first line is kept even when it is too tall. In a height of 50, lines of 20 add up to
    // 20, 40 and 60; the third exceeds 50.5, so two stay visible.
    size_t visible = 0;
    float total = 0.0f;
    for (const auto& l : lines) {
        if (truncate && visible > 0 && total + l.height > rect.height + 0.5f) break;
        total += l.height;
        ++visible;
    }
    // y grows upwards and lines are placed downwards from `top`. Centred at 0 with a total of 40,
    // the block starts at 20 and ends at -20.
    float top = row == 0 ? rect.yMax()
                : row == 1 ? rect.center().y + total * 0.5f
                           : rect.yMin() + total;
    std::vector<Placed> placed;

    for (size_t li = 0; li < visible; ++li) {
        const TextLayout::Line& line = lines[li];
        const float lineTop = top;
        top -= line.height;

        std::vector<Item> items;
        auto sprites = spritesIn(line, li + 1 == lines.size());
        size_t nextSprite = 0;
        float width = 0.0f;
        float maxScale = 0.0f;
        // Called before the letter at `pos` is added, so a sprite standing at that position comes
        // ahead of it.
        auto addSpritesUpTo = [&](size_t pos) {
            while (nextSprite < sprites.size() && sprites[nextSprite]->position <= pos) {
                Item it;
                it.sprite = true;
                it.tag = sprites[nextSprite++];
                it.advance = TextLayout::kSpriteAdvance * size * it.tag->scale;
                maxScale = std::max(maxScale, it.tag->scale);
                width += it.advance;
                items.push_back(it);
            }
        };
        size_t i = line.start;
        uint32_t prev = 0;
        std::shared_ptr<Font> prevFont;
        while (i < line.end && i < parsed.plainText.size()) {
            addSpritesUpTo(i);
            const RichTextRun* run = runAt(i);
            const uint32_t cp = NextCodepoint(parsed.plainText, i);
            // Line breaks take no space and are not drawn.
            if (cp == '\n' || cp == '\r') continue;
            Item it;
            it.cp = cp;
            const float scale = run ? run->scale : 1.0f;
            it.font = Variant(baseFont, run && run->bold, run && run->italic);
            // A variant the atlas cannot use falls back to the base font, which was checked on
            // entry.
            if (!atlas_.Usable(*it.font)) it.font = baseFont;
            // Glyphs are requested at their size on screen, and their metrics are divided by ppu
            // to return to local units. Size 20, scale 1.5 and ppu 2 ask for 60 pixels; an advance
            // of 30 pixels is then 15 units.
            it.px = size * scale * ppu;
            if (run && run->color) {
                // A tag colour replaces the component's; tint and group alpha still apply.
                it.color = *run->color * text.tint();
                it.color.a *= groupAlpha;
            } else {
                it.color = baseColor;
            }
            const FontAtlas::Glyph g = atlas_.GetGlyph(*it.font, cp, it.px);
            float kern = 0.0f;
            if (prev && prevFont == it.font) kern = atlas_.Kerning(*it.font, prev, cp, it.px) / ppu;
            it.advance = g.advance / ppu + kern;
            width += it.advance;
            maxScale = std::max(maxScale, scale);
            prev = cp;
            prevFont = it.font;
            items.push_back(std::move(it));
        }
        // Picks up sprites after the last letter, including those on a line without letters.
        addSpritesUpTo(line.end);
        // An empty line has no scale to offer; 1 keeps the metrics below from being asked for size
        // 0.
        if (maxScale <= 0.0f) maxScale = 1.0f;

        // Needs the finished width, which is why items are measured for the whole line before they
        // get positions.
        float x = column == 0 ? rect.xMin()
                  : column == 1 ? rect.center().x - width * 0.5f
                                : rect.xMax() - width;
        // Baseline: the line's box holds ascent + descent of its largest size,
        // centred in the line height.
        const float em = size * maxScale;
        // Taken from the base font even when the line mixes variants, so bold or italic words do
        // not move the baseline.
        const FontAtlas::Metrics m = atlas_.GetMetrics(*baseFont, em * ppu);
        const float asc = m.ascent / ppu, desc = m.descent / ppu;
        // With a line height of 30, ascent 16 and descent 4, the spare 10 is split in two and the
        // baseline lies 5 + 16 = 21 below the line's top.
        const float baseline = lineTop - (line.height - (asc + desc)) * 0.5f - asc;

        for (const Item& it : items) {
            if (it.sprite) {
                // Sprites sit on the baseline and rise one em (times their scale).
                Placed p;
                p.tag = it.tag;
                // A square as wide as the sprite's advance, its lower edge dropped below the
                // baseline by the scaled descent.
                p.area = Rect(x, baseline - desc * it.tag->scale, it.advance, it.advance);
                placed.push_back(p);
            } else if (it.cp != ' ' && it.cp != '\t') {
                Placed p;
                p.font = it.font.get();
                p.cp = it.cp;
                p.px = it.px;
                p.pen = {x, baseline};
                p.color = it.color;
                placed.push_back(p);
            }
            // Spaces and tabs are not placed but still move the pen.
            x += it.advance;
        }
    }

    // Draws one letter from the atlas. Its box is in pixels around the pen, so it is divided by
    // ppu here and scaled back when Quad maps it to the screen. A glyph that is absent or has no
    // width is skipped.
    auto glyph = [&](const Placed& p, const FontAtlas::Glyph& g, Vector2 offset, const Color& c) {
        if (!g.found || g.right <= g.left) return;
        Use(CanvasDrawCommand::Source::FontAtlas, nullptr);
        const float x = p.pen.x + offset.x, y = p.pen.y + offset.y;
        const Rect box = Rect::MinMaxRect(x + g.left / ppu, y + g.bottom / ppu, x + g.right / ppu,
                                          y + g.top / ppu);
        Quad(space, box, Rect::MinMaxRect(g.u0, g.v0, g.u1, g.v1), Color32(c));
    };
    Color face = Color::white();
    if (font) {
        // Every shadow under every outline under every letter, so a letter's
        // outline never covers its neighbour.
        const CanvasPrograms::Params& f = *font;
        // Fixed layout of the parameters: face 0-3, outline 4-7, shadow 8-11, outline width 12,
        // shadow offset 13-14, softness 15. Whatever fills them for DrawText must use the same
        // order.
        face = Color(f[0], f[1], f[2], f[3]);
        const Color outline(f[4], f[5], f[6], f[7]), shadow(f[8], f[9], f[10], f[11]);
        // Width and softness become pixels because the atlas rasterises with them; the offset
        // stays in local units because it is added to the pen.
        const float width = std::max(f[12], 0.0f) * ppu, soft = std::max(f[15], 0.0f) * ppu;
        const Vector2 offset(f[13], f[14]);
        auto layer = [&](const Color& colour, const FontAtlas::Effect& effect, Vector2 at) {
            for (const Placed& p : placed) {
                if (p.tag) continue;
                Color c = colour;
                // The letter's own alpha carries over, so a faded letter does not leave a solid
                // outline behind.
                c.a *= p.color.a;
                glyph(p, atlas_.GetGlyph(*p.font, p.cp, p.px, effect), at, c);
            }
        };
        // The shadow is widened by the outline width, so it matches the outlined letter, and it is
        // drawn even when that width is 0.
        if (shadow.a > 0.0f) layer(shadow, {width, soft}, offset);
        if (outline.a > 0.0f && width > 0.0f) layer(outline, {width, 0.0f}, {});
    }
    // The top layer. Letters and sprites follow the text order, and switching between the atlas
    // and a sprite's texture opens a new command.
    for (const Placed& p : placed) {
        if (p.tag) {
            const std::shared_ptr<Sprite> sprite = text.ResolveSprite(*p.tag);
            // An inline sprite keeps its own colours and takes only the text's alpha.
            DrawSprite(sprite.get(), p.area, space, Color32(Color(1.0f, 1.0f, 1.0f, baseColor.a)));
        } else {
            glyph(p, atlas_.GetGlyph(*p.font, p.cp, p.px), {}, p.color * face);
        }
    }
}

}  // namespace engine
