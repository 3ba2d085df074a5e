#pragma once
// PlayerCharacterInputHandler: turns the player's touch (or mouse) into a
// walking direction on the ground plane. It works as a floating stick: while
// the "Move" action is held, the pointer's offset from where it was when the
// hold began, over `radius` pixels (each axis clamped to a full deflection),
// gives the direction, normalised (a pointer resting on the centre gives none)
// and turned by the main camera's yaw. Beyond the 120-pixel square the
// direction bends towards the diagonal: (240, 60) pixels walk along
// (0.894, 0.447). Keys held on a keyboard (the WASD and arrow bindings of
// "Move") move no pointer: while they drive "Move", its own value gives the
// direction, normalised and turned the same way. Each frame of a running,
// unpaused battle it also notes whether the primary pointer was lifted (and
// not pressed again).
//
// It joins the physics tick (the direction) and the frame tick (the release)
// of the tick registry when it is made, and leaves both on DeInitialize.
// Without a main camera the direction is not turned. Main thread only.

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/TickableManager.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "fighters/contracts/components/ICharacterInputHandler.h"
#include "services/battle/IBattleService.h"
#include "fighters/input/PlayerInputControl.h"

namespace Brawnex::Characters {

class PlayerCharacterInputHandler final : public ICharacterInputHandler,
                                          public engine::IFixedTickable,
                                          public engine::ITickable {
public:
    /// Screen pixels of full stick deflection.
    static constexpr float kRadius = 120.0f;

    using Inject = engine::InjectCtor<IBattleService&, engine::TickableManager&>;
    PlayerCharacterInputHandler(IBattleService& battleService,
                                engine::TickableManager& tickableManager);
    PlayerCharacterInputHandler(const PlayerCharacterInputHandler&) = delete;
    PlayerCharacterInputHandler& operator=(const PlayerCharacterInputHandler&) = delete;

    void Initialize() override {}
    void DeInitialize() override;

    engine::Vector3 TargetDirection() const override { return targetDirection; }
    bool WasInputReleased() const override { return wasInputReleased; }
    void SetWasInputReleased(bool value) { wasInputReleased = value; }

    /// Whether the stick is held; setting a new value starts or stops it.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);

    /// The pointer position now (the "PrimaryScreenCoordinates" action), pixels.
    engine::Vector2 ScreenCoordinates();
    /// The stick centre.
    engine::Vector2 StartScreenCoordinatesClick() const { return startScreenCoordinatesClick; }
    /// The wrapper, made on first use; every use enables its "CharacterControl" map.
    PlayerInputControl& PlayerInput();

    /// Computes the direction.
    void FixedTick() override { ComputeTargetDirection(); }
    /// Notes a release of the primary pointer.
    void Tick() override { CalculateButtonUp(); }

    /// Subscribers are accepted; it is never raised.
    engine::Event<> OnInputPressed;

private:
    void ComputeTargetDirection();
    /// Whether a keyboard key drives "Move" now.
    bool MovedByKeys();
    void CalculateButtonUp();
    void UpdateInput(bool status);
    void ActivateMoveInput();
    void DeActivateMoveInput() { targetDirection = engine::Vector3::zero(); }
    static engine::Vector3 ReplaceAxes(engine::Vector2 direction) {
        return {direction.x, 0.0f, direction.y};
    }
    engine::Vector2 MaxDirectionVector() const { return {radius, radius}; }

    engine::Vector3 targetDirection;
    std::unique_ptr<PlayerInputControl> playerInput;
    IBattleService& battleService;
    engine::TickableManager& tickableManager;
    float radius = kRadius;
    engine::Vector2 startScreenCoordinatesClick;
    bool isActive = false;
    bool wasInputReleased = false;
};

}  // namespace Brawnex::Characters
