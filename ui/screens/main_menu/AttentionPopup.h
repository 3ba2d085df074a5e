#pragma once
// The small pulsing badge on menu buttons, shop tiles and sorting buttons.
// While its object is enabled it pulses between two scales without end;
// SetActive shows or hides only its visible child, so the pulse keeps its
// phase while the badge is hidden.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Brawnex::UI {

class AttentionPopup : public engine::MonoBehaviour {
public:
    void SetActive(bool isActive);
    bool IsShown() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Vector3 MinimalScaleVector() const { return {minimalScale, minimalScale, 1}; }
    engine::Vector3 MaximumScaleVector() const { return {maximumScale, maximumScale, 1}; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("visualContent", visualContent);
        v("duration", duration);
        v("minimalScale", minimalScale);
        v("maximumScale", maximumScale);
    }

    engine::Ref<engine::GameObject> visualContent;
    /// s, each way.
    float duration = 0.75f;
    float minimalScale = 0.85f;
    float maximumScale = 1.15f;

private:
    void KillPulse();
    engine::Sequence scaleSequence;
};

}  // namespace Brawnex::UI
