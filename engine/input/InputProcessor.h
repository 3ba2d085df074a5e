#pragma once
// Value processors of bindings and actions ("normalize", "scaleVector2(x=2,
// y=2)", "invertVector2", "stickDeadzone"...). A binding's processors run on
// its control's value, then the action's on the result. A processor that
// does not fit the value's type (a vector processor on a button) leaves it.

#include <string_view>
#include <vector>

#include "engine/input/InputValue.h"

namespace engine {

class InputProcessor {
public:
    enum class Kind {
        Normalize,         // floats: (v - min) / (max - min) around `zero`; vectors: unit length
        NormalizeVector2,  // unit length
        Scale,             // factor
        ScaleVector2,      // x, y
        Invert,            // -v
        InvertVector2,     // invertX, invertY (both true by default)
        Clamp,             // min, max
        AxisDeadzone,      // min, max (0.125, 0.925)
        StickDeadzone,     // min, max on the length (0.125, 0.925)
    };

    /// Parses a processors string. Unknown or malformed entries are reported
    /// with an error naming `owner` and skipped.
    static std::vector<InputProcessor> ParseList(std::string_view text, std::string_view owner);

    static InputValue ApplyAll(const std::vector<InputProcessor>& processors, InputValue value);
    InputValue Apply(InputValue value) const;

    Kind kind() const { return kind_; }

private:
    Kind kind_ = Kind::Normalize;
    float a_ = 0.0f, b_ = 1.0f, c_ = 0.0f;  // the kind's parameters, in the order above
};

}  // namespace engine
