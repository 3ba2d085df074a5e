#pragma once
// Turns the enabled canvases into one list of textured triangles in screen
// pixels (origin bottom left), in drawing order: root canvases in render
// order; under a root, every graphic by the sorting order of its canvas
// (the nearest one that overrides sorting, at any depth, else the root) and
// in hierarchy order among equals (later siblings on top), the order in
// which pointers find them. Images (simple, sliced, tiled, filled), raw images, texts
// (rich-text runs and inline sprites, glyphs from the font atlas) and the
// meshes of other graphics are built here, and the particles of every
// particle system under a canvas, in the same order (the scene draw list
// leaves those out). Canvas groups' alpha is in each graphic's render colour,
// and masks become scissor rectangles.
//
// A graphic whose material's shader names a canvas program (CanvasProgram.h)
// draws in a command of that program with the material's packed values; each
// vertex's normal.xy then carries the program's coordinate (the unit disc of
// the rectangle for the radial programs, the fill fraction for the sliced
// fill, -1..1 across a particle). A text of the "UI/Font" program is drawn
// as shadows, then outlines, then letters, from grown glyphs of the atlas;
// a text with an Outline component (and no such material) is outlined so.
// The front end uploads the geometry and issues one draw per command.

#include <memory>
#include <vector>

#include "engine/draw/DrawGeometry.h"
#include "engine/draw/FontAtlas.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/CanvasProgram.h"

namespace engine {

class Camera;
class Canvas;
class Font;
class Graphic;
class Image;
class Material;
class ParticleSystem;
class RawImage;
class RectTransform;
class Shader;
class Sprite;
class Text;
class Texture;
class Transform;
struct Matrix4x4;

struct CanvasDrawCommand {
    enum class Source { White, Texture, FontAtlas };
    Source source = Source::White;
    std::shared_ptr<Texture> texture;  // for Source::Texture
    CanvasProgramId program = CanvasProgramId::Default;
    CanvasPrograms::Params params{};  // the program's packed values
    bool clipped = false;
    Rect clip;  // scissor rectangle, screen pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class CanvasDrawList {
public:
    explicit CanvasDrawList(FontAtlas& atlas) : atlas_(atlas) {}

    /// Rebuilds from every enabled root canvas of the running engine.
    void Build();
    /// Starts an empty list / appends one root canvas (tests build one).
    void Clear();
    void AddCanvas(Canvas& canvas);

    const DrawGeometry& geometry() const { return geometry_; }
    const std::vector<CanvasDrawCommand>& commands() const { return commands_; }
    FontAtlas& atlas() { return atlas_; }

private:
    struct Space;   // local rectangle space to screen pixels
    struct Placed;  // a laid-out glyph or inline sprite of a text
    /// The program of the graphic being drawn, and what its coordinates
    /// are taken from.
    struct Mapping {
        CanvasProgramId program = CanvasProgramId::Default;
        CanvasPrograms::Params params{};
        Vector2 center, size;  // the graphic's rectangle, local units
        const Matrix4x4* toWorld = nullptr;
        Vector2 Coord(Vector2 local) const;
    };
    /// A graphic or particle system to draw, with the canvas it sorts by.
    struct Item {
        Graphic* graphic = nullptr;
        const ParticleSystem* particles = nullptr;
        const Canvas* canvas = nullptr;
        int order = 0;
        bool clipped = false;
        Rect clip;
    };
    /// Gathers the items under `t` in hierarchy order; `sorting` is the
    /// canvas the items above sort by.
    void Visit(Transform& t, const Canvas& root, const Canvas& sorting, bool clipped,
               const Rect& clip);
    void DrawGraphic(Graphic& g, const Space& space);
    void DrawImage(Image& image, const Space& space);
    void DrawRawImage(RawImage& image, const Space& space);
    void DrawText(Text& text, const Space& space, const CanvasPrograms::Params* font);
    void DrawMesh(Graphic& g, const Space& space);
    void DrawParticles(const ParticleSystem& ps, const Canvas& root);
    void DrawSprite(const Sprite* sprite, const Rect& area, const Space& space, Color32 color);
    /// Screen-space box of a rectangle transform.
    Rect ScreenBox(const RectTransform& rt, const Canvas& canvas) const;
    /// The current program (and its values) joins the batching key.
    void Use(CanvasDrawCommand::Source source, std::shared_ptr<Texture> texture);
    DrawVertex Vertex(const Space& space, Vector2 local, Vector2 uv, Color32 color) const;
    void Quad(const Space& space, const Rect& r, const Rect& uv, Color32 color);
    void Polygon(const Space& space, const std::vector<Vector2>& points, const Rect& r,
                 const Rect& uv, Color32 color);
    std::shared_ptr<Font> Variant(const std::shared_ptr<Font>& base, bool bold, bool italic);
    /// The program a graphic's material draws with, its values packed.
    CanvasProgramId ProgramOf(const Graphic& g, const Material* material,
                              CanvasPrograms::Params& params);
    /// A text's Outline component as font program values in `params`, or
    /// null without an active one.
    static const CanvasPrograms::Params* OutlineOf(const Text& text,
                                                   CanvasPrograms::Params& params);

    FontAtlas& atlas_;
    DrawGeometry geometry_;
    std::vector<CanvasDrawCommand> commands_;
    bool clipped_ = false;
    Rect clip_;
    Mapping mapping_;
    std::vector<Item> items_;
    std::vector<const Shader*> warned_;  // texture-only programs already reported
};

}  // namespace engine
