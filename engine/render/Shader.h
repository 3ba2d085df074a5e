#pragma once
// A shader as materials see it headless: a name, the properties it declares
// with their defaults, and its default render queue. Shader::Find hands out
// one instance per name per engine; the standard names know the usual
// properties ("_Color", "_MainTex"...). Property ids are name hashes, so they
// are stable and need no registry. The canvas's program shaders
// (CanvasProgram.h) declare their parameters and take no others.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/CanvasProgramId.h"

namespace engine {

class Shader {
public:
    /// Name hash of a material property ("_Color" -> id), the same for every run.
    static int PropertyToID(std::string_view name);
    /// The shader named `name`, made on first request (any non-empty name
    /// works headless); null (logged) for an empty name.
    static std::shared_ptr<Shader> Find(std::string_view name);

    explicit Shader(std::string name);

    const std::string& name() const { return name_; }
    /// 2000 (opaque geometry); "Transparent" and "UI" shaders 3000; "Sprites" 3000.
    int renderQueue() const { return renderQueue_; }
    /// Whether the shader declares the property (by id).
    bool HasProperty(int id) const;
    const std::vector<std::string>& propertyNames() const { return properties_; }
    /// Adds a declared property (data-defined shaders).
    void DeclareProperty(std::string name);

    /// The canvas program this shader names; Default for every other shader.
    CanvasProgramId canvasProgram() const { return program_; }
    /// Whether a material of this shader takes the property: always, except
    /// for a canvas program's shader, which takes its declared parameters and
    /// logs any other name once (`name` may be empty when set by id).
    bool AcceptsProperty(int id, std::string_view name) const;
    /// As AcceptsProperty, for keywords.
    bool AcceptsKeyword(std::string_view keyword) const;

private:
    std::string name_;
    int renderQueue_ = 2000;
    std::vector<std::string> properties_;
    std::vector<int> ids_;
    CanvasProgramId program_{};
    bool strict_ = false;
    std::vector<std::string> keywords_;
    mutable std::vector<int> refused_;  // ids already reported
    mutable std::vector<std::string> refusedKeywords_;
};

}  // namespace engine
