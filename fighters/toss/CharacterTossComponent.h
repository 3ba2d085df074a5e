#pragma once
// CharacterTossComponent: the fighter's toss flight (slot 15), which the toss
// traps start. Fly takes control away (the fighter goes limp), adds the kick
// to the main rigid body's velocity and then, once at once and every frame
// after, moves the fighter straight at the target point until its main rigid
// body is within ARRIVAL_DISTANCE of it horizontally; then, on StopFly, or
// after MAX_FLIGHT_TIME seconds of game time at the latest (a fighter blocked
// short of the point is not left limp for ever), control comes back. A Fly
// during a flight replaces it: the new kick and target, the time from zero.
//
// The flight runs on the frame ticks of the tick registry it is given (the
// scene's), so it lasts as long as this component. Main thread only. The
// shark's toss derives from it with its own Fly and flight step.

#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/TickableManager.h"
#include "engine/math/Vector3.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterTossComponent.h"

namespace Brawnex::Characters {

class CharacterTossComponent : public ICharacterTossComponent, public engine::ITickable {
public:
    /// Metres (over x and z) from the target at which a flight has arrived.
    static constexpr float ARRIVAL_DISTANCE = 0.2f;
    /// Seconds of game time after which a flight that has not arrived ends.
    static constexpr float MAX_FLIGHT_TIME = 8.0f;

    using Inject = engine::InjectCtor<ICharacterEntity&, engine::TickableManager&>;
    CharacterTossComponent(ICharacterEntity& characterEntity,
                           engine::TickableManager& tickableManager);

    void Initialize() override {}
    /// Stops a flight in progress where it is (control stays as it is).
    void DeInitialize() override;

    bool IsTossActive() const override { return isTossActive; }
    /// `to` is the target point in world space; `tossForce` is added, times
    /// the main rigid body's mass, to that body's velocity.
    void Fly(const engine::Vector3& to, const engine::Vector3& tossForce) override;
    /// Ends a flight early and gives control back; after the first flight it
    /// does so even when no flight is running.
    void StopFly() override;

    /// One flight step each frame.
    void Tick() override;

protected:
    /// One step of the flight: arrived (or out of time) ends it, otherwise the
    /// fighter moves towards the target. Subclasses replace it.
    virtual void FlyRoutine(const engine::Vector3& to);
    /// Runs the first step of a flight to `to` now and the next ones each frame.
    void StartRoutine(const engine::Vector3& to);
    /// No more steps.
    void StopRoutine();
    /// Control back, the flight over.
    void EndFlight();

    ICharacterEntity& characterEntity;
    engine::TickableManager& tickableManager;
    /// Seconds of game time since the flight began.
    float flightTime = 0;

private:
    bool hasRoutine = false;
    bool isRoutineRunning = false;
    engine::Vector3 target;
    bool isTossActive = false;
};

}  // namespace Brawnex::Characters
