/*
 * Shows the fan's phase on its lamps. The inherited callbacks set Enable and Disable, while an
 * extra tween inserted beside each ramp down sets Ready when it completes; all three go through
 * SetLampsStatus, which repaints renderers and lights.
 */
#include "world/traps/SwitchableFanControllerWithLamps.h"

#include <string>

#include "engine/log/Debug.h"

namespace Brawnex::Traps {

void SwitchableFanControllerWithLamps::ActivationAppendCallback(engine::ParticleSystem* effect,
                                                                bool isDeathTrapActive) {
    SwitchableFanController::ActivationAppendCallback(effect, isDeathTrapActive);
    SetLampsStatus(LampsStatus::Enable);
}

void SwitchableFanControllerWithLamps::DisActivationAppendCallback(engine::ParticleSystem* effect) {
    SwitchableFanController::DisActivationAppendCallback(effect);
    SetLampsStatus(LampsStatus::Disable);
}

void SwitchableFanControllerWithLamps::SetupTrapDisActivation(engine::ParticleSystem* effect) {
    // Read before the base call, which moves the sequence's end. With the default times the first
    // ramp down starts at 4 s, so Ready comes at 4 + 1 = 5 s.
    const float at = sequence.Duration(false);
    SwitchableFanController::SetupTrapDisActivation(effect);
    sequence.Insert(at, MightTween(0.0f, getReadyLampActivationDuration).OnComplete([this] {
        SetLampsStatus(LampsStatus::Ready);
    }));
}

void SwitchableFanControllerWithLamps::SetLampsStatus(LampsStatus status) {
    if (!HasLamps()) return;
    const std::shared_ptr<engine::Material>* material = nullptr;
    const engine::Color* color = nullptr;
    switch (status) {
        case LampsStatus::Enable: material = &enableMaterial; color = &enableColor; break;
        case LampsStatus::Ready: material = &readyMaterial; color = &readyColor; break;
        case LampsStatus::Disable: material = &disableMaterial; color = &disableColor; break;
    }
    // Reached only by a value outside the three cases; the lamps and status_ then stay as they
    // were.
    if (!material) {
        engine::Debug::LogError("not found status {status} for fan's lamps work.");
        return;
    }
    status_ = status;
    for (const auto& ref : lampsMeshRenderers) {
        engine::MeshRenderer* lamp = ref.get();
        if (!lamp) continue;
        auto materials = lamp->sharedMaterials();
        // A lamp without that material slot keeps its look.
        if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= materials.size())
            continue;
        // The list is a local copy, so the lamp changes only once it is set back; the other slots
        // return unchanged.
        materials[materialIndex] = *material;
        lamp->SetSharedMaterials(std::move(materials));
    }
    for (const auto& ref : lampLights)
        if (engine::SpriteRenderer* light = ref.get()) light->SetColor(*color);
}

}  // namespace Brawnex::Traps
