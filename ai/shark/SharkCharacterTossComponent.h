#pragma once
// SharkCharacterTossComponent: the shark's hop. A hop travels at the motion
// component's speed towards its target, its direction tilted upwards by the
// jump curve times the hop's height factor (the toss force's y), and ends
// within 0.3 m of the target over x and z. Unlike a fighter's toss it adds no
// force and leaves control alone; a new hop replaces the running one.
//
// Main thread: the flight steps once per frame on the scene's frame tick.

#include "ai/shark/SharkParameters.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/TickableManager.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterTossComponent.h"

namespace Brawnex::AI {

class SharkCharacterTossComponent final : public Characters::ICharacterTossComponent,
                                          public engine::ITickable {
public:
    /// Metres (over x and z) from the target at which a hop has landed.
    static constexpr float kDistanceThreshold = 0.3f;
    /// Seconds after which a hop that cannot land (pressed against a wall) ends.
    static constexpr float kMaxFlightTime = 8.0f;

    using Inject = engine::InjectCtor<Characters::ICharacterEntity&, engine::TickableManager&,
                                      const SharkParameters&>;
    SharkCharacterTossComponent(Characters::ICharacterEntity& characterEntity,
                                engine::TickableManager& tickableManager,
                                const SharkParameters& sharkParameters);
    ~SharkCharacterTossComponent() override;

    bool IsTossActive() const override { return isTossActive; }
    /// Starts a hop to `to` whose height factor is `tossForce.y`; its first
    /// step runs now.
    void Fly(const engine::Vector3& to, const engine::Vector3& tossForce) override;
    void StopFly() override;
    void Initialize() override {}
    /// Stops a running hop.
    void DeInitialize() override { StopRoutine(); }
    void Tick() override;

private:
    void FlyRoutine();
    void StopRoutine();

    Characters::ICharacterEntity& characterEntity;
    engine::TickableManager& tickableManager;
    const SharkParameters& sharkParameters;
    float force = 0.0f;
    engine::Vector3 target_;
    float startDistance_ = 0.0f;
    float flightTime_ = 0.0f;
    bool isFirstStep_ = false;
    bool isTicking_ = false;
    bool isTossActive = false;
};

}  // namespace Brawnex::AI
