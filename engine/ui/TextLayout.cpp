/*
 * Turns parsed rich text into lines without a real font. Glyphs flattens runs and sprites into one
 * list of units with advances, Layout cuts that list greedily into lines, and Size folds the lines
 * into a bounding box. BestFit calls Size with one font size after another. Nothing is cached, so
 * each measurement lays out the whole text anew.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One laid-out unit: a character (UTF-8 sequence) or a sprite.
struct Glyph {
    size_t start, end;  // bytes in the plain text; a sprite has start == end
    float advance;
    float scale;
    bool space;
    bool newline;
};

// Judges by the top bits of the first byte: 0xC3 gives 2, 0xE2 gives 3. A stray continuation byte
// or an invalid lead counts as one byte, so the scan still moves on.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::vector<Glyph> Glyphs(const RichText::Result& text, float fontSize) {
    std::vector<Glyph> out;
    size_t sprite = 0;
    auto emitSprites = [&](size_t upTo) {
        // Sprites are consumed once, in list order, so they must be sorted by position. One that
        // shares its position with a character comes before it.
        while (sprite < text.sprites.size() && text.sprites[sprite].position <= upTo) {
            const auto& s = text.sprites[sprite++];
            out.push_back({s.position, s.position, TextLayout::kSpriteAdvance * fontSize * s.scale,
                           s.scale, false, false});
        }
    };
    for (const auto& run : text.runs) {
        size_t i = 0;
        while (i < run.text.size()) {
            const size_t pos = run.start + i;
            emitSprites(pos);
            // A sequence cut short by the end of its run is clamped to the bytes left.
            const size_t len =
                std::min(Utf8Length(static_cast<unsigned char>(run.text[i])), run.text.size() - i);
            const char c = run.text[i];
            out.push_back({pos, pos + len,
                           c == '\n' ? 0.0f : TextLayout::kAdvance * fontSize * run.scale,
                           run.scale, c == ' ' || c == '\t', c == '\n'});
            i += len;
        }
    }
    emitSprites(text.plainText.size());
    return out;
}

}  // namespace

std::vector<TextLayout::Line> TextLayout::Layout(const RichText::Result& text, const Settings& s) {
    const std::vector<Glyph> glyphs = Glyphs(text, s.fontSize);
    std::vector<Line> lines;
    const float lineUnit = kLineHeight * s.fontSize * s.lineSpacing;

    size_t first = 0;  // first glyph of the current line
    // The bound includes glyphs.size(), so empty text still yields one line, and text ending in a
    // newline gets an empty last line.
    while (first <= glyphs.size()) {
        // Grow the line glyph by glyph; remember the last space to break at.
        float width = 0.0f, widthAtBreak = 0.0f;
        size_t i = first, breakAt = SIZE_MAX;
        bool hardBreak = false;
        for (; i < glyphs.size(); ++i) {
            const Glyph& g = glyphs[i];
            if (g.newline) {
                hardBreak = true;
                break;
            }
            // At font size 10 a character is 6 wide. With wrapWidth 20, "ab cde" would reach 24 at
            // the c, so the line goes back to the space with width 12 and the next one starts at
            // c. Spaces never trigger a break themselves. Requiring i > first lets a glyph wider
            // than the limit stand on its own line; without it the loop would not advance.
            if (s.wrap && i > first && !g.space && width + g.advance > s.wrapWidth + 1e-3f) {
                if (breakAt != SIZE_MAX) {
                    i = breakAt;
                    width = widthAtBreak;
                }
                break;
            }
            if (g.space) {
                breakAt = i;
                widthAtBreak = width;
            }
            width += g.advance;
        }
        Line line;
        line.start = first < glyphs.size() ? glyphs[first].start : text.plainText.size();
        line.end = i < glyphs.size() ? glyphs[i].start : text.plainText.size();
        // Trailing spaces of a wrapped line take no room.
        size_t last = i;
        float trimmed = width;
        while (last > first && glyphs[last - 1].space && !hardBreak) {
            trimmed -= glyphs[last - 1].advance;
            --last;
        }
        line.width = std::max(0.0f, trimmed);
        float scale = 0.0f;
        for (size_t k = first; k < i; ++k) scale = std::max(scale, glyphs[k].scale);
        if (scale <= 0.0f) scale = 1.0f;  // an empty line is one of the base size
        line.height = lineUnit * scale;
        lines.push_back(line);
        if (i >= glyphs.size()) break;
        // Skip the newline, or the space the line broke at.
        first = (hardBreak || glyphs[i].space) ? i + 1 : i;
    }
    return lines;
}

Vector2 TextLayout::Size(const RichText::Result& text, const Settings& settings) {
    Vector2 size;
    for (const auto& line : Layout(text, settings)) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

float TextLayout::BestFit(const RichText::Result& text, Vector2 area, const Settings& settings,
                          float minSize, float maxSize) {
    int lo = static_cast<int>(std::ceil(minSize));
    int hi = static_cast<int>(std::floor(maxSize));
    if (hi < lo) return minSize;
    auto fits = [&](int size) {
        Settings s = settings;
        s.fontSize = static_cast<float>(size);
        s.wrapWidth = area.x;
        const Vector2 measured = Size(text, s);
        return measured.x <= area.x + 1e-3f && measured.y <= area.y + 1e-3f;
    };
    if (!fits(lo)) return minSize;
    // Sizes that fit form a prefix of the range: binary search its end.
    while (lo < hi) {
        // Rounds up: with lo 10 and hi 11, mid is 11 and either branch shrinks the range. Rounding
        // down would give 10 and loop forever once 10 fits.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<float>(lo);
}

}  // namespace engine
