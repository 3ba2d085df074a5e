/*
 * Loads sprite sheets, fonts and the default material on demand and keeps them, so later requests
 * share the same object. Sprite lookups go through LoadSheet, which also caches failures, as null
 * entries. Font lookups go through a table of names and files, read once from JSON or filled with
 * built-in names. The flags for the sheet scan and the font table are set before the work starts,
 * so neither is tried again after a failure.
 */
#include "engine/ui/UiAssets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DataPath.h"
#include "engine/log/Debug.h"
#include "engine/render/Material.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteSheet.h"

namespace engine {

namespace {

constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// Leaves `out` untouched when the file cannot be opened.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

UiAssets* UiAssets::Instance() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<UiAssets>();
}

// ---- sprites -----------------------------------------------------------------

std::shared_ptr<SpriteSheet> UiAssets::LoadSheet(std::string_view name) {
    if (auto it = sheets_.find(name); it != sheets_.end()) return it->second;
    std::shared_ptr<SpriteSheet> sheet;
    std::filesystem::path file;
    const std::string relative = "ui/sprites/" + std::string(name) + ".json";
    if (DataPath::Resolve(relative, file, "Sprite sheet")) {
        std::string text;
        if (ReadFile(file, text))
            sheet = SpriteSheet::FromJson(text, std::string(name), relative);
        else
            Debug::LogError("UI: no sprite sheet \"" + std::string(name) + "\"");
    }
    sheets_.emplace(std::string(name), sheet);  // a miss is remembered: one error
    return sheet;
}

void UiAssets::LoadAllSheets() {
    if (allSheetsLoaded_) return;
    allSheetsLoaded_ = true;
    const auto dir = DataPath::Root() / "ui" / "sprites";
    std::error_code ec;
    std::vector<std::string> names;
    // With the error code, a directory that cannot be opened gives an empty range instead of an
    // exception, and no sheets are loaded.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the load order, and with it the order of
    // logged errors, repeatable.
    std::sort(names.begin(), names.end());
    for (const auto& n : names) LoadSheet(n);
}

std::shared_ptr<Sprite> UiAssets::LoadSprite(std::string_view name) {
    const size_t slash = name.find('/');
    // Splits at the first slash: "Icons/arrow/left" looks for "arrow/left" in the sheet "Icons".
    if (slash != std::string_view::npos) {
        auto sheet = LoadSheet(name.substr(0, slash));
        if (!sheet) return nullptr;
        if (const auto* e = sheet->Find(name.substr(slash + 1))) return e->sprite;
    } else {
        LoadAllSheets();
        // The map is sorted by sheet name, so a sprite name found in several sheets resolves to
        // the first of them. Null entries are sheets that failed to load.
        for (const auto& [sheetName, sheet] : sheets_)
            if (sheet)
                if (const auto* e = sheet->Find(name)) return e->sprite;
    }
    Debug::LogError("UI: no sprite \"" + std::string(name) + "\"");
    return nullptr;
}

std::shared_ptr<Sprite> UiAssets::LoadSprite(std::string_view sheetName, int index) {
    auto sheet = LoadSheet(sheetName);
    if (!sheet) return nullptr;
    if (index < 0 || index >= static_cast<int>(sheet->sprites.size())) {
        Debug::LogError("UI: sprite sheet \"" + std::string(sheetName) + "\" has no sprite " +
                        std::to_string(index));
        return nullptr;
    }
    return sheet->sprites[index].sprite;
}

Vector4 UiAssets::BorderOf(const Sprite* sprite) const {
    if (!sprite) return {};
    for (const auto& [name, sheet] : sheets_) {
        if (!sheet) continue;
        // Matches by address, so only the very sprite object held by a loaded sheet has a border
        // here; an equal copy gives zero.
        for (const auto& e : sheet->sprites)
            if (e.sprite.get() == sprite) return e.border;
    }
    return {};
}

// ---- fonts -------------------------------------------------------------------

void UiAssets::LoadFontTable() {
    if (fontTableLoaded_) return;
    fontTableLoaded_ = true;
    std::filesystem::path file;
    std::string text;
    if (DataPath::Resolve("ui/Fonts.json", file, "Font table") && ReadFile(file, text)) {
        // The last argument turns parse exceptions off: malformed JSON gives a discarded value,
        // which fails is_object and leads to the fallback below.
        const auto root = nlohmann::json::parse(text, nullptr, false);
        if (root.is_object() && root.contains("fonts") && root["fonts"].is_object()) {
            for (const auto& [name, path] : root["fonts"].items())
                if (path.is_string()) fontFiles_[name] = path.get<std::string>();
            defaultFontName_ = root.value("default", std::string{});
            return;
        }
        Debug::LogError("UI: ui/Fonts.json is not a font table; using the DejaVu fonts");
    }
    // Reached when the table is missing, unreadable or of the wrong shape. Each name doubles as
    // the file name: "DejaVuSerif" maps to "DejaVuSerif.ttf" in the directory above.
    for (const char* n :
         {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSans-Oblique", "DejaVuSans-BoldOblique",
          "DejaVuSansMono", "DejaVuSansMono-Bold", "DejaVuSerif", "DejaVuSerif-Bold"})
        fontFiles_[n] = std::string(kDejaVuDir) + n + ".ttf";
    defaultFontName_ = "DejaVuSans";
}

std::shared_ptr<Font> UiAssets::LoadFont(std::string_view name) {
    auto font = FindFont(name);
    if (!font) Debug::LogError("UI: no font \"" + std::string(name) + "\"");
    return font;
}

std::shared_ptr<Font> UiAssets::FindFont(std::string_view name) {
    if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
    LoadFontTable();
    auto file = fontFiles_.find(name);
    // Misses are not cached, unlike those of LoadSheet; asking again only repeats the map lookups,
    // as the table is already in memory.
    if (file == fontFiles_.end()) return nullptr;
    auto font = std::make_shared<Font>(std::string(name), file->second);
    fonts_.emplace(std::string(name), font);
    return font;
}

std::shared_ptr<Font> UiAssets::DefaultFont() {
    LoadFontTable();
    return defaultFontName_.empty() ? nullptr : LoadFont(defaultFontName_);
}

const std::shared_ptr<Material>& UiAssets::defaultMaterial() {
    // If creation gives null, the member stays empty and the next call tries again.
    if (!defaultMaterial_) {
        defaultMaterial_ = Material::Create("UI/Default");
        if (defaultMaterial_) defaultMaterial_->name = "Default UI Material";
    }
    return defaultMaterial_;
}

}  // namespace engine
