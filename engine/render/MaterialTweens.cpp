/*
 * Builds tweens that read and write a material through a getter and a setter lambda given to
 * Tween::To. Both lambdas hold a weak_ptr and lock it on each call, so they don't keep the
 * material alive.
 */
#include "engine/render/MaterialTweens.h"

#include "engine/log/Debug.h"

namespace engine::Tweens {

Tween DOColor(const std::shared_ptr<Material>& material, const Color& end, float duration) {
    if (!material) {
        Debug::LogError("DOColor: the material is null; no tween was made");
        return {};
    }
    std::weak_ptr<Material> weak = material;
    return Tween::To(
               [weak, end] {
                   auto m = weak.lock();
                   // With the material gone there is no current value to read, so the end value
                   // stands in.
                   return m ? m->color() : end;
               },
               [weak](Color value) {
                   if (auto m = weak.lock()) m->SetColor(value);
               },
               end, duration)
        .SetTarget(material.get());
}

Tween DOFloat(const std::shared_ptr<Material>& material, float end, std::string_view name,
              float duration) {
    if (!material) {
        Debug::LogError("DOFloat: the material is null; no tween was made");
        return {};
    }
    std::weak_ptr<Material> weak = material;
    // Resolved once here, so the lambdas needn't keep a string_view whose text may be gone by the
    // time they run.
    const int id = Shader::PropertyToID(name);
    return Tween::To(
               [weak, id, end] {
                   auto m = weak.lock();
                   return m ? m->GetFloat(id) : end;
               },
               [weak, id](float value) {
                   if (auto m = weak.lock()) m->SetFloat(id, value);
               },
               end, duration)
        .SetTarget(material.get());
}

}  // namespace engine::Tweens
