#pragma once
// Scene installer of the effect pools: binds the effect library asset, then
// IVisualEffectService to VisualEffectsService, each a single, eager instance.
// Without a library the pools are empty (an error is logged): every effect
// request then gives none and the game goes on without effects.

#include "engine/di/MonoInstaller.h"
#include "engine/scene/AssetRefCodec.h"
#include "world/effects/VisualEffectsLibrary.h"

namespace Brawnex {

class VisualEffectsInstaller : public engine::MonoInstaller {
public:
    engine::AssetRef<VisualEffectsLibrary> visualEffectsLibrary;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
        v("visualEffectsLibrary", visualEffectsLibrary);
    }
};

}  // namespace Brawnex
