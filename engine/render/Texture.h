#pragma once
// A texture as game code handles it headless: a named asset with a size that
// materials and sprites refer to. Pixels arrive with the windowed front end.
// Every texture alive is counted for the engine's memory counters.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture {
public:
    Texture() { Track(+1); }
    Texture(std::string name, int width, int height)
        : name(std::move(name)), width(width), height(height) {
        Track(+1);
    }
    Texture(const Texture& other) : name(other.name), width(other.width), height(other.height) {
        Track(+1);
    }
    Texture& operator=(const Texture&) = default;
    virtual ~Texture() { Track(-1); }

    /// Textures alive now, and their pixels' bytes (4 per pixel of each).
    static int64_t liveCount();
    static int64_t liveBytes();

    std::string name;
    int width = 0;
    int height = 0;

private:
    void Track(int delta);
};

}  // namespace engine
