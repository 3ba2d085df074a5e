#pragma once
// A sprite sheet index: the sprites cut from one texture, by name and in file
// order, read from data/ui/sprites/<Sheet>.json:
//
//   {"texture": "ui/Joystick.png", "width": 512, "height": 256,
//    "pixelsPerUnit": 100,
//    "sprites": [{"name": "StickBase", "rect": [0, 0, 256, 256],
//                 "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}]}
//
// rect is x, y, width, height in texture pixels; border is left, bottom,
// right, top (nine-slice insets, pixels). The texture is not read headless.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteSheet {
    struct Entry {
        std::shared_ptr<Sprite> sprite;
        /// left, bottom, right, top in pixels.
        Vector4 border;
    };

    std::string name;
    std::string texture;
    std::vector<Entry> sprites;

    const Entry* Find(std::string_view spriteName) const;

    /// Parses a sheet; null (errors naming `source`) when it is not one.
    /// Malformed sprite entries are reported and skipped.
    static std::shared_ptr<SpriteSheet> FromJson(std::string_view json, std::string name,
                                                 std::string_view source);
};

}  // namespace engine
