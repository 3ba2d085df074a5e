// The grab joints: which options each kind of pick-up uses, what of an options
// record reaches the joint, and one joint per hand at a time.

#include "fighters/hands/ConfigurableJointInstaller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Items {
namespace {

using engine::ConfigurableJointMotion;
using engine::Vector3;

// One hand and one item serve a whole test, so successive installs act on the same hand and show
// whether the previous joint is replaced.
class ConfigurableJointInstallerTest : public engine::test::EngineFixture {
protected:
    ConfigurableJointInstallerTest() {
        engine::RegisterEngineTypes();
        // The springs 100, 200 and 300 serve as labels: reading one back from the joint tells
        // which options were used.
        installer.weaponOptions = Options("weapon", 100);
        installer.characterOptions = Options("character", 200);
        // Shark is the one kind given options here; the test of a kind without options relies on
        // the others being absent.
        installer.npcTypeOptions.Add(AI::NpcType::Shark, Options("shark", 300));
        hand = engine::GameObject::Create("Hand");
        hand->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        item = engine::GameObject::Create("Item")->AddComponent<engine::Rigidbody>();
    }
    /// Options told apart by their x drive's spring.
    static engine::AssetRef<TakeUpItemJointOptions> Options(const std::string& name, float spring) {
        auto options = engine::Assets::CreateInstance<TakeUpItemJointOptions>();
        options->xDrive.positionSpring = spring;
        return engine::AssetRef<TakeUpItemJointOptions>(name, options);
    }
    // Gives -1 when there is no joint. That matches none of the springs in use, so a missing joint
    // fails the comparison instead of dereferencing null.
    float InstalledSpring() const {
        auto* joint = installer.TakeItemJoint();
        return joint ? joint->xDrive().positionSpring : -1;
    }

    ConfigurableJointInstaller installer;
    engine::GameObject* hand = nullptr;
    engine::Rigidbody* item = nullptr;
};

TEST_F(ConfigurableJointInstallerTest, EachPickUpUsesItsOptions) {
    using Install =
        std::function<void(ConfigurableJointInstaller&, engine::GameObject*, engine::Rigidbody*)>;
    struct Case {
        const char* name;
        Install install;
        float spring;
    };
    // A fighter held by the tail takes the weapon's options, hence 100, and one held by the body
    // takes the character's, hence 200.
    const Case cases[] = {
        {"weapon", [](auto& i, auto* o, auto* b) { i.InstallNewItemConfigurableJoint(o, b); }, 100},
        {"fighter by the tail",
         [](auto& i, auto* o, auto* b) { i.InstallNewCharacterConfigurableJoint(o, b, true); },
         100},
        {"fighter by the body",
         [](auto& i, auto* o, auto* b) { i.InstallNewCharacterConfigurableJoint(o, b, false); },
         200},
        {"shark",
         [](auto& i, auto* o, auto* b) {
             i.InstallNpcTakeUpConfigurableJoint(o, b, AI::NpcType::Shark);
         },
         300},
    };
    for (const Case& c : cases) {
        // Nothing is destroyed between the cases, so from the second on the installer itself has
        // to remove the joint it made before.
        c.install(installer, hand, item);
        EXPECT_EQ(InstalledSpring(), c.spring) << c.name;
        EXPECT_EQ(installer.TakeItemJoint()->gameObject(), hand) << c.name;
        EXPECT_EQ(installer.TakeItemJoint()->connectedBody(), item) << c.name;
        // The old joint leaves the hand's components only once a frame has run, so the count is
        // taken after it.
        RunFrames(1);
        // The joint before is gone: a hand holds one thing at a time.
        EXPECT_EQ(hand->GetComponents<engine::ConfigurableJoint>().size(), 1u) << c.name;
    }

    // A kind without options joins nothing.
    installer.InstallNpcTakeUpConfigurableJoint(hand, item, AI::NpcType::RobotTeacher);
    // The shark's joint from the last case was still installed here, so a failed install also lets
    // go of what was held.
    EXPECT_EQ(installer.TakeItemJoint(), nullptr);
    // The comparison is with the whole error log, so it also shows that the four installs above
    // logged no error.
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"ConfigurableJointInstaller: npcTypeOptions[RobotTeacher] "
                                       "are not set; the item is not joined to Hand"});
    RunFrames(1);
    EXPECT_TRUE(hand->GetComponents<engine::ConfigurableJoint>().empty());
}

