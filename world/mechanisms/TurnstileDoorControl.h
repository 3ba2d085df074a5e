#pragma once
// TurnstileDoorControl: a door that stands open while fighters stand in its
// volume. Each main body that enters is counted (a fighter counted twice must
// leave twice); the door moves to openPosition when the first one enters and
// back to closePosition when the last one leaves, over `duration` seconds.
// A fighter destroyed inside sends no exit and keeps the door open. Main
// thread only.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Fwd.h"
#include "engine/tween/Tween.h"
#include "fighters/contracts/Fwd.h"

namespace Brawnex::World {

class TurnstileDoorControl final : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override { StopTween(); }

    /// Nothing while open; otherwise the running move ends and the door moves open.
    void OpenDoor();
    /// Nothing while closed; otherwise the running move ends and the door moves shut.
    void CloseDoor();
    /// Ends the running move where it is.
    void StopTween();

    bool IsOpened() const { return isOpened; }
    /// The fighters counted inside, in the order they came.
    const std::vector<Characters::ICharacterEntity*>& Characters() const { return characters; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("doorPosition", doorPosition);
        v("openPosition", openPosition);
        v("closePosition", closePosition);
        v("duration", duration);
    }

    engine::Ref<engine::Transform> doorPosition;
    engine::Ref<engine::Transform> openPosition;
    engine::Ref<engine::Transform> closePosition;
    /// Seconds a move takes.
    float duration = 0.5f;

private:
    void MoveTo(const engine::Ref<engine::Transform>& point);

    std::vector<Characters::ICharacterEntity*> characters;
    engine::Tween doorMovementTween;
    bool isOpened = false;
};

}  // namespace Brawnex::World
