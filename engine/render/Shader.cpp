/*
 * Creates shaders by name, caches them per engine, and decides which properties and keywords their
 * materials may set. The constructor derives the queue and declared properties from the name
 * alone; a name that matches a canvas program also makes the shader strict. Strict shaders refuse
 * undeclared names, while the others accept everything.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>

#include "engine/anim/AnimatorHash.h"
#include "engine/core/Engine.h"
#include "engine/render/CanvasProgram.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Per-engine shader table.
class ShaderLibrary {
public:
    explicit ShaderLibrary(Engine&) {}
    // The transparent comparator lets Find search with a string_view without building a string.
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
    // Without an engine there is no table, so each call makes a new shader and two results for one
    // name are different objects.
    if (!engine) return std::make_shared<Shader>(std::string(name));
    auto& shaders = engine->Service<ShaderLibrary>().shaders;
    if (auto it = shaders.find(name); it != shaders.end()) return it->second;
    auto shader = std::make_shared<Shader>(std::string(name));
    shaders.emplace(std::string(name), shader);
    return shader;
}

Shader::Shader(std::string name) : name_(std::move(name)) {
    // "UI/" and "Sprites/" count only at the start, the other two words anywhere: "UI/Default"
    // gets queue 3000, "Standard" keeps 2000.
    const bool transparent = name_.find("Transparent") != std::string::npos ||
                             name_.starts_with("UI/") || name_.starts_with("Sprites/") ||
                             name_.find("Particles") != std::string::npos;
    if (transparent) renderQueue_ = 3000;
    // Declared before the program lookup, so strict shaders accept these names as well as their
    // own parameters.
    for (const char* p : {"_Color", "_MainTex", "_Cutoff", "_Glossiness", "_Metallic", "_BumpMap",
                          "_EmissionColor", "_TintColor"})
        DeclareProperty(p);
    if (const CanvasProgramInfo* program = CanvasPrograms::Find(name_)) {
        program_ = program->id;
        strict_ = true;
        for (const auto& param : program->params) DeclareProperty(param.name);
        for (const auto& keyword : program->keywords) keywords_.emplace_back(keyword.name);
    }
}

bool Shader::AcceptsProperty(int id, std::string_view name) const {
    if (!strict_ || HasProperty(id)) return true;
    // Refusals are remembered by id, so setting the same property by name and then by id warns
    // once. Materials sharing this shader share that memory.
    if (std::find(refused_.begin(), refused_.end(), id) == refused_.end()) {
        refused_.push_back(id);
        const std::string what =
            name.empty() ? "with id " + std::to_string(id) : "\"" + std::string(name) + "\"";
        Debug::LogWarning("Shader \"" + name_ + "\" has no parameter " + what + "; it is ignored");
    }
    return false;
}

// Keywords are compared as text, not by hash, and each refused one is also reported once per
// shader.
bool Shader::AcceptsKeyword(std::string_view keyword) const {
    if (!strict_ || std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end())
        return true;
    if (std::find(refusedKeywords_.begin(), refusedKeywords_.end(), keyword) ==
        refusedKeywords_.end()) {
        refusedKeywords_.emplace_back(keyword);
        Debug::LogWarning("Shader \"" + name_ + "\" has no keyword \"" + std::string(keyword) +
                          "\"; it is ignored");
    }
    return false;
}

bool Shader::HasProperty(int id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

void Shader::DeclareProperty(std::string name) {
    const int id = PropertyToID(name);
    // Names are told apart by hash alone, so a repeated name, or one whose hash equals an earlier
    // id, is not added. This keeps ids_ and properties_ the same length and in the same order.
    if (HasProperty(id)) return;
    ids_.push_back(id);
    properties_.push_back(std::move(name));
}

}  // namespace engine
