#pragma once
// Named shader property values (floats, ints, vectors, colours, textures,
// float arrays) by
// property id, as held by a Material and a MaterialPropertyBlock. Ints and
// floats read back as each other, colours and vectors likewise, as the common
// engines allow.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

class MaterialProperties {
public:
    enum class Kind { Float, Int, Vector, Color, Texture, FloatArray };

    struct Value {
        int id = 0;
        std::string name;  // empty when set by id only
        Kind kind = Kind::Float;
        float f = 0.0f;
        int i = 0;
        Vector4 v;
        std::shared_ptr<Texture> texture;
        std::vector<float> floats;
    };

    void SetFloat(int id, std::string_view name, float value);
    void SetInt(int id, std::string_view name, int value);
    void SetVector(int id, std::string_view name, const Vector4& value);
    void SetColor(int id, std::string_view name, const Color& value);
    void SetTexture(int id, std::string_view name, std::shared_ptr<Texture> value);
    void SetFloatArray(int id, std::string_view name, std::vector<float> values);

    /// Null when the property was never set.
    const Value* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    /// Defaults when unset: 0, 0, zero vector, clear colour, null.
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    /// Empty when unset.
    const std::vector<float>& GetFloatArray(int id) const;

    const std::vector<Value>& values() const { return values_; }
    bool empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

private:
    Value& Slot(int id, std::string_view name, Kind kind);
    std::vector<Value> values_;
};

}  // namespace engine
