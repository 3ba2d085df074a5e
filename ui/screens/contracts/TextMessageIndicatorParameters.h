#pragma once
// Tuning of the HUD's flying damage numbers (held by
// CanvasServiceScriptableInstaller): how many indicators are pooled, the
// queue's timing, where a number starts relative to its target on screen and
// how it flies up, waits and flies down.

namespace Brawnex::UI {

class TextMessageIndicatorParameters {
public:
    int indicatorsCount = 30;
    /// Seconds between two numbers of one queue.
    float updateQueueTime = 0.1f;
    /// Start offset from the target, as fractions of the screen height and width.
    float offsetPercentHeight = 0.05f;
    float offsetPercentWight = 0.05f;
    float offsetHeightFactor = 1.0f;
    /// How fast a number follows its target on screen.
    float smoothFactor = 10.0f;
    float zOffset = 1.0f;
    /// Flight heights per queue place, as fractions of the screen height.
    float flyUpScreenPercentHeightQueue = 0.1f;
    float flyDownScreenPercentHeightQueue = 0.1f;
    /// Seconds of each flight phase.
    float flyUpDuration = 0.7f;
    float idleDuration = 1.0f;
    float flyDownDuration = 0.7f;

    template <class V>
    void Fields(V& v) {
        v("indicatorsCount", indicatorsCount);
        v("updateQueueTime", updateQueueTime);
        v("offsetPercentHeight", offsetPercentHeight);
        v("offsetPercentWight", offsetPercentWight);
        v("offsetHeightFactor", offsetHeightFactor);
        v("smoothFactor", smoothFactor);
        v("zOffset", zOffset);
        v("flyUpScreenPercentHeightQueue", flyUpScreenPercentHeightQueue);
        v("flyDownScreenPercentHeightQueue", flyDownScreenPercentHeightQueue);
        v("flyUpDuration", flyUpDuration);
        v("idleDuration", idleDuration);
        v("flyDownDuration", flyDownDuration);
    }
};

}  // namespace Brawnex::UI