// The options are given values that differ from a new joint's, so a value found on the joint must
// have been copied and a default must have been left alone.
TEST_F(ConfigurableJointInstallerTest, TheMotionsAnchorAndDrivesReachTheJointAndTheLimitsDoNot) {
    auto options = engine::Assets::CreateInstance<TakeUpItemJointOptions>();
    options->motion = ConfigurableJointMotion::Limited;
    options->angularMotion = ConfigurableJointMotion::Free;
    options->autoConfigureConnection = false;
    options->connectedAnchors = {0, -0.3f, 0.1f};
    // The order is spring, damper, maximum force. The checks below read a different part from
    // different drives: the spring 10 here, the force 60 of `zDrive` and the damper 30 of
    // `slerpDrive`.
    options->yDrive = {10, 1, 50};
    options->zDrive = {20, 2, 60};
    options->rotationDriveMode = engine::RotationDriveMode::Slerp;
    options->slerpDrive = {300, 30, 1000};
    options->angularXDrive = {400, 40, 1000};
    options->angularYZDrive = {500, 50, 1000};
    // The two limits and the target rotation are set so that the checks at the end can show them
    // missing from the joint: 0.5 and 45 read back as 0, and the 90 degree turn as identity.
    options->linearLimit.limit = 0.5f;
    options->angularYLimit.limit = 45;
    options->targetRotation = engine::Quaternion::Euler(0, 90, 0);
    // Replaces the weapon options from the constructor, so this install uses the record filled in
    // above.
    installer.weaponOptions = engine::AssetRef<TakeUpItemJointOptions>("custom", options);
    installer.InstallNewItemConfigurableJoint(hand, item);

    engine::ConfigurableJoint* joint = installer.TakeItemJoint();
    ASSERT_NE(joint, nullptr);
    // The single `motion` option is spread over the three linear axes, and `angularMotion` over
    // the three angular ones.
    for (auto motion : {joint->xMotion(), joint->yMotion(), joint->zMotion()})
        EXPECT_EQ(motion, ConfigurableJointMotion::Limited);
    for (auto motion : {joint->angularXMotion(), joint->angularYMotion(), joint->angularZMotion()})
        EXPECT_EQ(motion, ConfigurableJointMotion::Free);
    EXPECT_FALSE(joint->autoConfigureConnectedAnchor());
    EXPECT_EQ(joint->connectedAnchor(), Vector3(0, -0.3f, 0.1f));
    EXPECT_EQ(joint->yDrive().positionSpring, 10);
    EXPECT_EQ(joint->zDrive().maximumForce, 60);
    EXPECT_EQ(joint->rotationDriveMode(), engine::RotationDriveMode::Slerp);
    EXPECT_EQ(joint->slerpDrive().positionDamper, 30);
    EXPECT_EQ(joint->angularXDrive().positionSpring, 400);
    EXPECT_EQ(joint->angularYZDrive().positionSpring, 500);
    // Kept as data only.
    EXPECT_EQ(joint->linearLimit().limit, 0);
    EXPECT_EQ(joint->angularYLimit().limit, 0);
    EXPECT_EQ(joint->targetRotation(), engine::Quaternion::identity());

    // The installer forgets the joint at once, while the component itself is gone from the hand
    // after the next frame. The second call in between must therefore cope with having no joint.
    installer.DestroyConfigurableJoint();
    EXPECT_EQ(installer.TakeItemJoint(), nullptr);
    installer.DestroyConfigurableJoint();  // nothing held: nothing to do
    RunFrames(1);
    EXPECT_TRUE(hand->GetComponents<engine::ConfigurableJoint>().empty());
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Items
