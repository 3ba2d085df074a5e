#include "engine/draw/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/ui/Font.h"

namespace engine {

struct FontAtlas::FaceEntry {
    bool ok = false;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

FontAtlas::FontAtlas(int size) : size_(std::max(64, size)) {
    pixels_.assign(static_cast<size_t>(size_) * size_, 0);
}

FontAtlas::~FontAtlas() = default;

FontAtlas::FaceEntry* FontAtlas::Face(Font& font) {
    auto it = faces_.find(&font);
    if (it != faces_.end()) return it->second.get();
    auto entry = std::make_unique<FaceEntry>();
    if (font.LoadData() && !font.data().empty()) {
        const unsigned char* bytes = font.data().data();
        const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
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
    FaceEntry* face = Face(font);
    if (!face->ok || !(pixelSize > 0.0f)) return {};
    const int raster = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize);
    const float k = pixelSize / static_cast<float>(raster);
    auto scaled = [k](Glyph g) {
        g.left *= k;
        g.right *= k;
        g.top *= k;
        g.bottom *= k;
        g.advance *= k;
        return g;
    };
    const auto key = std::make_tuple(static_cast<const Font*>(&font), codepoint, raster);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return scaled(it->second);

    Glyph g;
    const int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint));
    const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(raster));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
    g.advance = advance * scale;
    g.found = index != 0 || codepoint == 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face->info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (g.found && w > 0 && h > 0) {
        int px = 0, py = 0;
        if (!Pack(w, h, px, py)) return scaled(g);  // full: drawn from next frame on
        stbtt_MakeGlyphBitmap(&face->info, &pixels_[static_cast<size_t>(py) * size_ + px], w, h,
                              size_, scale, scale, index);
        ++revision_;
        const float inv = 1.0f / static_cast<float>(size_);
        g.left = static_cast<float>(x0);
        g.right = static_cast<float>(x1);
        g.top = static_cast<float>(-y0);
        g.bottom = static_cast<float>(-y1);
        g.u0 = px * inv;
        g.v0 = py * inv;
        g.u1 = (px + w) * inv;
        g.v1 = (py + h) * inv;
    }
    glyphs_.emplace(key, g);
    return scaled(g);
}

bool FontAtlas::Pack(int w, int h, int& x, int& y) {
    constexpr int kPad = 1;
    if (w + 2 * kPad > size_ || h + 2 * kPad > size_) return false;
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

void FontAtlas::BeginFrame() {
    if (full_) Clear();
}

}  // namespace engine
