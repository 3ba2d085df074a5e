/*
 * Copies a prefab asset, a live component and a destroyed reference with Object::Instantiate and
 * checks what comes back. Both tests load the same prefab through Resources::Load and compare the
 * copy's references, names and poses with the asset's. Callbacks land in a shared list that
 * TakeCalls empties, so an expectation covers just the calls since the previous take. The steps of
 * a test build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class SceneInstantiate : public SceneFixture {};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    // Bounds the length of the difference, so the errors on the three axes count together.
    EXPECT_NEAR((actual - expected).magnitude(), 0.0f, 1e-4f) << actual << " vs " << expected;
}

TEST_F(SceneInstantiate, APrefabCopyPointsIntoItselfAndWakesUp) {
    GameObject* asset = Resources::Load<GameObject>("SceneTestFighter");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("SceneTestFighter"), asset);  // cached
    EXPECT_FALSE(asset->activeInHierarchy());
    EXPECT_FALSE(asset->scene().IsValid());
    EXPECT_TRUE(TakeCalls().empty());  // assets never wake

    GameObject* copy = Object::Instantiate(asset);
    ASSERT_NE(copy, nullptr);
    // The copy wakes inside Instantiate, before any frame runs: the root first, then its child,
    // each Awake directly followed by its OnEnable.
    EXPECT_EQ(TakeCalls(),
              (Lines{"fighter.Awake", "fighter.OnEnable", "hand.Awake", "hand.OnEnable"}));
    EXPECT_EQ(copy->name(), "Fighter(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_TRUE(copy->scene() == SceneManager::GetActiveScene());

    GameObject* hand = copy->transform()->Find("Hand")->gameObject();
    GameObject* foot = copy->transform()->Find("Foot")->gameObject();
    auto* fighter = copy->GetComponent<Recorder>();
    auto* handRecorder = hand->GetComponent<Recorder>();
    EXPECT_EQ(fighter->target.get(), hand);
    EXPECT_EQ(fighter->peer.get(), handRecorder);
    EXPECT_EQ(fighter->points, (std::vector<Ref<Transform>>{hand->transform(), foot->transform()}));
    EXPECT_EQ(fighter->mode, RecorderMode::Chase);
    EXPECT_EQ(fighter->count, 3);
    EXPECT_EQ(handRecorder->target.get(), copy);
    // The prefab naming its own root is a reference inside the hierarchy.
    EXPECT_EQ(handRecorder->spawn.get(), copy);
    EXPECT_EQ(asset->transform()->Find("Hand")->GetComponent<Recorder>()->spawn.get(), asset);
    EXPECT_FALSE(foot->activeSelf());
    // The asset keeps its own references.
    EXPECT_EQ(asset->GetComponent<Recorder>()->target.get(),
              asset->transform()->Find("Hand")->gameObject());

    RunFrames(1);
    Lines calls = TakeCalls();
    // The frame callbacks follow the two Starts, so only the head of the list is compared.
    EXPECT_EQ(Lines(calls.begin(), calls.begin() + 2), (Lines{"fighter.Start", "hand.Start"}));

    // A live copy copies the live state of its serialised fields; references
    // outside the copied hierarchy stay.
    GameObject* outside = GameObject::Create("outside");
    fighter->count = 7;
    fighter->spawn = outside;
    fighter->flags = {true, false};
    fighter->named = {{"hand", hand}, {"outside", outside}};
    // Instantiating a component copies its whole game object and returns the matching component on
    // the copy.
    Recorder* again = Object::Instantiate(fighter);
    EXPECT_EQ(again->count, 7);
    EXPECT_EQ(again->spawn.get(), outside);
    EXPECT_EQ(again->flags, (std::vector<bool>{true, false}));
    // The entry for hand was remapped to the new hand, which is recognised by its parent being the
    // new root.
    EXPECT_EQ(again->named["hand"]->transform()->parent(), again->transform());
    EXPECT_EQ(again->named["outside"].get(), outside);
    EXPECT_EQ(again->gameObject()->name(), "Fighter(Clone)(Clone)");
    EXPECT_EQ(again->target->transform()->parent(), again->transform());

    // Destroying an asset is refused with an error, and this is the only error the whole test may
    // log.
    Object::Destroy(asset);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (Lines{"Cannot destroy \"Fighter\": it belongs to a prefab asset"}));
}

TEST_F(SceneInstantiate, PlacementUnderAParentOrAtAPose) {
    GameObject* asset = Resources::Load<GameObject>("SceneTestFighter");
    ASSERT_NE(asset, nullptr);
    GameObject* holder = GameObject::Create("holder");
    // An offset holder makes the two placements differ: the asset's (0, 1, 0) lands at (10, 1, 0)
    // as a local pose but stays (0, 1, 0) as a world pose.
    holder->transform()->SetPosition({10, 0, 0});

    GameObject* local = Object::Instantiate(asset, holder->transform());
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    ExpectNear(local->transform()->position(), {10, 1, 0});  // local pose kept

    GameObject* world = Object::Instantiate(asset, holder->transform(), true);
    ExpectNear(world->transform()->position(), {0, 1, 0});  // the asset's world pose

    GameObject* posed = Object::Instantiate(asset, Vector3{5, 0, 0}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(posed->transform()->parent(), nullptr);
    ExpectNear(posed->transform()->position(), {5, 0, 0});
    // The given pose replaces the asset's own. A yaw of 90 degrees turns +x onto -z, so half a
    // unit along the root's x ends up at z = -0.5.
    ExpectNear(posed->transform()->Find("Hand")->position(), {5, 0, -0.5f});

    // The Ref is taken while the holder is alive and reads as empty once its target is destroyed,
    // which lets the null path of Instantiate be tried without a crash.
    Ref<GameObject> gone = holder;
    Object::DestroyImmediate(holder);
    EXPECT_FALSE(gone);
    EXPECT_EQ(Object::Instantiate(gone), nullptr);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (Lines{"The object to instantiate is null or destroyed"}));
}

}  // namespace
}  // namespace engine::test
