/*
 * Runs tweens against real game objects: links to an owner, the transform shortcuts, and targets
 * destroyed while a tween still drives them. Destruction is deferred to the end of a frame, so the
 * tests count frames to tell the last valid step from the first one after the object is gone. A
 * lost target ends its own tween but not the sequence around it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

class TweenScene : public test::TweenTest {};

TEST_F(TweenScene, LinkedTweenDiesWithItsGameObject) {
    GameObject* owner = GameObject::Create("owner");
    ASSERT_NE(owner, nullptr);
    float v = 0.0f;
    int kills = 0, completes = 0;
    Tween t = Linear(v, 1.0f, 1.0f).SetLink(owner).OnKill([&] { ++kills; }).OnComplete([&] {
        ++completes;
    });
    RunFrames(2);
    Object::Destroy(owner);  // takes effect at the end of this frame
    RunFrames(1);
    EXPECT_TRUE(t.IsActive());
    RunFrames(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    // Three steps of 0.02 s: two before Destroy and the one in the frame that still had its owner.
    // The fourth frame kills the tween without moving the value.
    EXPECT_NEAR(v, 0.06f, 1e-5f);
}

TEST_F(TweenScene, ShortcutsDriveTheirTransform) {
    Transform* a = GameObject::Create("a")->transform();
    Tweens::DOMove(a, Vector3(10.0f, 0.0f, 0.0f), 0.2f).SetEase(Ease::Linear);
    Tweens::DOMoveY(a, 4.0f, 0.2f).SetEase(Ease::Linear);  // leaves x to the other tween
    Tweens::DOScale(a, 3.0f, 0.2f).SetEase(Ease::Linear);
    Tweens::DOLocalRotate(a, Vector3(0.0f, 360.0f, 0.0f), 0.2f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    RunFrames(5);
    // Half way for both moves. DOMove also ends at y 0, so a y of 2 shows that DOMoveY decides
    // that axis.
    EXPECT_EQ(a->position(), Vector3(5.0f, 2.0f, 0.0f));
    EXPECT_EQ(a->localScale(), Vector3(2.0f, 2.0f, 2.0f));
    // Half of a full turn. FastBeyond360 keeps the 360 degrees, which the shortest way would
    // reduce to no turn at all.
    EXPECT_NEAR(a->localEulerAngles().y, 180.0f, 0.05f);
    RunFrames(5);
    EXPECT_EQ(a->position(), Vector3(10.0f, 4.0f, 0.0f));
    EXPECT_EQ(Tween::KillByTarget(a), 0);  // all done

    Tweens::DOPunchScale(a, Vector3(1.0f, 1.0f, 1.0f), 0.3f);
    Tweens::DOShakePosition(a, 0.3f, 0.5f);
    // The shortcuts set the transform as the target themselves, so both are found without a
    // SetTarget call.
    EXPECT_EQ(Tween::KillByTarget(a), 2);
    EXPECT_EQ(Tweens::DOMove(nullptr, Vector3::zero(), 1.0f), nullptr);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{"Tweens DOMove needs a transform"}));
}

TEST_F(TweenScene, DestroyedTargetIsNeverTouchedAgain) {
    GameObject* doomed = GameObject::Create("doomed");
    Transform* t = doomed->transform();
    float other = 0.0f;
    // Lasts 1 s, while the test runs only 12 frames or 0.24 s, so it can end only through the loss
    // of its target.
    Tween alone = Tweens::DOMove(t, Vector3(1.0f, 0.0f, 0.0f), 1.0f);
    Sequence s = Tween::Sequence();
    s.Append(Tweens::DOScale(t, 2.0f, 0.2f)).Join(Linear(other, 1.0f, 0.2f));
    RunFrames(2);
    Object::Destroy(doomed);
    RunFrames(10);  // the runner would crash on a dead transform
    EXPECT_FALSE(alone.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_NEAR(other, 1.0f, 1e-4f);  // the sequence itself ran on
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace engine
