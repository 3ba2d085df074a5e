#pragma once
// Registers the visual effects' named types: the effect library asset and its
// scene installer.

namespace Brawnex {

void RegisterEffectsTypes();

}  // namespace Brawnex
