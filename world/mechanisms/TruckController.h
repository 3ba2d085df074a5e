#pragma once
// TruckController: one truck of the trucks road. The truck stays in place
// while the world moves past: it spins its wheels, loops its engine sound
// and glides sideways to the lane point it is given (MovePoint), its
// kinematic body moved over changeLineSpeedDuration and the truck's body
// placed on it every physics step. While it glides, the movement trap on its
// bed drags the fighters standing there along. Main thread only.

#include <array>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Optional.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "world/contracts/audio/AudioLibrary.h"
#include "world/traps/MovementTrap.h"

namespace Brawnex::World {

class TruckController final : public engine::MonoBehaviour {
public:
    /// Inject method: the arena sounds (optional; without them the truck is silent).
    void Construct(engine::Optional<Audio::AudioLibrary::Library> library);

    /// Loops the engine sound.
    void Start() override;
    /// Places the truck's body on its rigidbody.
    void FixedUpdate() override;
    /// Turns the wheels.
    void Update() override;
    /// Ends the lane move.
    void OnDestroy() override;

    engine::Transform* MovePoint() const { return movePoint.get(); }
    /// A different point starts the glide to it (and the bed's drag).
    void SetMovePoint(engine::Transform* point);
    /// True: the bed drags its fighters towards the lane point
    /// (changeBridgePositionDuration x the way left); false: no drag.
    void SetIsCharacterMovements(bool value);
    bool IsCharacterMovements() const { return isCharacterMovements; }
    void SetWheelsRotationSpeed(float speed) { wheelRotationSpeed = speed; }
    /// The bridge has no behaviour.
    void SetBridgeStatus(bool) {}
    /// The truck's position and its lane point's.
    std::array<engine::Vector3, 2> WayPoints() const;
    /// Ends `tween` when it is set.
    static void KillTween(engine::Tween& tween);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("truck", truck);
        v("truckRigidbody", truckRigidbody);
        v("changeLineSpeedDuration", changeLineSpeedDuration);
        v("movementTrap", movementTrap);
        v("frontWheels", frontWheels);
        v("backWheels", backWheels);
        v("wheelRotationDirection", wheelRotationDirection);
        v("wheelRotationSpeed", wheelRotationSpeed);
        v("bridgeRotationPoint", bridgeRotationPoint);
        v("bridgeOpenPosition", bridgeOpenPosition);
        v("bridgeClosePosition", bridgeClosePosition);
        v("changeBridgePositionDuration", changeBridgePositionDuration);
        v("audioSource", audioSource);
    }

    engine::Ref<engine::Transform> truck;
    engine::Ref<engine::Rigidbody> truckRigidbody;
    /// Seconds a lane move takes.
    float changeLineSpeedDuration = 1.0f;
    engine::Ref<Traps::MovementTrap> movementTrap;
    engine::Ref<engine::Transform> frontWheels;
    std::vector<engine::Ref<engine::Transform>> backWheels;
    /// Axes the wheels turn about (their own), scaled by the speed.
    engine::Vector3 wheelRotationDirection{1, 0, 0};
    /// Degrees a second along wheelRotationDirection.
    float wheelRotationSpeed = 0.0f;
    engine::Ref<engine::Transform> bridgeRotationPoint;
    engine::Ref<engine::Transform> bridgeOpenPosition;
    engine::Ref<engine::Transform> bridgeClosePosition;
    /// Scales the bed's drag during a glide (1/s).
    float changeBridgePositionDuration = 1.0f;
    engine::Ref<engine::AudioSource> audioSource;

private:
    void ChangeMoveLine();

    std::shared_ptr<Audio::EnvironmentsSoundsLibrary> environmentsSoundsLibrary;
    engine::Tween changeMoveLineTween;
    engine::Tween changeBridgeStatusTween;
    engine::Ref<engine::Transform> movePoint;
    bool isBridgeOpened = true;
    bool isCharacterMovements = false;
};

}  // namespace Brawnex::World
