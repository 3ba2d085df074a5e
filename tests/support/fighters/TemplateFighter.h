#pragma once
// A fighter made from the fighter template (data/prefabs/Fighter.json),
// injected the way its sub-container injects it: the real animation and the
// fakes of FakeComponentBindings, which `bind` may replace. Also what the
// motion component does in the meantime: a walk along a line.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Resources.h"
#include "fighters/CharacterControl.h"
#include "fighters/animation/CharacterAnimationComponent.h"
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
    Journal journal;
    NullBattleService battle;
    engine::GameObject* root = nullptr;
    CharacterControl* control = nullptr;
    std::shared_ptr<CharacterAnimationComponent> animation;

    explicit TemplateFighter(
        const engine::Vector3& at,
        const engine::Quaternion& rotation = engine::Quaternion::identity(),
        const std::function<void(engine::DiContainer&, TemplateFighter&)>& bind = {}) {
        engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>("Fighter");
        if (!prefab) return;
        root = engine::Object::Instantiate(prefab, at, rotation);
        control = root->GetComponent<CharacterControl>();
        animation = std::make_shared<CharacterAnimationComponent>(battle, *control);
        engine::DiContainer c;
        BindFakeComponents(c, journal);
        c.Rebind<IBattleService>().FromInstance(
            std::shared_ptr<IBattleService>(&battle, [](IBattleService*) {}));
        c.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation);
        if (bind) bind(c, *this);
        c.Inject(*control);
    }

    CharacterBodyPartsControl& Body() const { return *control->bodyData.BodyPartsControl(); }
    float HeadHeight() const { return control->CharacterHead()->transform()->position().y; }
    engine::Transform* Hips() const { return control->CharacterRigidbody()->transform(); }
    float Tilt() const { return engine::Vector3::Angle(Hips()->up(), engine::Vector3::up()); }
    /// The ragdoll limb of that name.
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
