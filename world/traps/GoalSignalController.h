#pragma once
// The lamp above a hockey goal: flashes when a fighter ends up in the goal.
// A flash is three lit phases of COLOR_TIME_MAX seconds, each followed by an
// unlit one (scaled game time, so slow motion stretches it); it ends unlit.
// The goal traps call Initialize when they start or reset their lamps and
// EnableLamp on a goal. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Brawnex::Traps {

class GoalSignalController final : public engine::MonoBehaviour {
public:
    static constexpr int LAMP_CHANGE_COLOR_COUNT_MAX = 3;
    static constexpr float COLOR_TIME_MAX = 0.5f;

    /// Every lamp mesh unlit. A running flash is let go on by itself (it
    /// keeps switching the lamp until its lit phases are done).
    void Initialize();
    /// Restarts the flash from its lit phase.
    void EnableLamp();
    void SetLampColor(bool isLightOn);

    /// Whether a flash started by EnableLamp is still the lamp's own.
    bool IsFlashing() const { return static_cast<bool>(lampRoutine); }

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("lightOnMaterial", lightOnMaterial);
        v("lightOffMaterial", lightOffMaterial);
        v("lampElements", lampElements);
    }

    std::shared_ptr<engine::Material> lightOnMaterial;
    std::shared_ptr<engine::Material> lightOffMaterial;
    std::vector<engine::Ref<engine::MeshRenderer>> lampElements;

private:
    engine::Coroutine LampWorkingProcess(std::uint64_t flash);
    void StopLampRoutine();

    engine::CoroutineHandle lampRoutine;
    /// Numbers the flashes, so that a flash let go by Initialize, ending
    /// later, leaves the handle of the one started after it alone.
    std::uint64_t currentFlash = 0;
};

}  // namespace Brawnex::Traps
