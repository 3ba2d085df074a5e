/*
 * Checks how transforms compose, change parents, rotate, look each other up and track changes,
 * including writes grouped in a batch. The expected numbers rest on one convention: a turn of 90
 * degrees about y takes +z to +x and +x to -z. Within a test the statements work on the same
 * transforms, so an expectation depends on the pose left by the lines before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine::test {
namespace {

class SceneTransform : public SceneFixture {
protected:
    // The local pose is kept when parenting, so a new child starts out exactly on its parent.
    static Transform* Make(const std::string& name, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        return go->transform();
    }
};

// Checks each axis on its own, so a failure shows which one is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << actual << " vs " << expected;
}

TEST_F(SceneTransform, WorldValuesComposeThroughRotatedScaledParents) {
    Transform* parent = Make("parent");
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 90, 0});  // turns +z onto +x, +x onto -z
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({1, 0, 0});

    // Scale first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), and
    // with (1, 2, 3) added (1, 2, 1).
    ExpectNear(child->position(), {1, 2, 1});
    ExpectNear(child->eulerAngles(), {0, 90, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->TransformDirection({0, 0, 1}), {1, 0, 0});
    // A vector takes on the parent's scale of 2, while the direction above keeps its length.
    ExpectNear(child->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({0.5f, -1, 4})), {0.5f, -1, 4});
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {1, 2, 1});
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4({1, 2, 1}), {0, 0, 0});

    child->SetPosition({3, 2, 3});
    // The way back: (3, 2, 3) minus (1, 2, 3) is (2, 0, 0), turned back (0, 0, 2), divided by the
    // scale (0, 0, 1).
    ExpectNear(child->localPosition(), {0, 0, 1});
    // Read back in [0, 360).
    child->SetLocalEulerAngles({0, -90, 0});
    ExpectNear(child->localEulerAngles(), {0, 270, 0});
    // The parent's 90 degrees and the local -90 cancel out.
    ExpectNear(child->eulerAngles(), {0, 0, 0});
    child->SetRotation(Quaternion::Euler(10, 20, 30));
    ExpectNear(child->eulerAngles(), {10, 20, 30});
}

TEST_F(SceneTransform, SetParentKeepsTheWorldOrTheLocalPose) {
    Transform* a = Make("a");
    a->SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 90, 0));
    Transform* b = Make("b");
    b->SetPosition({1, 1, 1});

    b->SetParent(a);  // world pose stays
    EXPECT_EQ(b->parent(), a);
    ExpectNear(b->position(), {1, 1, 1});
    ExpectNear(b->eulerAngles(), {0, 0, 0});
    b->SetParent(nullptr);
    ExpectNear(b->position(), {1, 1, 1});
    EXPECT_EQ(b->parent(), nullptr);

    // Without a parent this also sets the world position, so only the next call can move the
    // object.
    b->SetLocalPosition({1, 1, 1});
    b->SetParent(a, false);  // local values stay
    ExpectNear(b->localPosition(), {1, 1, 1});
    // The turn takes (1, 1, 1) to (1, 1, -1), and the position of a, (5, 0, 0), is added.
    ExpectNear(b->position(), {6, 1, -1});

    a->SetParent(b);  // would make a cycle
    // The refused call leaves a without a parent, and b stays its child.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Cannot make \"b\" the parent of \"a\": it is inside that hierarchy"}));
}

TEST_F(SceneTransform, RotateLookAtAndDirectionSetters) {
    Transform* t = Make("t");
    t->Rotate(0, 90, 0);
    ExpectNear(t->forward(), {1, 0, 0});
    t->Rotate({90, 0, 0}, Space::Self);  // pitch about its own right (world -z)
    ExpectNear(t->forward(), {0, -1, 0});
    t->SetRotation(Quaternion::identity());
    t->Rotate(0, 90, 0);
    t->Rotate({90, 0, 0}, Space::World);  // pitch about world x
    // The forward axis already lies along world x, so the pitch leaves it alone and tips only the
    // up axis, from +y to +z.
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->up(), {0, 0, 1});

    t->SetRotation(Quaternion::identity());
    t->SetPosition({0, 0, 0});
    t->LookAt(Vector3{0, 0, -5});
    ExpectNear(t->forward(), {0, 0, -1});
    const Quaternion before = t->rotation();
    t->LookAt(Vector3{0, 0, 0});  // looking at itself changes nothing
    // There is no direction to look along when the target is the object's own position, so the
    // rotation must stay as it is.
    EXPECT_TRUE(t->rotation() == before);
    t->SetForward({1, 0, 0});
    ExpectNear(t->right(), {0, 0, -1});
    t->SetUp({0, 0, 1});
    ExpectNear(t->up(), {0, 0, 1});

    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Translate({0, 0, 2});  // along its own forward
    ExpectNear(t->position(), {2, 0, 0});
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 0, 2});
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // A quarter turn about the world's y axis takes z = 2 to x = 2 and x = 2 to z = -2.
    ExpectNear(t->position(), {2, 0, -2});
}

TEST_F(SceneTransform, HierarchyLookupsAndChangeTracking) {
    Transform* root = Make("root");
    Transform* hips = Make("Hips", root);
    Transform* spine = Make("Spine", hips);
    Transform* head = Make("Head", spine);
    Transform* legs = Make("Legs", root);
    EXPECT_EQ(root->Find("Hips/Spine/Head"), head);
    EXPECT_EQ(root->Find("Hips/Nope"), nullptr);
    EXPECT_EQ(head->root(), root);
    EXPECT_TRUE(head->IsChildOf(hips));
    EXPECT_FALSE(hips->IsChildOf(head));

    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(legs->GetSiblingIndex(), 1);
    legs->SetSiblingIndex(-3);  // clamped
    EXPECT_EQ(root->GetChild(0), legs);
    // With two children the valid indices are 0 and 1; an index past them returns null and logs an
    // error.
    EXPECT_EQ(root->GetChild(2), nullptr);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Transform child index 2 is out of range for \"root\" (2 children)"}));

    // Moving an ancestor moves the world pose of every descendant.
    (void)head->position();
    // Cleared first, so that the flag seen below can only come from moving the root.
    head->SetHasChanged(false);
    const uint64_t version = head->changeVersion();
    (void)head->position();
    // Reading a pose does not count as a change.
    EXPECT_EQ(head->changeVersion(), version);
    root->SetPosition({0, 3, 0});
    EXPECT_GT(head->changeVersion(), version);
    EXPECT_TRUE(head->hasChanged());
    // The root is three levels up and all local positions below it are zero, so the head ends up
    // exactly where the root is.
    ExpectNear(head->position(), {0, 3, 0});
    EXPECT_EQ(legs->changeVersion() > 0, true);
}

// Writes in a batch (the physics write-back) end as the same writes one by
// one would: every world pose, version and change flag, with reads in the
// middle of the batch exact as well.
TEST_F(SceneTransform, ABatchOfWritesEndsAsTheWritesOneByOne) {
    struct Chain {
        Transform* root;
        std::vector<Transform*> nodes;  // a limb chain with a side branch
    };
    // Builds nodes 0 to 4, each a child of the one before and 0.3 above it, then node 5 as a side
    // branch on node 1.
    auto make = [&](const char* name) {
        Chain c{Make(name), {}};
        Transform* parent = c.root;
        for (int i = 0; i < 5; ++i) {
            parent = Make(std::string(name) + std::to_string(i), parent);
            parent->SetLocalPosition({0, 0.3f, 0});
            c.nodes.push_back(parent);
        }
        c.nodes.push_back(Make(std::string(name) + "Side", c.nodes[1]));
        c.nodes.back()->SetLocalPosition({0.2f, 0, 0});
        for (Transform* t : c.nodes) {
            (void)t->position();
            // Clears the flags left by building the chain, so the later check sees only the effect
            // of the writes.
            t->SetHasChanged(false);
        }
        return c;
    };
    Chain plain = make("plain"), batched = make("batched");
    std::vector<uint64_t> before;
    for (Transform* t : batched.nodes) before.push_back(t->changeVersion());
    // Parents first, as the physics writes them; node 3's world pose is read
    // (and written through it) below two pending writes.
    auto write = [](Chain& c) {
        c.root->SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
        c.nodes[0]->SetLocalRotation(Quaternion::Euler(0, 0, 30));
        c.nodes[2]->SetLocalRotation(Quaternion::Euler(20, 0, 0));
        c.nodes[3]->SetPosition(c.nodes[3]->position() + Vector3(0, 0.1f, 0));
        c.nodes[4]->SetLocalPosition({0, 0.5f, 0});
    };
    write(plain);
    {
        // Two batches are open at once; they close in reverse order, and both are gone before the
        // poses are compared.
        Transform::WriteBatch outer;
        Transform::WriteBatch inner;
        write(batched);
    }
    for (size_t i = 0; i < plain.nodes.size(); ++i) {
        ExpectNear(batched.nodes[i]->position(), plain.nodes[i]->position());
        EXPECT_LT(Quaternion::Angle(batched.nodes[i]->rotation(), plain.nodes[i]->rotation()),
                  1e-3f);
        // This holds for the unwritten nodes 1 and 5 too: a change above them must raise their
        // flag and version.
        EXPECT_TRUE(batched.nodes[i]->hasChanged()) << i;
        EXPECT_GT(batched.nodes[i]->changeVersion(), before[i]) << i;
    }
    // A pending transform destroyed inside the batch is dropped from it.
    {
        Transform::WriteBatch batch;
        batched.nodes[1]->SetLocalPosition({0, 1, 0});
        // Node 1 has a write pending when it is destroyed, so closing the batch must no longer
        // touch it.
        Object::DestroyImmediate(batched.nodes[1]->gameObject());
        batched.nodes[0]->SetLocalPosition({0, 1, 0});
    }
    // The write to the surviving parent, made after the destruction, must still arrive.
    ExpectNear(batched.nodes[0]->localPosition(), {0, 1, 0});
}

}  // namespace
}  // namespace engine::test
