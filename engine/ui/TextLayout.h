#pragma once
// Lays parsed rich text out in lines with the headless glyph metric: every
// character advances 0.6 em, an inline sprite 1 em, and a line is 1.2 em of
// its largest size tall (times the line spacing). Text uses it for its
// preferred size, wrapping and best-fit sizing; the drawing front end will
// measure with the real font instead.

#include <cstddef>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"

namespace engine {

class TextLayout {
public:
    static constexpr float kAdvance = 0.6f;
    static constexpr float kSpriteAdvance = 1.0f;
    static constexpr float kLineHeight = 1.2f;

    struct Settings {
        float fontSize = 14.0f;
        float lineSpacing = 1.0f;
        /// Wrap at spaces to fit `wrapWidth`; a word longer than the width
        /// breaks between characters.
        bool wrap = false;
        float wrapWidth = 0.0f;
    };

    struct Line {
        size_t start = 0;  // byte range in the plain text
        size_t end = 0;
        float width = 0.0f;
        float height = 0.0f;
    };

    static std::vector<Line> Layout(const RichText::Result& text, const Settings& settings);
    /// Widest line by total height.
    static Vector2 Size(const RichText::Result& text, const Settings& settings);
    /// The largest whole size in [minSize, maxSize] at which the text fits
    /// `area` (wrapping to its width when `wrap`); minSize when none fits.
    static float BestFit(const RichText::Result& text, Vector2 area, const Settings& settings,
                         float minSize, float maxSize);
};

}  // namespace engine
