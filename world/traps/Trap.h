#pragma once
// Trap: the base of every hazard volume of an arena. Its trigger sorts what
// enters or leaves into a fighter's main body, a loose pick-able item and a
// physics prop, and hands each to its kind's hook. It keeps its own world
// position and its aiming point's, refreshed every frame, for the AI, which
// also asks it for an aiming point by TrapPointType; it plays its sounds on
// its sound point.
//
// A fighter counts only by the bone of its main body, so it enters and leaves
// once however many limbs cross the volume. An item or a prop is a body whose
// solid parts may sit on child objects: it enters when its first part does
// and leaves when its last one does (its sensing volumes do not count).
//
// Kinds that replace the start step without running this one keep
// InitiationPoint and InitiationPointTransform at the trap's own position and
// transform. Main thread only, except Position and InitiationPoint (a
// snapshot written each frame, which the AI's worker tasks may read).

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Optional.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Fwd.h"
#include "engine/sync/Snapshot.h"
#include "library/containers/SerializableDictionary.h"
#include "world/audio/TrapSoundController.h"
#include "world/contracts/audio/AudioLibrary.h"
#include "world/contracts/traps/TrapPointType.h"
#include "world/traps/TrapType.h"

namespace Brawnex::Characters {
class CharacterControl;
}
namespace Brawnex::Items {
class PickableItemController;
}

namespace Brawnex::Traps {

class InteractableObjectElement;

class Trap : public engine::MonoBehaviour {
public:
    using InitiationPoints =
        Module::General::SerializableDictionary<TrapPointType,
                                                std::vector<engine::Ref<engine::Transform>>>;

    static constexpr const char* SOUND_POINT_NAME = "Sound Point";

    // ---- the kind's hooks ------------------------------------------------------------
    virtual TrapType TrapTypes() const = 0;
    virtual void SetTrapEnabled(bool status);
    virtual void OnCharacterTrapIn(Characters::CharacterControl& character) = 0;
    virtual void OnCharacterTrapOut(Characters::CharacterControl& character) = 0;
    virtual void OnItemTrapIn(Items::PickableItemController& item) = 0;
    virtual void OnItemTrapOut(Items::PickableItemController& item) = 0;
    virtual void OnInteractableObjectTrapIn(InteractableObjectElement& element) = 0;
    virtual void OnInteractableObjectTrapOut(InteractableObjectElement& element) = 0;

    /// The base start step: whether the aiming point is set.
    void Start() override;
    /// The base per-frame step: refreshes Position and InitiationPoint.
    void Update() override;

    // ---- what the AI and the mechanisms read ------------------------------------------
    bool IsEnable() const { return isEnable; }
    bool ShouldSearchIgnoreThisTrap() const { return shouldSearchIgnoreThisTrap; }
    /// The aiming point when the start step found one, else the trap's own transform.
    engine::Transform* InitiationPointTransform() const;
    /// The aiming point's world position when the start step found one, else
    /// Position; cached each frame.
    engine::Vector3 InitiationPoint() const;
    /// The trap's world position, cached each frame.
    engine::Vector3 Position() const { return points.Load().position; }
    /// Null until the trap is injected.
    Audio::TrapSoundController* TrapSoundController() {
        return trapSoundController ? &*trapSoundController : nullptr;
    }

    /// Inject method: the sound libraries are optional (without them the trap
    /// is silent).
    void ConstructAudio(engine::Optional<Audio::AudioLibrary::Library> library);
    static constexpr auto InjectMethods = std::tuple{&Trap::ConstructAudio};
    /// Makes the sound point when the trap has no audio source of its own, and
    /// the sound controller over it. `library` may be null.
    void InitializeAudio(const Audio::AudioLibrary::Library* library);

    /// A random aiming point of `type` when the trap has some, else
    /// InitiationPointTransform.
    engine::Transform* GetInitialPointByTrapPointType(TrapPointType type) const;
    /// Moves the sound point.
    void SetTrapSoundPosition(const engine::Vector3& point);

    /// Reports aiming-point lists that are empty or hold missing points.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("audioSourceTransform", audioSourceTransform);
        v("audioSource", audioSource);
        v("initiationPointsTransform", initiationPointsTransform);
        v("initiationPointTransform", initiationPointTransform);
        v("shouldSearchIgnoreThisTrap", shouldSearchIgnoreThisTrap);
    }

    engine::Ref<engine::Transform> audioSourceTransform;
    engine::Ref<engine::AudioSource> audioSource;
    InitiationPoints initiationPointsTransform;
    engine::Ref<engine::Transform> initiationPointTransform;
    /// Editor flag: the traps manager never offers this trap to the AI.
    bool shouldSearchIgnoreThisTrap = false;

protected:
    std::optional<Audio::TrapSoundController> trapSoundController;
    bool isEnable = true;
    bool hasInitiationPointTransform = false;

private:
    struct CachedPoints {
        engine::Vector3 position;
        engine::Vector3 initiationPoint;
        bool hasInitiationPoint;  // false in the snapshot's first value
    };
    /// Sorts `other` into the three kinds; `entered` picks the hooks.
    void Dispatch(engine::Collider& other, bool entered);
    /// Counts a solid part of an item or prop in or out; true when it is the
    /// first part in or the last one out.
    bool CountPart(engine::Component& owner, bool entered);

    /// Items and props inside, with the number of their parts inside.
    struct Occupant {
        engine::Ref<engine::Component> owner;
        int parts = 0;
    };
    std::vector<Occupant> occupants;

    engine::Snapshot<CachedPoints> points;
};

}  // namespace Brawnex::Traps
