#pragma once
// The UI's assets per engine, loaded by name on first use and shared:
// sprites from the sprite sheets in data/ui/sprites/ ("Sheet/Sprite", or a
// bare sprite name searched in every sheet, sheets in file-name order), fonts
// by name (see Font) and the default UI material. Images and fonts are
// referenced, not decoded, headless.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/math/Vector4.h"

namespace engine {

class Font;
class Material;
class Sprite;
struct SpriteSheet;

class UiAssets {
public:
    explicit UiAssets(Engine&) {}

    /// The running engine's assets, made on first use; null without an engine.
    static UiAssets* Instance();

    /// "Sheet/Sprite" or "Sprite"; null (logged) when there is none.
    std::shared_ptr<Sprite> LoadSprite(std::string_view name);
    /// The index-th sprite of a sheet (file order); null (logged) when absent.
    std::shared_ptr<Sprite> LoadSprite(std::string_view sheet, int index);
    /// data/ui/sprites/<name>.json; null (logged once) when missing.
    std::shared_ptr<SpriteSheet> LoadSheet(std::string_view name);
    /// The nine-slice border of a sprite from a loaded sheet; zero otherwise.
    Vector4 BorderOf(const Sprite* sprite) const;

    std::shared_ptr<Font> LoadFont(std::string_view name);
    /// As LoadFont, but null without a message when the name is unknown
    /// (optional variants such as "DejaVuSans-Bold").
    std::shared_ptr<Font> FindFont(std::string_view name);
    std::shared_ptr<Font> DefaultFont();

    /// "UI/Default", shared by graphics without a material of their own.
    const std::shared_ptr<Material>& defaultMaterial();

private:
    void LoadAllSheets();
    void LoadFontTable();

    std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> sheets_;
    bool allSheetsLoaded_ = false;
    std::map<std::string, std::string, std::less<>> fontFiles_;
    std::string defaultFontName_;
    bool fontTableLoaded_ = false;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
    std::shared_ptr<Material> defaultMaterial_;
};

}  // namespace engine
