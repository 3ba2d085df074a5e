#pragma once
// MagneticsTrap: pulls (a negative might pushes) every fighter, loose item and
// physics prop inside its volume toward magneticCenter, one impulse per
// physics step while enabled. With magneticSize > 0 and a curve, the strength
// fades with horizontal distance along magneticsCurve (1 at the centre, 0 at
// the radius); an object at the centre itself gets no pull. A disabled trap
// admits nothing new, but keeps what it tracks and pulls it again once
// enabled. The fans, the ice hole and the geyser drive its might. Main thread.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/CharacterControl.h"
#include "world/traps/Trap.h"

namespace Brawnex::Traps {

class MagneticsTrap : public Trap {
public:
    TrapType TrapTypes() const override { return TrapType::Magnetic; }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl& character) override;
    void OnItemTrapIn(Items::PickableItemController& item) override;
    void OnItemTrapOut(Items::PickableItemController& item) override;
    void OnInteractableObjectTrapIn(InteractableObjectElement& element) override;
    void OnInteractableObjectTrapOut(InteractableObjectElement& element) override;

    /// Empties the three lists (replaces the base start step).
    void Start() override;
    /// Pulls everything tracked; drops dead fighters and inactive bodies.
    void FixedUpdate() override;
    void OnDestroy() override;

    float MagneticsMight() const { return magneticsMight; }
    void SetMagneticsMight(float value) { magneticsMight = value; }
    void SetupMagneticsMight(float value) { magneticsMight = value; }
    /// One step of pull; false when the body is missing or its object inactive.
    bool TryAddRigidbodyForce(engine::Rigidbody* rigidbody);
    /// The strength at a world position (the fall-off applied).
    float StrengthAt(const engine::Vector3& position) const;
    /// The volume's collider (the fans switch it on), or null.
    engine::Collider* TrapCollider() const;

    const std::vector<engine::Ref<Characters::CharacterControl>>& Characters() const {
        return characters;
    }
    const std::vector<engine::Ref<engine::Rigidbody>>& Weapons() const { return weapons; }
    const std::vector<engine::Ref<engine::Rigidbody>>& InteractibleObjectRigidbodies() const {
        return interactibleObjectRigidbodies;
    }

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("magneticCenter", magneticCenter);
        v("magneticsMight", magneticsMight);
        v("magneticSize", magneticSize);
        v("magneticsCurve", magneticsCurve);
        v("axes", axes);
    }

    /// The point everything is pulled toward (the trap's own transform when unset).
    engine::Ref<engine::Transform> magneticCenter;
    /// Impulse per step per kg (m/s); negative pushes away.
    float magneticsMight = 1.0f;
    /// Horizontal radius of the fall-off (m); 0 or less: the same strength everywhere.
    float magneticSize = 0.0f;
    /// Strength factor over closeness (0 at the radius, 1 at the centre).
    engine::AnimationCurve magneticsCurve;
    /// Per-axis factor on the pull direction.
    engine::Vector3 axes{1.0f, 1.0f, 1.0f};

protected:
    std::vector<engine::Ref<Characters::CharacterControl>> characters;
    std::vector<engine::Ref<engine::Rigidbody>> weapons;
    std::vector<engine::Ref<engine::Rigidbody>> interactibleObjectRigidbodies;

private:
    engine::Vector3 Center() const;
};

}  // namespace Brawnex::Traps
