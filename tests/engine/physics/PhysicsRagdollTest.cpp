// The ragdoll prefab of the tests and benchmark (22 capsule limbs on
// ConfigurableJoints with slerp drives): it stands under its strong drives
// and collapses when they are zero; anchors written back every frame change
// nothing, also while it grows.

#include <filesystem>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/scene/Resources.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestData.h"

namespace engine::test {
namespace {

class PhysicsRagdoll : public PhysicsFixture {
protected:
    PhysicsRagdoll() : savedRoot_(DataPath::Root()) { DataPath::SetRoot(TestDataDir()); }
    ~PhysicsRagdoll() override { DataPath::SetRoot(savedRoot_); }

    GameObject* Spawn(const Vector3& at) {
        GameObject* prefab = Resources::Load<GameObject>("PhysicsRagdoll");
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return nullptr;
        return Object::Instantiate(prefab, at, Quaternion::identity());
    }
    static float HeadHeight(GameObject* ragdoll) {
        return ragdoll->transform()->Find("Pelvis/Spine1/Spine2/Chest/Neck/Head")->position().y;
    }

private:
    std::filesystem::path savedRoot_;
};

TEST_F(PhysicsRagdoll, StandsUnderStrongDrivesAndCollapsesWithoutThem) {
    MakeFloor();
    GameObject* standing = Spawn({-1, 0, 0});
    GameObject* limp = Spawn({1, 0, 0});
    ASSERT_TRUE(standing && limp);
    EXPECT_EQ(standing->GetComponentsInChildren<Rigidbody>().size(), 22u);
    EXPECT_EQ(standing->GetComponentsInChildren<ConfigurableJoint>().size(), 21u);
    for (ConfigurableJoint* joint : limp->GetComponentsInChildren<ConfigurableJoint>())
        joint->SetSlerpDrive(JointDrive());
    const float start = HeadHeight(standing);
    EXPECT_NEAR(start, 1.74f, 1e-3f);

    Steps(250);  // 5 s
    EXPECT_GT(HeadHeight(standing), start - 0.1f);
    EXPECT_LT(HeadHeight(limp), 0.6f);
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

// Every joint's connected anchor written back every frame, as the fighter's
// anchor resolver does: the ragdoll stands as one left alone, and grown to a
// giant it keeps its anchors and stays in one piece.
TEST_F(PhysicsRagdoll, AnchorsWrittenBackEveryFrameKeepItStandingAndWhole) {
    MakeFloor();
    GameObject* plain = Spawn({-1, 0, 0});
    GameObject* resolved = Spawn({1, 0, 0});
    ASSERT_TRUE(plain && resolved);
    const std::vector<ConfigurableJoint*> joints =
        resolved->GetComponentsInChildren<ConfigurableJoint>();
    Steps(1);
    std::vector<Vector3> stored;
    for (ConfigurableJoint* joint : joints) stored.push_back(joint->connectedAnchor());
    auto writeBack = [&] {
        for (size_t i = 0; i < joints.size(); ++i) joints[i]->SetConnectedAnchor(stored[i]);
    };
    for (int i = 0; i < 250; ++i) {
        writeBack();
        Steps(1);
    }
    EXPECT_NEAR(HeadHeight(resolved), HeadHeight(plain), 0.01f);

    // The giant: the main body grows to 1.5 over a second. (Nothing balances
    // this ragdoll, so a taller one may tip over later; its joints hold.)
    Transform* pelvis = resolved->transform()->Find("Pelvis");
    const float start = HeadHeight(resolved);
    for (int i = 1; i <= 50; ++i) {
        const float s = 1.0f + 0.5f * static_cast<float>(i) / 50.0f;
        pelvis->SetLocalScale({s, s, s});
        writeBack();
        Steps(1);
    }
    for (int i = 0; i < 10; ++i) {
        writeBack();
        Steps(1);
    }
    EXPECT_GT(HeadHeight(resolved), 1.3f * start);
    for (size_t i = 0; i < joints.size(); ++i) {
        ConfigurableJoint* joint = joints[i];
        Transform* connected = joint->connectedBody()->transform();
        EXPECT_EQ(joint->connectedAnchor(), stored[i]);
        const Vector3 own = joint->transform()->TransformPoint(joint->anchor());
        EXPECT_LT(Vector3::Distance(own, connected->TransformPoint(stored[i])), 0.03f)
            << joint->name();
        // Every limb still at its rest pose (all limbs of the prefab start aligned).
        EXPECT_LT(Quaternion::Angle(connected->rotation(), joint->transform()->rotation()), 5.0f)
            << joint->name();
    }
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace engine::test
