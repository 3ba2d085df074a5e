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
                   return m ? m->color() : end;
               },
               [weak](Color value) {
                   if (auto m = weak.lock()) m->SetColor(value);
               },
               end, duration)
        .SetTarget(material.get());
}

}  // namespace engine::Tweens
