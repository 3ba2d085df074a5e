#pragma once
// Tuning of the revive offer (held by CanvasServiceScriptableInstaller).

namespace Brawnex::UI {

class ReviveCanvasParameters {
public:
    /// Seconds left on the revive countdown below which its buttons stay
    /// interactable.
    int noThanksAppearButtonTime = 3;
    /// Seconds between the player's death and the revive window.
    float openWindowDelay = 1.5f;

    int NoThanksAppearButtonTime() const { return noThanksAppearButtonTime; }
    float OpenWindowDelay() const { return openWindowDelay; }

    template <class V>
    void Fields(V& v) {
        v("noThanksAppearButtonTime", noThanksAppearButtonTime);
        v("openWindowDelay", openWindowDelay);
    }
};

}  // namespace Brawnex::UI
