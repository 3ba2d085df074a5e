#include "engine/render/Shader.h"

#include <algorithm>
#include <map>

#include "engine/anim/AnimatorHash.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Per-engine shader table.
class ShaderLibrary {
public:
    explicit ShaderLibrary(Engine&) {}
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    return AnimatorHash(name);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (name.empty()) {
        Debug::LogError("Shader.Find: a shader needs a name");
        return nullptr;
    }
    Engine* engine = Engine::Current();
    if (!engine) return std::make_shared<Shader>(std::string(name));
    auto& shaders = engine->Service<ShaderLibrary>().shaders;
    if (auto it = shaders.find(name); it != shaders.end()) return it->second;
    auto shader = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), shader);
    return shader;
}

Shader::Shader(std::string name) : name_(std::move(name)) {
    const bool transparent = name_.find("Transparent") != std::string::npos ||
                             name_.starts_with("UI/") || name_.starts_with("Sprites/") ||
                             name_.find("Particles") != std::string::npos;
    if (transparent) renderQueue_ = 3000;
    for (const char* p : {"_Color", "_MainTex", "_Cutoff", "_Glossiness", "_Metallic", "_BumpMap",
                          "_EmissionColor", "_TintColor"})
        DeclareProperty(p);
}

bool Shader::HasProperty(int id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

void Shader::DeclareProperty(std::string name) {
    const int id = PropertyToID(name);
    if (HasProperty(id)) return;
    ids_.push_back(id);
    properties_.push_back(std::move(name));
}

}  // namespace engine
