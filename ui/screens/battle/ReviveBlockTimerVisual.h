#pragma once
// The revive offer's ring timer: a ring image drawn by its own copy of a
// "UI/RadialArc" material, emptied clockwise as the offer runs out, and the
// seconds left as a whole number. The revive controller calls
// UpdateTimerInfo every frame while the offer runs; each time the timer
// object is enabled (each opening of the revive window) the ring is full.
// Main thread.

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Material;
}  // namespace engine

namespace Brawnex::UI {

class ReviveBlockTimerVisual : public engine::MonoBehaviour {
public:
    static constexpr int MIN_ANGLE = 0;
    static constexpr int MAX_ANGLE = 360;

    ReviveBlockTimerVisual();

    /// Makes the ring's own material once (from `radialMaterialTemplate`) and
    /// puts it on `timerImageFullfield`; later calls do nothing.
    void Initialize();
    void OnEnable() override;

    /// The ring shows `timer` / `timerMax` (seconds; `timerMax` positive) and
    /// the text the seconds left (SecondsText).
    void UpdateTimerInfo(float timerMax, float timer);
    /// "_Arc1" = 360 x (1 - value clamped to 0..1), "_Arc2" = 0: a full timer
    /// (1) trims nothing, an empty one (0) the whole ring.
    void SetShaderValue(float value);

    /// "0" at exactly 0 s, else the whole seconds plus one (0.2 -> "1",
    /// 4.99 -> "5").
    static std::string SecondsText(float timer);

    const std::shared_ptr<engine::Material>& Material() const { return material; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("timerImageFullfield", timerImageFullfield);
        v("timerText", timerText);
        v("radialMaterialTemplate", radialMaterialTemplate);
    }

    engine::Ref<engine::Image> timerImageFullfield;
    engine::Ref<engine::Text> timerText;
    std::shared_ptr<engine::Material> radialMaterialTemplate;

private:
    std::shared_ptr<engine::Material> material;
    int leftAngleHashKey = 0;
    int rightAngleHashKey = 0;
    bool wasInitialize = false;
};

}  // namespace Brawnex::UI
