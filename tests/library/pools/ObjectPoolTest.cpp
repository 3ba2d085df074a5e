#include "library/pools/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/scene/RegisterComponent.h"
#include "library/LibraryTypes.h"
#include "tests/support/EngineFixture.h"

namespace Module::General {
namespace {

class Resettable : public engine::MonoBehaviour, public IResettable {
public:
    void ResetSettings() override { ++resets; }
    int resets = 0;
};

class Uncopyable : public engine::MonoBehaviour {};

class LibraryObjectPool : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        RegisterLibraryTypes();
        engine::RegisterComponent<Resettable, engine::MonoBehaviour>("Tests.Resettable");
        pool = engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        pool->Initialize();
        prototype = engine::GameObject::Create("Crate");
        prototype->AddComponent<Resettable>();
        // A resettable on an inactive child still counts.
        auto* child = engine::GameObject::Create("Lid");
        child->transform()->SetParent(prototype->transform());
        child->AddComponent<Resettable>();
        child->SetActive(false);
        parent = engine::GameObject::Create("Parent")->transform();
    }
    static int Resets(engine::GameObject* copy) {
        int total = 0;
        for (auto* r : copy->GetComponentsInChildren<Resettable>(true)) total += r->resets;
        return total;
    }

    ObjectPool* pool = nullptr;
    engine::GameObject* prototype = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(LibraryObjectPool, GetReturnGetReusesTheCopyResetAndActive) {
    engine::GameObject* copy = pool->GetFromPool(prototype, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, prototype);
    EXPECT_EQ(copy->name(), "Crate");
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent);
    EXPECT_EQ(Resets(copy), 2);  // both resettables, once on creation

    engine::Transform* container = pool->transform()->Find("Container 0");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->childCount(), 0);

    pool->ReturnToPool(copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), container);

    engine::GameObject* again = pool->GetFromPool(prototype, parent);
    EXPECT_EQ(again, copy);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->parent(), parent);
    EXPECT_EQ(Resets(again), 4);
    EXPECT_NE(pool->GetFromPool(prototype, parent), copy);  // the only free one is out
}

TEST_F(LibraryObjectPool, ASecondReturnOnlyDeactivates) {
    engine::GameObject* copy = pool->GetFromPool(prototype, nullptr);
    pool->ReturnToPool(copy);
    copy->SetActive(true);
    pool->ReturnToPool(copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(pool->GetFromPool(prototype, nullptr), copy);
    EXPECT_NE(pool->GetFromPool(prototype, nullptr), copy);  // pooled once, not twice
}

TEST_F(LibraryObjectPool, AnUnknownObjectIsDeactivatedAndNotPooled) {
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    pool->ReturnToPool(stranger);
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_NE(pool->transform()->Find("Container 0"), nullptr);
    EXPECT_EQ(stranger->transform()->parent(), nullptr);
    EXPECT_NE(pool->GetFromPool(stranger, nullptr), stranger);
}

TEST_F(LibraryObjectPool, ComponentFormsPlaceTheCopyOrGiveNull) {
    auto* source = prototype->GetComponent<Resettable>();
    prototype->transform()->SetLocalScale({2, 2, 2});
    const engine::Vector3 at{1, 2, 3};
    const auto turn = engine::Quaternion::Euler(0, 90, 0);
    Resettable* got = pool->GetFromPool(source, at, turn, parent);
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, source);
    EXPECT_TRUE(got->gameObject()->activeSelf());
    EXPECT_EQ(got->transform()->parent(), parent);
    EXPECT_LT(engine::Vector3::Distance(got->transform()->position(), at), 1e-5f);
    EXPECT_LT(engine::Quaternion::Angle(got->transform()->rotation(), turn), 0.01f);
    EXPECT_EQ(got->transform()->localScale(), engine::Vector3::one());

    pool->ReturnToPool(got);
    EXPECT_FALSE(got->gameObject()->activeSelf());
    EXPECT_EQ(pool->GetFromPool(source, parent), got);

    EXPECT_EQ(pool->GetFromPool(static_cast<const Resettable*>(nullptr), parent), nullptr);
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "ObjectPool: the prototype is null or destroyed"));
}

TEST_F(LibraryObjectPool, ACopyWithoutTheComponentGivesNullAndStaysHandedOut) {
    // A type the engine cannot copy leaves the copy without it.
    auto* source = engine::GameObject::Create("Odd")->AddComponent<Uncopyable>();
    EXPECT_EQ(pool->GetFromPool(source, parent), nullptr);
    EXPECT_EQ(pool->GetFromPool(source, parent), nullptr);
    int copies = 0;
    for (auto* go : engine::Object::FindObjectsOfType<engine::GameObject>(true)) {
        if (go->name() != "Odd" || go == source->gameObject()) continue;
        ++copies;
        EXPECT_FALSE(go->activeSelf());
    }
    EXPECT_EQ(copies, 2);  // the first stayed handed out, so the second request made another
}

TEST_F(LibraryObjectPool, AFreeCopyDestroyedElsewhereIsReplacedByAFreshOne) {
    engine::GameObject* copy = pool->GetFromPool(prototype, nullptr);
    pool->ReturnToPool(copy);
    engine::Object::DestroyImmediate(copy);
    engine::GameObject* fresh = pool->GetFromPool(prototype, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
}

}  // namespace
}  // namespace Module::General
