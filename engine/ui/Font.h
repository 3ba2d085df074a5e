#pragma once
// A font referenced by name ("DejaVuSans"). Names map to font files in
// data/ui/Fonts.json ({"default": "DejaVuSans", "fonts": {"DejaVuSans":
// "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}}), or to the DejaVu
// files of fonts-dejavu-core when that file is absent. The file is read only
// when the drawing front end asks for the data; headless runs measure text
// with TextLayout's metric.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font {
public:
    /// Saved in scene, prefab and settings files as its name (JsonCodec.h).
    static constexpr bool kSavedByName = true;

    Font(std::string name, std::filesystem::path path)
        : name_(std::move(name)), path_(std::move(path)) {}

    /// The font of that name, shared per engine; null (logged) when unknown.
    static std::shared_ptr<Font> Load(std::string_view name);
    /// The default font.
    static std::shared_ptr<Font> Default();

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }

    /// Reads the font file once; false (logged) when it cannot be read.
    bool LoadData();
    bool dataLoaded() const { return loaded_; }
    const std::vector<uint8_t>& data() const { return data_; }

private:
    std::string name_;
    std::filesystem::path path_;
    std::vector<uint8_t> data_;
    bool loaded_ = false;
};

inline const std::string& AssetNameOf(const Font& f) {
    return f.name();
}

}  // namespace engine
