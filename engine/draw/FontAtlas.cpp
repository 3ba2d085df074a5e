/*
 * Rasterises glyphs into a single-channel bitmap and hands out their quads and atlas coordinates.
 * GetGlyph turns a request into a cache key; on a miss it has Rasterise or RasteriseGrown draw the
 * glyph, which reserve room through Pack and fill in the quad through Place. When Pack runs out of
 * room it only sets a flag, and BeginFrame does the clearing, so coordinates handed out during a
 * frame stay valid until the next BeginFrame. Parsed faces are kept apart from the glyphs and
 * survive a clear.
 */
#include "engine/draw/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/ui/Font.h"

namespace engine {

// One parsed font. ok stays false when loading or parsing failed, and the other fields may then
// not be used; the vertical metrics are in unscaled font units.
struct FontAtlas::FaceEntry {
    bool ok = false;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

FontAtlas::FontAtlas(int size) : size_(std::max(64, size)) {
    pixels_.assign(static_cast<size_t>(size_) * size_, 0);
}

// Defined here because destroying the unique_ptr values in faces_ needs the complete FaceEntry.
FontAtlas::~FontAtlas() = default;

FontAtlas::FaceEntry* FontAtlas::Face(Font& font) {
    // A failed font gets an entry as well, so it is neither loaded nor reported again.
    auto it = faces_.find(&font);
    if (it != faces_.end()) return it->second.get();
    auto entry = std::make_unique<FaceEntry>();
    if (font.LoadData() && !font.data().empty()) {
        const unsigned char* bytes = font.data().data();
        const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
        // stb_truetype keeps a pointer to these bytes instead of copying them, so the font's data
        // must stay in place while the entry is in use.
        if (offset >= 0 && stbtt_InitFont(&entry->info, bytes, offset)) {
            entry->ok = true;
            stbtt_GetFontVMetrics(&entry->info, &entry->ascent, &entry->descent, &entry->lineGap);
        } else {
            Debug::LogError("Font '" + font.name() + "' (" + font.path().string() +
                            ") is not a TrueType font");
        }
    }
    return faces_.emplace(&font, std::move(entry)).first->second.get();
}

bool FontAtlas::Usable(Font& font) {
    return Face(font)->ok;
}

FontAtlas::Metrics FontAtlas::GetMetrics(Font& font, float pixelSize) {
    FaceEntry* face = Face(font);
    if (!face->ok) return {pixelSize * 0.8f, pixelSize * 0.2f, 0.0f};
    const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, pixelSize);
    // stb_truetype gives the descent as a negative height below the baseline, hence the sign
    // change.
    return {face->ascent * scale, -face->descent * scale, face->lineGap * scale};
}

float FontAtlas::Kerning(Font& font, uint32_t first, uint32_t second, float pixelSize) {
    FaceEntry* face = Face(font);
    if (!face->ok) return 0.0f;
    const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, pixelSize);
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(first),
                                                            static_cast<int>(second))) *
           scale;
}

FontAtlas::Glyph FontAtlas::GetGlyph(Font& font, uint32_t codepoint, float pixelSize) {
    return GetGlyph(font, codepoint, pixelSize, Effect{});
}

FontAtlas::Glyph FontAtlas::GetGlyph(Font& font, uint32_t codepoint, float pixelSize,
                                     const Effect& effect) {
    FaceEntry* face = Face(font);
    if (!face->ok || !(pixelSize > 0.0f)) return {};
    const int raster = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize);
    // Size 200 is rasterised at 160 with k = 1.25. The cache holds raster-size glyphs, so each
    // return path applies k to a copy; u and v need no scaling.
    const float k = pixelSize / static_cast<float>(raster);
    auto scaled = [k](Glyph g) {
        g.left *= k;
        g.right *= k;
        g.top *= k;
        g.bottom *= k;
        g.advance *= k;
        return g;
    };
    // The effect in raster pixels, in quarters.
    auto quarters = [k](float px) {
        if (!(px > 0.0f)) return 0;
        // Quarter steps keep the key integral and limit the variants: at k = 1 a dilate of 2.1
        // becomes 8, that is 2.0 pixels. The cap makes 64 the largest value.
        return static_cast<int>(std::lround(std::min(px / k, kMaxEffect) * 4.0f));
    };
    const int dilate = quarters(effect.dilate), soften = quarters(effect.soften);
    const auto key =
        std::make_tuple(static_cast<const Font*>(&font), codepoint, raster, dilate, soften);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return scaled(it->second);

    Glyph g;
    const int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint));
    const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(raster));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
    g.advance = advance * scale;
    // Index 0 is the font's missing-glyph shape. Such a code point is cached as not found, without
    // using atlas room.
    g.found = index != 0 || codepoint == 0;
    // On failure the glyph is left out of the cache, so a later call tries again. The caller still
    // gets the right advance with an empty quad, which keeps the layout steady.
    if (g.found && !(dilate == 0 && soften == 0 ? Rasterise(*face, index, scale, g)
                                                 : RasteriseGrown(*face, index, scale, dilate * 0.25f,
                                                                  soften * 0.25f, g)))
        return scaled(g);  // full: drawn from next frame on
    glyphs_.emplace(key, g);
    return scaled(g);
}

