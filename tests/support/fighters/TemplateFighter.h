#pragma once
// A fighter made from the fighter template (data/prefabs/Fighter.json),
// injected the way its sub-container injects it: the real animation
// component, fakes for the other slots, and whatever a test rebinds before
// the injection. Needs the game's types registered.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "fighters/CharacterControl.h"
#include "fighters/animation/CharacterAnimationComponent.h"
#include "fighters/body/CharacterBodyPartsControl.h"
#include "tests/support/fighters/FakeComponentBindings.h"

namespace Brawnex::Characters::test {

/// What the motion component does each physics step: a horizontal velocity
/// on the main rigid body, its vertical velocity kept.
class LineWalker : public engine::MonoBehaviour {
public:
    engine::Rigidbody* body = nullptr;
    engine::Vector3 velocity;
    void FixedUpdate() override {
        const engine::Vector3 v = body->velocity();
        body->SetVelocity({velocity.x, v.y, velocity.z});
    }
};

struct TemplateFighter {
    using Rebind = std::function<void(engine::DiContainer&, CharacterControl&)>;

    Journal journal;
    NullBattleService battle;
    engine::GameObject* root = nullptr;
    CharacterControl* control = nullptr;
    std::shared_ptr<CharacterAnimationComponent> animation;

    /// `rebind` may replace bindings (with the copy's entity at hand) before
    /// the entity is injected.
    explicit TemplateFighter(const engine::Vector3& at, const Rebind& rebind = {},
                             const engine::Quaternion& rotation = engine::Quaternion::identity()) {
        engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>("Fighter");
        if (!prefab) return;
        root = engine::Object::Instantiate(prefab, at, rotation);
        control = root->GetComponent<CharacterControl>();
        animation = std::make_shared<CharacterAnimationComponent>(battle, *control);
        // The fighter keeps its container, as the factory's fighters do: its
        // components hold references to what the container owns.
        auto container = std::make_shared<engine::DiContainer>();
        engine::DiContainer& c = *container;
        BindFakeComponents(c, journal);
        c.Rebind<IBattleService>().FromInstance(
            std::shared_ptr<IBattleService>(&battle, [](IBattleService*) {}));
        c.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation);
        if (rebind) rebind(c, *control);
        c.Inject(*control);
        control->KeepSubContainer(std::move(container));
    }

    CharacterBodyPartsControl& Body() const { return *control->bodyData.BodyPartsControl(); }
    float HeadHeight() const { return control->CharacterHead()->transform()->position().y; }
    engine::Transform* Hips() const { return control->CharacterRigidbody()->transform(); }
    float Tilt() const { return engine::Vector3::Angle(Hips()->up(), engine::Vector3::up()); }
    engine::Transform* Limb(const std::string& name) const {
        for (auto* t : root->GetComponentsInChildren<engine::Transform>())
            if (t->name() == name && t->GetComponent<engine::Rigidbody>()) return t;
        return nullptr;
    }
    void Walk(const engine::Vector3& velocity) {
        Body().SetBodyMode(BodyMode::Walk);
        animation->PlayAnimation(FighterCharacterAnimationType::Action::Move, true);
        auto* walker = root->AddComponent<LineWalker>();
        walker->body = control->CharacterRigidbody();
        walker->velocity = velocity;
    }
};

}  // namespace Brawnex::Characters::test
