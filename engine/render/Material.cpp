/*
 * Builds materials in code or from JSON, caches the named ones per engine and guards what may be
 * stored in them. Load looks in the cache, then reads the file through FromJson, which fills the
 * new material through the same public setters game code uses. Each setter asks the shader whether
 * it accepts the property before storing it in properties_, while getters read properties_
 * directly. shader_ must therefore never be null, which the constructor and SetShader see to.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonCodec.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Per-engine cache of material assets.
class MaterialAssets {
public:
    explicit MaterialAssets(Engine&) {}
    // std::less<> lets Load search with a string_view without building a std::string first.
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

std::shared_ptr<Material> ReadMaterial(std::string_view name) {
    const std::string relative = "materials/" + std::string(name) + ".json";
    Json data;
    if (!DataPath::ReadJson(relative, "Material", data)) return nullptr;
    return Material::FromJson(data, name);
}

// Arrays fill up to four components in order and ignore the rest. Objects prefer the colour key
// over the vector key for each channel, with a missing fourth channel read as 1: {"x": 2, "y": 3}
// gives (2, 3, 0, 1). Any other JSON type leaves the default Vector4.
Vector4 ReadVector(const Json& j) {
    Vector4 v;
    if (j.is_array()) {
        for (size_t i = 0; i < j.size() && i < 4; ++i) v[static_cast<int>(i)] = j[i].get<float>();
    } else if (j.is_object()) {
        // Colours may be written by channel.
        v = Vector4(j.value("r", j.value("x", 0.0f)), j.value("g", j.value("y", 0.0f)),
                    j.value("b", j.value("z", 0.0f)), j.value("a", j.value("w", 1.0f)));
    }
    return v;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (!shader_) {
        Debug::LogError("Material: created without a shader; using \"Standard\"");
        shader_ = Shader::Find("Standard");
    }
    // Must follow the fallback above, since it reads the shader's name.
    name = shader_->name();
}

// The shader is shared with the source through its pointer, while keywords and queue become this
// material's own, so changing them here leaves the source as it was.
Material::Material(const Material& source)
    : name(source.name),
      shader_(source.shader_),
      properties_(source.properties_),
      keywords_(source.keywords_),
      renderQueue_(source.renderQueue_) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Find(shaderName));
}

std::shared_ptr<Material> Material::Load(std::string_view materialName) {
    Engine* engine = Engine::Current();
    // With no engine there is no cache to use, so each call reads the file again and returns a
    // separate material.
    if (!engine) return ReadMaterial(materialName);
    auto& cache = engine->Service<MaterialAssets>().materials;
    if (auto it = cache.find(materialName); it != cache.end()) return it->second;
    auto material = ReadMaterial(materialName);
    // Only successes are cached; a name that failed is read again on the next Load. Callers share
    // the cached object, so a change made through one pointer shows for all of them.
    if (material) cache.emplace(std::string(materialName), material);
    return material;
}

// A value of the wrong type, such as a string under "floats", makes the JSON library throw; the
// catch logs it and drops the whole material rather than returning it half filled. Absent sections
// fall back to empty ones and set nothing.
std::shared_ptr<Material> Material::FromJson(const Json& data, std::string_view materialName) {
    try {
        if (!data.is_object()) {
            Debug::LogError("Material " + std::string(materialName) + ": must be a JSON object");
            return nullptr;
        }
        // The shader comes first because every setter below checks its property or keyword against
        // it.
        auto m = Create(data.value("shader", "Standard"));
        if (!m) return nullptr;
        m->name = data.value("name", std::string(materialName));
        m->renderQueue_ = data.value("renderQueue", -1);
        for (const auto& k : data.value("keywords", Json::array()))
            m->EnableKeyword(k.get<std::string>());
        // Held in a named local because items() only refers to the object it walks; called on the
        // temporary from value(), it could outlive that object inside the loop. The sections below
        // do the same.
        const Json floats = data.value("floats", Json::object());
        for (const auto& [key, value] : floats.items()) m->SetFloat(key, value.get<float>());
        const Json ints = data.value("ints", Json::object());
        for (const auto& [key, value] : ints.items()) m->SetInt(key, value.get<int>());
        const Json colors = data.value("colors", Json::object());
        for (const auto& [key, value] : colors.items()) m->SetColor(key, Color(ReadVector(value)));
        const Json vectors = data.value("vectors", Json::object());
        for (const auto& [key, value] : vectors.items()) m->SetVector(key, ReadVector(value));
        const Json textures = data.value("textures", Json::object());
        for (const auto& [key, value] : textures.items())
            m->SetTexture(key, std::make_shared<Texture>(value.get<std::string>(), 0, 0));
        return m;
    } catch (const Json::exception& e) {
        Debug::LogError("Material " + std::string(materialName) + ": " + e.what());
        return nullptr;
    }
}

// Null is refused and the current shader kept. Stored values and keywords stay as they are and are
// not checked against the new shader.
void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) {
        Debug::LogError("Material.SetShader: the shader is null");
        return;
    }
    shader_ = std::move(shader);
}

// The name is resolved to its id, and both go to the shader's check and to the store. A refused
// property leaves any earlier value untouched. The other setters by name follow the same pattern.
void Material::SetFloat(std::string_view n, float value) {
    const int id = Shader::PropertyToID(n);
    if (shader_->AcceptsProperty(id, n)) properties_.SetFloat(id, n, value);
}
// Only the id is known here, so an empty name is passed along in its place.
void Material::SetFloat(int id, float value) {
    if (shader_->AcceptsProperty(id, {})) properties_.SetFloat(id, {}, value);
}
float Material::GetFloat(std::string_view n) const {
    return GetFloat(Shader::PropertyToID(n));
}
// Reads the stored values alone: a default declared by the shader is not consulted here.
// CanvasPrograms::Pack is where a canvas program's fallbacks come in.
float Material::GetFloat(int id) const {
    return properties_.GetFloat(id);
}
void Material::SetInt(std::string_view n, int value) {
    const int id = Shader::PropertyToID(n);
    if (shader_->AcceptsProperty(id, n)) properties_.SetInt(id, n, value);
}
void Material::SetInt(int id, int value) {
    if (shader_->AcceptsProperty(id, {})) properties_.SetInt(id, {}, value);
}
int Material::GetInt(std::string_view n) const {
    return GetInt(Shader::PropertyToID(n));
}
int Material::GetInt(int id) const {
    return properties_.GetInt(id);
}
void Material::SetColor(std::string_view n, const Color& value) {
    const int id = Shader::PropertyToID(n);
    if (shader_->AcceptsProperty(id, n)) properties_.SetColor(id, n, value);
}
void Material::SetColor(int id, const Color& value) {
    if (shader_->AcceptsProperty(id, {})) properties_.SetColor(id, {}, value);
}
Color Material::GetColor(std::string_view n) const {
    return GetColor(Shader::PropertyToID(n));
}
Color Material::GetColor(int id) const {
    return properties_.GetColor(id);
}
void Material::SetVector(std::string_view n, const Vector4& value) {
    const int id = Shader::PropertyToID(n);
    if (shader_->AcceptsProperty(id, n)) properties_.SetVector(id, n, value);
}
void Material::SetVector(int id, const Vector4& value) {
    if (shader_->AcceptsProperty(id, {})) properties_.SetVector(id, {}, value);
}
Vector4 Material::GetVector(std::string_view n) const {
    return GetVector(Shader::PropertyToID(n));
}
Vector4 Material::GetVector(int id) const {
    return properties_.GetVector(id);
}
void Material::SetTexture(std::string_view n, std::shared_ptr<Texture> value) {
    const int id = Shader::PropertyToID(n);
    if (shader_->AcceptsProperty(id, n)) properties_.SetTexture(id, n, std::move(value));
}
void Material::SetTexture(int id, std::shared_ptr<Texture> value) {
    if (shader_->AcceptsProperty(id, {})) properties_.SetTexture(id, {}, std::move(value));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view n) const {
    return GetTexture(Shader::PropertyToID(n));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    return properties_.GetTexture(id);
}
void Material::SetFloatArray(std::string_view n, std::vector<float> values) {
    const int id = Shader::PropertyToID(n);
    if (shader_->AcceptsProperty(id, n)) properties_.SetFloatArray(id, n, std::move(values));
}
void Material::SetFloatArray(int id, std::vector<float> values) {
    if (shader_->AcceptsProperty(id, {})) properties_.SetFloatArray(id, {}, std::move(values));
}
// Hands out a reference rather than a copy, which Blit relies on to read the chart's points
// without duplicating them.
const std::vector<float>& Material::GetFloatArray(std::string_view n) const {
    return GetFloatArray(Shader::PropertyToID(n));
}
const std::vector<float>& Material::GetFloatArray(int id) const {
    return properties_.GetFloatArray(id);
}

bool Material::HasProperty(std::string_view n) const {
    return HasProperty(Shader::PropertyToID(n));
}
// True for a property the shader merely declares, so it does not prove that a value was set on
// this material.
bool Material::HasProperty(int id) const {
    return shader_->HasProperty(id) || properties_.Has(id);
}

// Testing for the keyword first keeps keywords_ free of duplicates, and an already enabled keyword
// skips the shader's check.
void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword) && shader_->AcceptsKeyword(keyword))
        keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Replaces the values, keywords and queue outright instead of merging: a property set here but not
// in `other` becomes unset. The stored queue is copied raw, so -1 still means this material's own
// shader decides.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    properties_ = other.properties_;
    keywords_ = other.keywords_;
    renderQueue_ = other.renderQueue_;
}

}  // namespace engine
