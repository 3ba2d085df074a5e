/*
 * Keeps two pixel buffers: the setters edit the working one, and Apply copies it whole to the
 * applied one and raises the update count. Edits therefore stay out of appliedPixels until Apply
 * runs. Indexing relies on the working buffer holding exactly width times height entries, so both
 * sides must stay as the constructor set them.
 */
#include "engine/render/Texture2D.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine {

Texture2D::Texture2D(int w, int h) {
    if (w < 1 || h < 1 || w > kMaxSize || h > kMaxSize) {
        Debug::LogError("Texture2D: a texture of " + std::to_string(w) + " x " + std::to_string(h) +
                        " pixels cannot be made (each side 1 to " + std::to_string(kMaxSize) +
                        "); it is empty");
        // Zeroing both sides leaves empty buffers, and Inside then rejects every point.
        w = h = 0;
    }
    width = w;
    height = h;
    pixels_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Color32(0, 0, 0, 0));
    // Gives the applied buffer its full size before any Apply, while updateCount is still 0.
    applied_ = pixels_;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!Inside(x, y)) return Color::clear();
    // Rows are stored one after another: with width 4, (1, 2) is index 2 * 4 + 1 = 9. The Inside
    // check must come first, since a negative y would turn into a huge size_t.
    return Color(pixels_[static_cast<size_t>(y) * width + x]);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (!Inside(x, y)) {
        Debug::LogError("Texture2D.SetPixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                        ") is outside the " + std::to_string(width) + " x " +
                        std::to_string(height) + " texture");
        return;
    }
    pixels_[static_cast<size_t>(y) * width + x] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (const Color32& c : pixels_) out.emplace_back(c);
    return out;
}

bool Texture2D::CheckCount(size_t count, const char* what) const {
    if (count == pixels_.size()) return true;
    Debug::LogError(std::string("Texture2D.") + what + ": " + std::to_string(count) +
                    " colours given for the " + std::to_string(pixels_.size()) +
                    " pixels of the texture; nothing was changed");
    return false;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (!CheckCount(colors.size(), "SetPixels")) return;
    for (size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32(colors[i]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (!CheckCount(colors.size(), "SetPixels32")) return;
    // The count check above keeps this assignment from changing the buffer's size.
    pixels_ = colors;
}

void Texture2D::Apply() {
    applied_ = pixels_;
    ++updateCount_;
}

}  // namespace engine
