/*
 * Builds a sprite sheet from JSON text and looks sprites up by name. FromJson gives up with null
 * only if the root is not an object with a sprites list; a bad entry costs just that entry. The
 * sprites share one Texture object, made from the sheet's path and size before the loop.
 */
#include "engine/ui/SpriteSheet.h"

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
using nlohmann::json;

// Reads exactly count numbers. A missing key and a malformed one both give false, so callers check
// for optional keys first. On failure out may be partly overwritten and must not be used.
bool Floats(const json& j, const char* key, size_t count, float* out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_array() || it->size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}
}  // namespace

const SpriteSheet::Entry* SpriteSheet::Find(std::string_view spriteName) const {
    // The first of several equal names wins. The pointer refers into the vector and is invalid
    // once sprites reallocates.
    for (const auto& e : sprites)
        if (e.sprite->name == spriteName) return &e;
    return nullptr;
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromJson(std::string_view text, std::string name,
                                                   std::string_view source) {
    // The false argument turns off parse exceptions; bad text yields a discarded value, tested
    // next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("sprites") ||
        !root["sprites"].is_array()) {
        Debug::LogError("UI: sprite sheet " + std::string(source) +
                        " is not an object with a \"sprites\" list");
        return nullptr;
    }
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->name = std::move(name);
    sheet->texture = root.value("texture", std::string{});
    const float ppu = root.value("pixelsPerUnit", 100.0f);
    auto texture =
        std::make_shared<Texture>(sheet->texture, root.value("width", 0), root.value("height", 0));
    for (const json& js : root["sprites"]) {
        // Pivot and border have defaults, the centre and no insets, which stay if the key is
        // absent. rect has none because it is required.
        float rect[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
        const std::string spriteName =
            js.is_object() ? js.value("name", std::string{}) : std::string{};
        // An entry that is not an object gets an empty name and fails here first. A pivot that is
        // present but wrong, such as one with three numbers, rejects the sprite instead of falling
        // back to the default.
        if (spriteName.empty() || !Floats(js, "rect", 4, rect) ||
            (js.contains("pivot") && !Floats(js, "pivot", 2, pivot)) ||
            (js.contains("border") && !Floats(js, "border", 4, border))) {
            Debug::LogError("UI: sprite sheet " + std::string(source) +
                            " has a malformed sprite \"" + spriteName + "\"; skipped");
            // Skipping closes the gap: if the second of three entries is bad, the third ends up at
            // index 1.
            continue;
        }
        auto sprite = Sprite::Create(texture, Rect(rect[0], rect[1], rect[2], rect[3]),
                                     {pivot[0], pivot[1]}, ppu);
        // Must come before the push, which moves the pointer away.
        sprite->name = spriteName;
        sheet->sprites.push_back({std::move(sprite), {border[0], border[1], border[2], border[3]}});
    }
    return sheet;
}

}  // namespace engine
