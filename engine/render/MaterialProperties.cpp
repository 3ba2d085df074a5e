/*
 * Keeps shader property values in one flat list with one entry per id. Setters get their entry
 * from Slot, which finds or appends it, and getters go through Find and fall back to a default.
 * Getters don't check the entry's kind: a float and an int are written together and a colour
 * shares the vector field, but other fields keep what they held before.
 */
#include "engine/render/MaterialProperties.h"

namespace engine {

// The returned reference lasts only until the next append, which may reallocate values_, so
// callers write through it at once. A stored name is kept; an entry made by id alone takes the
// first name it is given.
MaterialProperties::Value& MaterialProperties::Slot(int id, std::string_view name, Kind kind) {
    for (auto& v : values_) {
        if (v.id != id) continue;
        v.kind = kind;
        if (v.name.empty()) v.name = std::string(name);
        return v;
    }
    Value v;
    v.id = id;
    v.name = std::string(name);
    v.kind = kind;
    values_.push_back(std::move(v));
    return values_.back();
}

void MaterialProperties::SetFloat(int id, std::string_view name, float value) {
    Value& v = Slot(id, name, Kind::Float);
    v.f = value;
    // Truncates toward zero, so 2.7 reads back through GetInt as 2.
    v.i = static_cast<int>(value);
}

void MaterialProperties::SetInt(int id, std::string_view name, int value) {
    Value& v = Slot(id, name, Kind::Int);
    v.i = value;
    v.f = static_cast<float>(value);
}

void MaterialProperties::SetVector(int id, std::string_view name, const Vector4& value) {
    Slot(id, name, Kind::Vector).v = value;
}

void MaterialProperties::SetColor(int id, std::string_view name, const Color& value) {
    Slot(id, name, Kind::Color).v = Vector4(value);
}

void MaterialProperties::SetTexture(int id, std::string_view name, std::shared_ptr<Texture> value) {
    Slot(id, name, Kind::Texture).texture = std::move(value);
}

void MaterialProperties::SetFloatArray(int id, std::string_view name, std::vector<float> values) {
    Slot(id, name, Kind::FloatArray).floats = std::move(values);
}

const MaterialProperties::Value* MaterialProperties::Find(int id) const {
    for (const auto& v : values_)
        if (v.id == id) return &v;
    return nullptr;
}

float MaterialProperties::GetFloat(int id) const {
    const Value* v = Find(id);
    return v ? v->f : 0.0f;
}

int MaterialProperties::GetInt(int id) const {
    const Value* v = Find(id);
    return v ? v->i : 0;
}

Vector4 MaterialProperties::GetVector(int id) const {
    const Value* v = Find(id);
    return v ? v->v : Vector4();
}

Color MaterialProperties::GetColor(int id) const {
    const Value* v = Find(id);
    return v ? Color(v->v) : Color::clear();
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(int id) const {
    const Value* v = Find(id);
    return v ? v->texture : nullptr;
}

const std::vector<float>& MaterialProperties::GetFloatArray(int id) const {
    // Static because the result is a reference and must outlive the call.
    static const std::vector<float> kNone;
    const Value* v = Find(id);
    return v ? v->floats : kNone;
}

}  // namespace engine