bool FontAtlas::Rasterise(FaceEntry& face, int index, float scale, Glyph& g) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face.info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return true;  // a space: nothing to draw
    int px = 0, py = 0;
    if (!Pack(w, h, px, py)) return false;
    // The row stride is the atlas width, so the glyph is written straight into its rectangle.
    stbtt_MakeGlyphBitmap(&face.info, &pixels_[static_cast<size_t>(py) * size_ + px], w, h, size_,
                          scale, scale, index);
    Place(g, x0, y0, w, h, px, py);
    return true;
}

bool FontAtlas::RasteriseGrown(FaceEntry& face, int index, float scale, float dilate,
                               float soften, Glyph& g) {
    // A distance field with room for the grown, softened edge, 8 bits over
    // the padding outside the letter.
    const int pad = static_cast<int>(std::ceil(dilate + soften)) + 2;
    // Spreads the 127 steps below the edge value 128 over the padding. With dilate 2 and no
    // soften, pad is 4 and one pixel is 31.75 steps.
    const float perPixel = 127.0f / static_cast<float>(pad);
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* field =
        stbtt_GetGlyphSDF(&face.info, scale, index, pad, 128, perPixel, &w, &h, &xoff, &yoff);
    if (!field) return true;  // no outline (a space)
    int px = 0, py = 0;
    const bool packed = w > 0 && h > 0 && Pack(w, h, px, py);
    if (packed) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Pixels inside the grown edge (positive inside the letter).
                const float d = (static_cast<float>(field[y * w + x]) - 128.0f) / perPixel + dilate;
                // A soft edge rises from 0 at soften pixels outside the grown edge to 1 half a
                // pixel inside it; a hard one takes one pixel, with half coverage on the edge
                // itself.
                const float c = soften > 0.0f
                                    ? std::clamp((d + soften) / (soften + 0.5f), 0.0f, 1.0f)
                                    : std::clamp(d + 0.5f, 0.0f, 1.0f);
                const float smooth = soften > 0.0f ? c * c * (3.0f - 2.0f * c) : c;
                pixels_[static_cast<size_t>(py + y) * size_ + px + x] =
                    static_cast<uint8_t>(std::lround(smooth * 255.0f));
            }
        Place(g, xoff, yoff, w, h, px, py);
    }
    // The field was allocated by stb_truetype and is freed whether or not it was packed.
    stbtt_FreeSDF(field, nullptr);
    return packed || w <= 0 || h <= 0;
}

void FontAtlas::Place(Glyph& g, int x0, int y0, int w, int h, int px, int py) {
    ++revision_;
    const float inv = 1.0f / static_cast<float>(size_);
    g.left = static_cast<float>(x0);
    g.right = static_cast<float>(x0 + w);
    // Bitmap rows run down while the quad's y runs up: y0 = -10 and h = 12 give top 10 and bottom
    // -2.
    g.top = static_cast<float>(-y0);
    g.bottom = static_cast<float>(-(y0 + h));
    g.u0 = px * inv;
    g.v0 = py * inv;
    g.u1 = (px + w) * inv;
    g.v1 = (py + h) * inv;
}

bool FontAtlas::Pack(int w, int h, int& x, int& y) {
    constexpr int kPad = 1;
    // Too large even for an empty atlas. full_ is left alone, as clearing would not make room.
    if (w + 2 * kPad > size_ || h + 2 * kPad > size_) return false;
    // Glyphs fill shelves from left to right, and a new shelf starts below the tallest glyph of
    // the last one. The one-pixel gap keeps filtered sampling from picking up a neighbour.
    if (shelfX_ + w + kPad > size_) {
        shelfY_ += shelfHeight_ + kPad;
        shelfX_ = kPad;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPad > size_) {
        full_ = true;
        return false;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPad;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void FontAtlas::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    glyphs_.clear();
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    full_ = false;
    ++revision_;
}

// Call before the frame's first GetGlyph, since clearing invalidates the coordinates handed out
// earlier.
void FontAtlas::BeginFrame() {
    if (full_) Clear();
}

}  // namespace engine
