#pragma once
// The owner of the game's time scale, and its one effect: the slow motion of
// the player's throw of a carried fighter. Main thread only.

namespace Brawnex::Services {

class IGameTimeService {
public:
    virtual ~IGameTimeService() = default;

    /// The engine's current time scale.
    virtual float TimeScale() const = 0;
    /// Ends a running effect, then sets the time scale.
    virtual void SetTimeScale(float timeScale) = 0;
    /// Starts the slow motion on the fighter the player's fighter holds.
    virtual void PlaySlowMoEffect() = 0;
};

}  // namespace Brawnex::Services
