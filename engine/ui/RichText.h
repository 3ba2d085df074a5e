#pragma once
// Rich-text markup of UI texts, parsed into styled runs and sprite
// placeholders: <b>, <i>, <color=#RRGGBB[AA]> / <color=name> / <color="name">,
// <size=N> (points), <size=N%> and <size=+N>/<size=-N> (relative), <br>,
// <noparse>...</noparse>, and inline sprites <sprite=N>, <sprite="sheet"
// index=N>, <sprite name="icon">. Tag names are case-insensitive; a tag that
// is not understood stays in the text as written, a closing tag with nothing
// open is dropped. Text measures and draws the result.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct RichTextRun {
    std::string text;  // UTF-8
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // none: the component's colour
    /// Size relative to the component's font size (a <size=24> in a 12 pt
    /// text is 2).
    float scale = 1.0f;
    /// Byte offset of the run in the plain text.
    size_t start = 0;

    bool SameStyle(const RichTextRun& o) const {
        return bold == o.bold && italic == o.italic && color == o.color && scale == o.scale;
    }
};

struct RichTextSprite {
    /// The sprite sheet named in the tag; empty for the default sheet.
    std::string sheet;
    /// The sprite's name (<sprite name="x">); empty when chosen by index.
    std::string name;
    int index = -1;
    float scale = 1.0f;
    /// Byte offset in the plain text where the sprite sits.
    size_t position = 0;
};

class RichText {
public:
    struct Result {
        std::string plainText;
        std::vector<RichTextRun> runs;
        std::vector<RichTextSprite> sprites;
    };

    /// `baseSize` is the component's font size (for absolute <size=N>).
    static Result Parse(std::string_view text, float baseSize);
    /// The text without markup (sprites dropped).
    static std::string StripTags(std::string_view text) { return Parse(text, 1.0f).plainText; }
};

}  // namespace engine
