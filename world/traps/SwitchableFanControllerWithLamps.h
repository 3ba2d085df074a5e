#pragma once
// A switchable fan with status lamps: Enable when a phase starts, Disable
// when it ends, Ready getReadyLampActivationDuration seconds after the end
// begins. Lamps are mesh renderers (one material slot changes) with optional
// light sprites tinted alongside. Main thread.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/traps/LampsStatus.h"
#include "world/traps/SwitchableFanController.h"

namespace Brawnex::Traps {

class SwitchableFanControllerWithLamps final : public SwitchableFanController {
public:
    void ActivationAppendCallback(engine::ParticleSystem* effect, bool isDeathTrapActive) override;
    void DisActivationAppendCallback(engine::ParticleSystem* effect) override;
    /// The base ramp down, with the lamps' Ready at its own tween's end.
    void SetupTrapDisActivation(engine::ParticleSystem* effect) override;

    /// Nothing without mesh lamps (the lights are left too).
    void SetLampsStatus(LampsStatus status);

    bool HasLamps() const { return !lampsMeshRenderers.empty(); }
    bool HasLights() const { return !lampLights.empty(); }
    /// The status last shown (Disable before any).
    LampsStatus CurrentLampsStatus() const { return status_; }

    template <class V>
    void Fields(V& v) {
        SwitchableFanController::Fields(v);
        v("lampsMeshRenderers", lampsMeshRenderers);
        v("materialIndex", materialIndex);
        v("disableMaterial", disableMaterial);
        v("readyMaterial", readyMaterial);
        v("enableMaterial", enableMaterial);
        v("lampLights", lampLights);
        v("disableColor", disableColor);
        v("readyColor", readyColor);
        v("enableColor", enableColor);
        v("getReadyLampActivationDuration", getReadyLampActivationDuration);
    }

    std::vector<engine::Ref<engine::MeshRenderer>> lampsMeshRenderers;
    int materialIndex = 0;
    std::shared_ptr<engine::Material> disableMaterial;
    std::shared_ptr<engine::Material> readyMaterial;
    std::shared_ptr<engine::Material> enableMaterial;
    std::vector<engine::Ref<engine::SpriteRenderer>> lampLights;
    engine::Color disableColor = engine::Color::red();
    engine::Color readyColor = engine::Color::yellow();
    engine::Color enableColor = engine::Color::green();
    /// Seconds from the start of a ramp down to the lamps' Ready.
    float getReadyLampActivationDuration = 1.0f;

private:
    LampsStatus status_ = LampsStatus::Disable;
};

}  // namespace Brawnex::Traps
