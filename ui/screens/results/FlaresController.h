#pragma once
// Blinking flares around a result window's emblem: each flare's image fades
// back and forth between clear and its full colour, forever, over its own
// period; a flare that is lit at the start begins clear and brightens first.
// Runs while enabled; stopped when disabled or destroyed.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Brawnex::UI {

class FlaresController : public engine::MonoBehaviour {
public:
    struct FlareData {
        bool isLightOnStart = false;
        engine::Ref<engine::Image> flareImage;
        /// s from one end of the blink to the other.
        float changeLightTimeDuration = 1.0f;

        template <class V>
        void Fields(V& v) {
            v("isLightOnStart", isLightOnStart);
            v("flareImage", flareImage);
            v("changeLightTimeDuration", changeLightTimeDuration);
        }
    };

    int FlaresCount() const { return static_cast<int>(flares.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("flares", flares);
    }

    std::vector<FlareData> flares;

private:
    void Initialize();
    void KillTweens();

    std::vector<engine::Tween> lightningTweens;
    bool wasInitialized = false;
};

}  // namespace Brawnex::UI
