#pragma once
// GameTimeService: owns the time scale. When the player throws a fighter it
// carries, time drops to `startSlowMoValue` and the camera switches to its
// slow-motion state; after `slowMoEffectDuration` seconds of game time the
// scale returns to 1 over `returnTimeSlowMoDuration`. The effect ends early
// as soon as the thrown fighter is stopped by something (it lost more than a
// fifth of its speed since the last update), and a new effect or
// SetTimeScale ends the running one. Ending puts the time scale back to 1
// and the camera on the battle's end view when the battle was won, else on
// the gameplay view.
//
// The effect starts only for a held carried fighter and a start value above
// 0, so time is never left slowed (or frozen) with nothing to end it; a
// sequence killed from outside restores normal time too.
//
// Bound as a single, eagerly created instance behind IGameTimeService; the
// options come from its scene installer. Main thread only.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Sequence.h"
#include "services/battle/IBattleService.h"
#include "services/time/IGameTimeService.h"
#include "world/contracts/camera/ICameraController.h"

namespace Brawnex {
class IFighterPickableItemController;
}

namespace Brawnex::Services {

class GameTimeService final : public IGameTimeService {
public:
    static constexpr int DEFAULT_TIME_SCALE = 1;
    /// The thrown fighter hit something when its speed falls below this share
    /// of the speed at the last update.
    static constexpr float IMPACT_SPEED_RATIO = 0.8f;

    struct Options {
        /// Time scale at the start of the effect, above 0.
        float startSlowMoValue = 0.2f;
        /// Seconds of game time the slow scale is held.
        float slowMoEffectDuration = 0.3f;
        /// Seconds of game time over which the scale returns to 1.
        float returnTimeSlowMoDuration = 0.3f;

        float StartSlowMoValue() const { return startSlowMoValue; }
        float SlowMoEffectDuration() const { return slowMoEffectDuration; }
        float ReturnTimeSlowMoDuration() const { return returnTimeSlowMoDuration; }

        template <class V>
        void Fields(V& v) {
            v("startSlowMoValue", startSlowMoValue);
            v("slowMoEffectDuration", slowMoEffectDuration);
            v("returnTimeSlowMoDuration", returnTimeSlowMoDuration);
        }
    };

    GameTimeService() = default;
    ~GameTimeService() override;
    GameTimeService(const GameTimeService&) = delete;
    GameTimeService& operator=(const GameTimeService&) = delete;

    /// Inject method: keeps the three and follows the battle's prepare (not
    /// complete) and end (complete when won).
    void Construct(const Options& options, ICameraController& cameraController,
                   IBattleService& battleService);

    float TimeScale() const override;
    /// Sets the engine's time scale, leaving a running effect alone.
    void SetTimeScaleValue(float timeScale);
    void SetTimeScale(float timeScale) override;
    void PlaySlowMoEffect() override;

    bool IsEffectPlaying() const { return static_cast<bool>(effectSequence); }
    bool IsBattleComplete() const { return isBattleComplete; }

private:
    /// The fighter the player's fighter holds, as a carried-fighter item; null
    /// when it holds something else or nothing.
    IFighterPickableItemController* HeldCarriedFighter() const;
    float CarriedFighterSpeed() const;
    void OnEffectUpdate();
    /// Ends the running effect: time back to 1, the camera off its
    /// slow-motion view.
    void CompleteEffect();
    /// The sequence of effect `generation` died; unless it was ended here,
    /// it was killed from outside.
    void OnEffectKilled(int generation);
    void RestoreCamera();

    Options options;
    ICameraController* cameraController = nullptr;
    IBattleService* battleService = nullptr;
    engine::EventHandle prepareHandle, endHandle;
    engine::Sequence effectSequence;
    /// Counts the effects, so a dead sequence's callbacks know whether theirs
    /// is still the running one.
    int effectGeneration = 0;
    /// The main rigid body of the fighter thrown in the running effect.
    engine::Ref<engine::Rigidbody> carriedBody;
    bool isBattleComplete = false;
    float lastMagnitude = 0;
    float returnValue = 1;
};

}  // namespace Brawnex::Services
