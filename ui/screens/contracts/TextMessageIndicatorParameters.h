#pragma once
// Tuning of the HUD's flying damage numbers (held by
// CanvasServiceScriptableInstaller): the number template and how many are
// pooled, the stacking queue's timing, where a number starts relative to its
// target on screen, how it flies up, waits and falls away, and the two text
// materials (numbers on the player's fighter and on the others). Every
// offset and height is a fraction of the screen height.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/RefCodec.h"

namespace Brawnex::UI {

class TextMessageIndicatorParameters {
public:
    /// The number template (a TextMessageIndicatorController).
    engine::Ref<engine::GameObject> textMessageIndicatorTemplate;
    /// Numbers in the pool.
    int indicatorsCount = 30;
    /// Seconds without a new number after which a fighter's stack resets.
    float updateQueueTime = 0.1f;
    /// Step per stack place, up and to the right.
    float offsetPercentHeight = 0.05f;
    float offsetPercentWight = 0.05f;
    /// Anchor height above the head.
    float offsetHeightFactor = 1.0f;
    /// How fast a number follows its target on screen (per second).
    float smoothFactor = 10.0f;
    /// Distance of the numbers' plane from the camera (m).
    float zOffset = 1.0f;
    /// Text material for numbers on other fighters / on the player's fighter.
    std::shared_ptr<engine::Material> standartMessageMaterial;
    std::shared_ptr<engine::Material> getPlayerDamageMaterial;
    /// Jump height, and fall depth below the start.
    float flyUpScreenPercentHeightQueue = 0.1f;
    float flyDownScreenPercentHeightQueue = 0.1f;
    /// Seconds of the jump (also of each colour fade), the pause and the fall.
    float flyUpDuration = 0.7f;
    float idleDuration = 1.0f;
    float flyDownDuration = 0.7f;

    engine::GameObject* TextMessageIndicatorTemplate() const {
        return textMessageIndicatorTemplate.get();
    }
    float UpdateQueueTime() const { return updateQueueTime; }
    int IndicatorsCount() const { return indicatorsCount; }
    float OffsetHeightFactor() const { return offsetHeightFactor; }
    float SmoothFactor() const { return smoothFactor; }
    float ZOffset() const { return zOffset; }
    float OffsetPercentWight() const { return offsetPercentWight; }
    float OffsetPercentHeight() const { return offsetPercentHeight; }
    const std::shared_ptr<engine::Material>& StandartMessageMaterial() const {
        return standartMessageMaterial;
    }
    const std::shared_ptr<engine::Material>& GetPlayerDamageMaterial() const {
        return getPlayerDamageMaterial;
    }
    float FlyUpScreenPercentHeightQueue() const { return flyUpScreenPercentHeightQueue; }
    float FlyDownScreenPercentHeightQueue() const { return flyDownScreenPercentHeightQueue; }
    float FlyUpDuration() const { return flyUpDuration; }
    float IdleDuration() const { return idleDuration; }
    float FlyDownDuration() const { return flyDownDuration; }

    template <class V>
    void Fields(V& v) {
        v("textMessageIndicatorTemplate", textMessageIndicatorTemplate);
        v("indicatorsCount", indicatorsCount);
        v("updateQueueTime", updateQueueTime);
        v("offsetPercentHeight", offsetPercentHeight);
        v("offsetPercentWight", offsetPercentWight);
        v("offsetHeightFactor", offsetHeightFactor);
        v("smoothFactor", smoothFactor);
        v("zOffset", zOffset);
        v("standartMessageMaterial", standartMessageMaterial);
        v("getPlayerDamageMaterial", getPlayerDamageMaterial);
        v("flyUpScreenPercentHeightQueue", flyUpScreenPercentHeightQueue);
        v("flyDownScreenPercentHeightQueue", flyDownScreenPercentHeightQueue);
        v("flyUpDuration", flyUpDuration);
        v("idleDuration", idleDuration);
        v("flyDownDuration", flyDownDuration);
    }
};

}  // namespace Brawnex::UI
