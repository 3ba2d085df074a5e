#pragma once
// A material: a shader plus property values and keywords. Renderers share
// material assets (sharedMaterial); Renderer::material() hands each renderer
// its own copy on first access, so tinting one fighter leaves the asset and
// every other fighter as they were. A canvas program's shader (CanvasProgram.h)
// takes only its declared parameters and keywords; setting any other logs once
// and changes nothing. Loaded by name from materials/<name>.json:
//
//   {"shader": "Standard", "renderQueue": 2000, "keywords": ["_EMISSION"],
//    "floats": {"_Glossiness": 0.5}, "ints": {"_Mode": 0},
//    "colors": {"_Color": [1, 0.5, 0.5, 1]}, "vectors": {"_Tiling": [1, 1, 0, 0]},
//    "textures": {"_MainTex": "FighterSkin"}}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

namespace engine {

class Material {
public:
    /// Saved in scene, prefab and settings files as its name (JsonCodec.h).
    static constexpr bool kSavedByName = true;

    /// A null shader logs an error and falls back to "Standard".
    explicit Material(std::shared_ptr<Shader> shader);
    /// A copy of every setting of `source` (name, shader, values, keywords, queue).
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(std::string_view shaderName);
    /// The material asset materials/<name>.json, loaded once per engine and
    /// shared; null (logged) when missing.
    static std::shared_ptr<Material> Load(std::string_view name);
    static std::shared_ptr<Material> FromJson(const Json& data, std::string_view name);

    std::string name;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    /// "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    /// "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    /// The shader's queue unless set (-1 = from the shader).
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value);
    int GetInt(std::string_view name) const;
    int GetInt(int id) const;
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int id, const Color& value);
    /// Clear (0, 0, 0, 0) when unset, as for every unset property.
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    void SetTexture(int id, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetFloatArray(std::string_view name, std::vector<float> values);
    void SetFloatArray(int id, std::vector<float> values);
    /// Empty when unset.
    const std::vector<float>& GetFloatArray(std::string_view name) const;
    const std::vector<float>& GetFloatArray(int id) const;
    /// Declared by the shader or set on this material.
    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return keywords_; }

    /// Takes every property value of `other`, keeping this shader and name.
    void CopyPropertiesFromMaterial(const Material& other);
    const MaterialProperties& properties() const { return properties_; }

private:
    std::shared_ptr<Shader> shader_;
    MaterialProperties properties_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;
};

inline const std::string& AssetNameOf(const Material& m) {
    return m.name;
}

}  // namespace engine
