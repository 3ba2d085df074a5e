#pragma once
// LaserStationTrapControl: a laser station. Its beam's end wanders at a
// steady speed from one move point to the next, drawn at random so that no
// point comes back before the others of the cycle were visited; the kill
// trap, the beam and its hum are switched on and off together, and the beam
// freezes while the battle is paused. Main thread only.
//
// With fewer than two move points the beam stays where it is: one point is
// its only target, none leaves it idle.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Optional.h"
#include "services/battle/IBattleService.h"
#include "world/audio/TrapSoundController.h"
#include "world/contracts/audio/AudioLibrary.h"
#include "world/traps/LaserBeamControl.h"
#include "world/traps/LaserStationKillTrap.h"

namespace Brawnex::Traps {

class LaserStationTrapControl final : public engine::MonoBehaviour {
public:
    /// Inject method: the hum from the arena sounds (optional) on audioSource,
    /// and the battle's pause and continue.
    void Construct(engine::Optional<Audio::AudioLibrary::Library> audioLibrary,
                   std::shared_ptr<IBattleService> battleService);
    /// The first activation: the point lists, the first target, the start state.
    void Start() override;
    /// Follows the target while working and not paused.
    void Update() override;
    void OnDestroy() override;

    /// Switches the kill trap, the beam and the hum together.
    void SetLaserWorkStatus(bool isActive);
    /// The current target (the last visited point); null before the first.
    engine::Transform* NextPoint() const;
    void SetGamePaused(BattlePauseReason reason);
    void SetGameContinue(BattlePauseReason reason);

    bool IsTrapActive() const { return isTrapActive; }
    const std::vector<engine::Ref<engine::Transform>>& UsedPoints() const { return usedPoints; }
    const std::vector<engine::Ref<engine::Transform>>& NotUsedPoints() const {
        return notUsedPoints;
    }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("laserStationKillTrap", laserStationKillTrap);
        v("activeLaser", activeLaser);
        v("laserMovePoints", laserMovePoints);
        v("audioSource", audioSource);
        v("laserMoveSpeed", laserMoveSpeed);
        v("isTrapActive", isTrapActive);
    }

    engine::Ref<LaserStationKillTrap> laserStationKillTrap;
    engine::Ref<LaserBeamControl> activeLaser;
    std::vector<engine::Ref<engine::Transform>> laserMovePoints;
    engine::Ref<engine::AudioSource> audioSource;
    float laserMoveSpeed = 2.0f;  // m/s
    /// The station works; the editor's value is the state at start.
    bool isTrapActive = true;

private:
    void GetNextTrackTarget();
    void SetRandomPoint();
    void Unsubscribe();

    std::vector<engine::Ref<engine::Transform>> usedPoints;
    std::vector<engine::Ref<engine::Transform>> notUsedPoints;
    std::shared_ptr<IBattleService> battleService;
    std::optional<Audio::TrapSoundController> trapSoundController;
    engine::EventHandle pauseHandle_{};
    engine::EventHandle continueHandle_{};
    bool isGamePaused = false;
};

}  // namespace Brawnex::Traps
