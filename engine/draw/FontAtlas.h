#pragma once
// Glyphs of the UI fonts rasterised on demand (stb_truetype) into one
// single-channel atlas, one entry per font, code point and pixel size. The
// canvas builder asks for the glyphs it lays out; the front end re-uploads the
// atlas when its revision changes. When the atlas is full it is cleared at the
// start of the next frame and refilled with what that frame draws. Outlined
// and glowing text asks for grown (and softened) variants of a glyph, made
// from its distance field and kept in the atlas like the glyph itself.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

class Font;

class FontAtlas {
public:
    static constexpr int kDefaultSize = 1024;
    /// Glyphs larger than this (pixels) are drawn at this size, scaled up.
    static constexpr int kMaxPixelSize = 160;

    struct Glyph {
        bool found = false;  // false: the font has no such glyph (drawn as nothing)
        /// Quad relative to the pen on the baseline, pixels, y up.
        float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
        /// Atlas coordinates 0..1 (v from the atlas's first row).
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
        float advance = 0.0f;
    };
    /// A variant of a glyph, in pixels at the size asked for: the letter grown
    /// by `dilate` (an outline's width), its grown edge fading out over
    /// `soften` (a glow or soft shadow). Each is capped at kMaxEffect raster
    /// pixels and kept to a quarter pixel.
    struct Effect {
        float dilate = 0.0f;
        float soften = 0.0f;
    };
    static constexpr float kMaxEffect = 16.0f;

    struct Metrics {
        float ascent = 0.0f;   // above the baseline, pixels
        float descent = 0.0f;  // below the baseline (positive), pixels
        float lineGap = 0.0f;
    };

    explicit FontAtlas(int size = kDefaultSize);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    /// Whether the font's file could be read and parsed (logged once if not).
    bool Usable(Font& font);
    /// Metrics at `pixelSize` (the em size in pixels).
    Metrics GetMetrics(Font& font, float pixelSize);
    /// The glyph at `pixelSize`, rasterised on first use. Sizes are rounded
    /// to whole pixels; the quad and advance are scaled to `pixelSize`.
    Glyph GetGlyph(Font& font, uint32_t codepoint, float pixelSize);
    /// The glyph's variant with `effect`; its quad is larger than the
    /// glyph's by the grown and softened margin.
    Glyph GetGlyph(Font& font, uint32_t codepoint, float pixelSize, const Effect& effect);
    /// Extra advance between two code points, pixels.
    float Kerning(Font& font, uint32_t first, uint32_t second, float pixelSize);

    /// Clears the atlas if it filled up during the last frame.
    void BeginFrame();

    int width() const { return size_; }
    int height() const { return size_; }
    /// Coverage 0..255, width() * height(), first row first.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Changes whenever pixels change.
    uint64_t revision() const { return revision_; }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct FaceEntry;
    FaceEntry* Face(Font& font);
    /// Each false when the atlas is full.
    bool Rasterise(FaceEntry& face, int index, float scale, Glyph& g);
    bool RasteriseGrown(FaceEntry& face, int index, float scale, float dilate, float soften,
                        Glyph& g);
    /// The glyph's quad and atlas rectangle for a bitmap at (px, py).
    void Place(Glyph& g, int x0, int y0, int w, int h, int px, int py);
    bool Pack(int w, int h, int& x, int& y);
    void Clear();

    int size_;
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 1;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool full_ = false;
    std::map<const Font*, std::unique_ptr<FaceEntry>> faces_;
    // Font, code point, raster size, dilate and soften in quarter raster pixels.
    std::map<std::tuple<const Font*, uint32_t, int, int, int>, Glyph> glyphs_;
};

}  // namespace engine
