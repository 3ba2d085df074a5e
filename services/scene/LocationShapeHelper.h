#pragma once
// Marks a box or sphere of an arena location for the level editor (the
// editor draws it as a wire shape in `color` when isDrawingEnabled); the game
// keeps the values as data and draws nothing.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace Brawnex {

class LocationShapeHelper : public engine::MonoBehaviour {
public:
    enum class ShapeType { None = 0, Box = 1, Sphere = 2 };

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("isDrawingEnabled", isDrawingEnabled);
        v("shapeType", shapeType);
        v("color", color);
        v("size", size);
        v("radius", radius);
    }

    bool isDrawingEnabled = true;
    ShapeType shapeType = ShapeType::None;
    engine::Color color{0, 1, 0, 1};
    engine::Vector3 size = engine::Vector3::one();
    float radius = 0.5f;
};

}  // namespace Brawnex
