/*
 * Passes name lookups to the shared UiAssets, giving null when there is none, and reads a font's
 * bytes on first demand.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>

#include "engine/log/Debug.h"
#include "engine/ui/UiAssets.h"

namespace engine {

std::shared_ptr<Font> Font::Load(std::string_view name) {
    UiAssets* assets = UiAssets::Instance();
    return assets ? assets->LoadFont(name) : nullptr;
}

std::shared_ptr<Font> Font::Default() {
    UiAssets* assets = UiAssets::Instance();
    return assets ? assets->DefaultFont() : nullptr;
}

bool Font::LoadData() {
    if (loaded_) return true;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        Debug::LogError("UI: cannot read font \"" + name_ + "\" from " + path_.string());
        return false;
    }
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Set only once the file has opened, so a failed open is tried and logged again on the next
    // call.
    loaded_ = true;
    return true;
}

}  // namespace engine
