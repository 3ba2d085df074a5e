#include "engine/input/InputProcessor.h"

#include <cmath>
#include <string>

#include "engine/input/NameAndParameters.h"
#include "engine/input/detail/InputNameEquals.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
float Deadzone(float v, float min, float max) {
    const float a = std::fabs(v);
    if (a < min) return 0.0f;
    if (a >= max || max <= min) return Mathf::Sign(v);
    return Mathf::Sign(v) * (a - min) / (max - min);
}
}  // namespace

std::vector<InputProcessor> InputProcessor::ParseList(std::string_view text,
                                                      std::string_view owner) {
    std::vector<InputProcessor> out;
    std::vector<NameAndParameters> entries;
    if (!NameAndParameters::ParseMultiple(text, entries)) {
        Debug::LogError("Input: cannot parse processors \"" + std::string(text) + "\" of " +
                        std::string(owner));
        return out;
    }
    for (const auto& e : entries) {
        InputProcessor p;
        const std::string_view n = e.name;
        if (detail::InputNameEquals(n, "normalize")) {
            p.kind_ = Kind::Normalize;
            p.a_ = e.GetFloat("min", 0.0f);
            p.b_ = e.GetFloat("max", 1.0f);
            p.c_ = e.GetFloat("zero", p.a_);
        } else if (detail::InputNameEquals(n, "normalizeVector2")) {
            p.kind_ = Kind::NormalizeVector2;
        } else if (detail::InputNameEquals(n, "scale")) {
            p.kind_ = Kind::Scale;
            p.a_ = e.GetFloat("factor", 1.0f);
        } else if (detail::InputNameEquals(n, "scaleVector2")) {
            p.kind_ = Kind::ScaleVector2;
            p.a_ = e.GetFloat("x", 1.0f);
            p.b_ = e.GetFloat("y", 1.0f);
        } else if (detail::InputNameEquals(n, "invert")) {
            p.kind_ = Kind::Invert;
        } else if (detail::InputNameEquals(n, "invertVector2")) {
            p.kind_ = Kind::InvertVector2;
            p.a_ = e.GetFloat("invertX", 1.0f);
            p.b_ = e.GetFloat("invertY", 1.0f);
        } else if (detail::InputNameEquals(n, "clamp")) {
            p.kind_ = Kind::Clamp;
            p.a_ = e.GetFloat("min", 0.0f);
            p.b_ = e.GetFloat("max", 1.0f);
        } else if (detail::InputNameEquals(n, "axisDeadzone")) {
            p.kind_ = Kind::AxisDeadzone;
            p.a_ = e.GetFloat("min", 0.125f);
            p.b_ = e.GetFloat("max", 0.925f);
        } else if (detail::InputNameEquals(n, "stickDeadzone")) {
            p.kind_ = Kind::StickDeadzone;
            p.a_ = e.GetFloat("min", 0.125f);
            p.b_ = e.GetFloat("max", 0.925f);
        } else {
            Debug::LogError("Input: unknown processor \"" + e.name + "\" on " + std::string(owner));
            continue;
        }
        out.push_back(p);
    }
    return out;
}

InputValue InputProcessor::ApplyAll(const std::vector<InputProcessor>& processors,
                                    InputValue value) {
    for (const auto& p : processors) value = p.Apply(value);
    return value;
}

InputValue InputProcessor::Apply(InputValue v) const {
    const bool vec = v.type == InputValueType::Vector2;
    float& x = v.vector.x;
    switch (kind_) {
        case Kind::Normalize:
            if (vec) {
                v.vector = v.vector.normalized();
            } else if (v.isFloat() && b_ != a_) {
                if (c_ == a_)
                    x = (x - a_) / (b_ - a_);
                else if (x >= c_)
                    x = b_ != c_ ? (x - c_) / (b_ - c_) : 0.0f;
                else
                    x = c_ != a_ ? (x - c_) / (c_ - a_) : 0.0f;
            }
            break;
        case Kind::NormalizeVector2:
            if (vec) v.vector = v.vector.normalized();
            break;
        case Kind::Scale:
            if (v.isFloat())
                x *= a_;
            else if (vec)
                v.vector *= a_;
            break;
        case Kind::ScaleVector2:
            if (vec) v.vector = {v.vector.x * a_, v.vector.y * b_};
            break;
        case Kind::Invert:
            if (v.isFloat()) x = -x;
            break;
        case Kind::InvertVector2:
            if (vec) {
                if (a_ != 0.0f) v.vector.x = -v.vector.x;
                if (b_ != 0.0f) v.vector.y = -v.vector.y;
            }
            break;
        case Kind::Clamp:
            if (v.isFloat()) x = Mathf::Clamp(x, a_, b_);
            break;
        case Kind::AxisDeadzone:
            if (v.isFloat()) x = Deadzone(x, a_, b_);
            break;
        case Kind::StickDeadzone:
            if (vec) {
                const float mag = v.vector.magnitude();
                const float scaled = Deadzone(mag, a_, b_);
                v.vector = mag > 0.0f ? v.vector * (scaled / mag) : Vector2::zero();
            }
            break;
    }
    return v;
}

}  // namespace engine
