#pragma once
// A real fighter entity (CharacterControl) without a ragdoll: one rigid body
// as its main body, the fake components of FakeComponentBindings, and direct
// access to the fakes a hit reads (consciousness, live, animation, pickable,
// raycast, attack damage). For the damage, attack and slow-motion tests.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/CharacterControl.h"
#include "tests/support/fighters/FakeComponentBindings.h"

namespace Brawnex::Characters::test {

struct StubFighter {
    Journal journal;
    engine::GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    CharacterControl* control = nullptr;
    std::shared_ptr<FakeConscious> conscious = std::make_shared<FakeConscious>();
    std::shared_ptr<FakeLive> live = std::make_shared<FakeLive>();
    std::shared_ptr<FakeAnimation> animation = std::make_shared<FakeAnimation>();
    std::shared_ptr<FakePickable> pickable = std::make_shared<FakePickable>();
    std::shared_ptr<FakeRaycast> raycast = std::make_shared<FakeRaycast>();
    std::shared_ptr<FakeAttack> attack = std::make_shared<FakeAttack>();

    /// `bind` may rebind more before the entity is injected.
    explicit StubFighter(const std::string& name, const engine::Vector3& at = {},
                         CharacterType type = CharacterType::PlayerAI,
                         const std::function<void(engine::DiContainer&, StubFighter&)>& bind = {}) {
        root = engine::GameObject::Create(name);
        root->transform()->SetPosition(at);
        body = root->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        control = root->AddComponent<CharacterControl>();
        control->physicalData.characterRigidbody = body;
        engine::DiContainer c;
        BindFakeComponents(c, journal);
        c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(conscious);
        c.Rebind<ICharacterLiveComponent>().FromInstance(live);
        c.Rebind<ICharacterAnimationComponent<>>().FromInstance(animation);
        c.Rebind<ICharacterPickableComponent>().FromInstance(pickable);
        c.Rebind<ICharacterRaycastComponent>().FromInstance(raycast);
        c.Rebind<ICharacterAttackComponent>().FromInstance(attack);
        c.Rebind<CharacterType>().FromInstance(type);
        if (bind) bind(c, *this);
        c.Inject(*control);
    }

    ICharacterEntity* Entity() const { return control; }
};

}  // namespace Brawnex::Characters::test
