// Component lookups by type: scene behaviours, their subclasses and
// interfaces, other behaviours and plain components, on one object and
// down the hierarchy.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

class Switch : public Behaviour {};  // a behaviour that is no scene behaviour
class Part : public Component {};
// Not derived from Component, so finding one means going from the component to an unrelated base
// class.
class IHittable {
public:
    virtual ~IHittable() = default;
};
class Walker : public MonoBehaviour {};
class Runner : public Walker {};
class Target : public MonoBehaviour, public IHittable {};

class CoreComponentLookup : public EngineFixture {};

TEST_F(CoreComponentLookup, FindsEachKindByItsType) {
    GameObject* go = GameObject::Create("Fighter");
    auto* part = go->AddComponent<Part>();
    auto* sw = go->AddComponent<Switch>();
    auto* runner = go->AddComponent<Runner>();
    auto* target = go->AddComponent<Target>();
    auto* walker = go->AddComponent<Walker>();

    // The first match in the order of adding wins, and a subclass counts as its base: runner was
    // added before walker, so it answers for MonoBehaviour and for Walker.
    EXPECT_EQ(go->GetComponent<MonoBehaviour>(), runner);
    EXPECT_EQ(go->GetComponents<MonoBehaviour>(),
              (std::vector<MonoBehaviour*>{runner, target, walker}));
    EXPECT_EQ(go->GetComponent<Walker>(), runner);
    EXPECT_EQ(go->GetComponents<Walker>(), (std::vector<Walker*>{runner, walker}));
    EXPECT_EQ(go->GetComponent<Target>(), target);
    // The interface part of a Target may lie at another address than the object, so the expected
    // pointer is converted to the same type first.
    EXPECT_EQ(go->GetComponent<IHittable>(), static_cast<IHittable*>(target));
    // A MonoBehaviour is a Behaviour too, which makes four of them here, but the switch was added
    // first.
    EXPECT_EQ(go->GetComponent<Behaviour>(), sw);
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 4u);
    EXPECT_EQ(go->GetComponent<Part>(), part);
    EXPECT_EQ(go->GetComponents<Component>().size(), 6u);  // with the Transform

    // Down the hierarchy, and gone once destroyed.
    GameObject* child = GameObject::Create("Hand");
    child->transform()->SetParent(go->transform());
    auto* childWalker = child->AddComponent<Walker>();
    // The search includes the object it starts from: three on the parent and one on the child.
    EXPECT_EQ(go->GetComponentsInChildren<MonoBehaviour>().size(), 4u);
    EXPECT_EQ(child->GetComponentInParent<Target>(), target);
    // Destroyed at once, not at the end of a frame, so the lookups right after must already miss
    // both.
    Object::DestroyImmediate(runner);
    Object::DestroyImmediate(target);
    EXPECT_EQ(go->GetComponent<MonoBehaviour>(), walker);
    EXPECT_EQ(go->GetComponentsInChildren<Walker>(), (std::vector<Walker*>{walker, childWalker}));
    EXPECT_EQ(go->GetComponent<IHittable>(), nullptr);
    EXPECT_EQ(child->GetComponentInParent<Target>(), nullptr);
}

TEST_F(CoreComponentLookup, AKeptLookupAnswersForTheObjectAskedAsItIsNow) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* walker = a->AddComponent<Walker>();
    // With equal change counts, a cache that compared the count but not the object would answer
    // with a's walker for b.
    auto* other = b->AddComponent<Walker>();  // b's list changed as often as a's
    CachedComponent<Walker> kept;
    EXPECT_EQ(kept.Get(*a), walker);
    EXPECT_EQ(kept.Get(*b), other);

    Object::DestroyImmediate(other);
    EXPECT_EQ(kept.Get(*b), nullptr);
    // The empty answer from before must not stick: a later component, here of a subclass, has to
    // be found.
    auto* runner = b->AddComponent<Runner>();
    EXPECT_EQ(kept.Get(*b), runner);
    b->AddComponent<Walker>();  // behind the first one
    EXPECT_EQ(kept.Get(*b), runner);
}

}  // namespace
}  // namespace engine::test
