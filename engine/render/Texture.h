#pragma once
// A texture as game code handles it headless: a named asset with a size that
// materials and sprites refer to. Pixels arrive with the windowed front end.

#include <memory>
#include <string>

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(std::string name, int width, int height)
        : name(std::move(name)), width(width), height(height) {}
    virtual ~Texture() = default;

    std::string name;
    int width = 0;
    int height = 0;
};

}  // namespace engine
