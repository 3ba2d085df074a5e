#pragma once
// Colour and float tweens of materials, the shortcut form of Tweens.h for engine::Material.
// A material is a shared asset, not a scene object: the tween holds it weakly
// and stops touching it once the last owner lets it go.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

/// The material's "_Color" to `end` over `duration` seconds; the material is
/// the tween's target (for Tween::KillByTarget).
Tween DOColor(const std::shared_ptr<Material>& material, const Color& end, float duration);
/// The material's float property `name` to `end` over `duration` seconds; the
/// start is the property's value when the tween starts.
Tween DOFloat(const std::shared_ptr<Material>& material, float end, std::string_view name,
              float duration);

}  // namespace engine::Tweens
