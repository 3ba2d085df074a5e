/*
 * Wraps one MaterialProperties store so that values can be set and read by property name or by id.
 * Name calls first turn the name into an id with Shader::PropertyToID and then use the same store
 * as id calls, so a value set one way is found the other way.
 */
#pragma once
// Per-renderer property overrides that leave the shared material untouched
// (Renderer::SetPropertyBlock); game code tints one fighter without cloning
// its material.

#include <memory>
#include <string_view>

#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

namespace engine {

// Copying a block copies its values, but the textures stay shared because they are held by
// shared_ptr.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) {
        p_.SetFloat(Shader::PropertyToID(name), name, value);
    }
    // The empty name leaves a name the entry already has; an entry first made here stays nameless
    // until a name overload sets the same id.
    void SetFloat(int id, float value) { p_.SetFloat(id, {}, value); }
    void SetInt(std::string_view name, int value) {
        p_.SetInt(Shader::PropertyToID(name), name, value);
    }
    void SetInt(int id, int value) { p_.SetInt(id, {}, value); }
    void SetVector(std::string_view name, const Vector4& value) {
        p_.SetVector(Shader::PropertyToID(name), name, value);
    }
    void SetVector(int id, const Vector4& value) { p_.SetVector(id, {}, value); }
    void SetColor(std::string_view name, const Color& value) {
        p_.SetColor(Shader::PropertyToID(name), name, value);
    }
    void SetColor(int id, const Color& value) { p_.SetColor(id, {}, value); }
    // The block becomes an owner of the texture until the property is overwritten or the block is
    // cleared or destroyed.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        p_.SetTexture(Shader::PropertyToID(name), name, std::move(value));
    }
    void SetTexture(int id, std::shared_ptr<Texture> value) {
        p_.SetTexture(id, {}, std::move(value));
    }

    // An unset property reads as 0, just like one set to 0; HasProperty tells them apart.
    float GetFloat(std::string_view name) const { return p_.GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return p_.GetFloat(id); }
    int GetInt(std::string_view name) const { return p_.GetInt(Shader::PropertyToID(name)); }
    int GetInt(int id) const { return p_.GetInt(id); }
    Vector4 GetVector(std::string_view name) const {
        return p_.GetVector(Shader::PropertyToID(name));
    }
    Color GetColor(std::string_view name) const { return p_.GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const { return p_.GetColor(id); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return p_.GetTexture(Shader::PropertyToID(name));
    }
    bool HasProperty(std::string_view name) const { return p_.Has(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const { return p_.Has(id); }

    bool isEmpty() const { return p_.empty(); }
    void Clear() { p_.Clear(); }
    // Refers to the live store, so later Set and Clear calls show through it.
    const MaterialProperties& properties() const { return p_; }

private:
    MaterialProperties p_;
};

}  // namespace engine
