#pragma once
// Turns the enabled canvases into one list of textured triangles in screen
// pixels (origin bottom left), in drawing order: root canvases in render
// order, nested canvases that override sorting after their root by sorting
// order, and inside a canvas every graphic in hierarchy order (later siblings
// on top). Images (simple, sliced, tiled, filled), raw images and texts
// (rich-text runs and inline sprites, glyphs from the font atlas) are built
// here; canvas groups' alpha is in each graphic's render colour, and masks
// become scissor rectangles. The front end uploads the geometry and issues
// one draw per command.

#include <memory>
#include <vector>

#include "engine/draw/DrawGeometry.h"
#include "engine/draw/FontAtlas.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class Font;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class Texture;
class Transform;

struct CanvasDrawCommand {
    enum class Source { White, Texture, FontAtlas };
    Source source = Source::White;
    std::shared_ptr<Texture> texture;  // for Source::Texture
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
    struct Space;  // local rectangle space to screen pixels
    void Visit(Transform& t, const Canvas& root, bool clipped, const Rect& clip,
               std::vector<Canvas*>* deferred);
    void DrawGraphic(Graphic& g, const Space& space);
    void DrawImage(Image& image, const Space& space);
    void DrawRawImage(RawImage& image, const Space& space);
    void DrawText(Text& text, const Space& space);
    void DrawSprite(const Sprite* sprite, const Rect& area, const Space& space, Color32 color);
    /// Screen-space box of a rectangle transform.
    Rect ScreenBox(const RectTransform& rt, const Canvas& canvas) const;
    void Use(CanvasDrawCommand::Source source, std::shared_ptr<Texture> texture);
    void Quad(const Space& space, const Rect& r, const Rect& uv, Color32 color);
    void Polygon(const Space& space, const std::vector<Vector2>& points, const Rect& r,
                 const Rect& uv, Color32 color);
    std::shared_ptr<Font> Variant(const std::shared_ptr<Font>& base, bool bold, bool italic);

    FontAtlas& atlas_;
    DrawGeometry geometry_;
    std::vector<CanvasDrawCommand> commands_;
    bool clipped_ = false;
    Rect clip_;
};

}  // namespace engine
