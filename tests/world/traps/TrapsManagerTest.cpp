// The traps manager: which kill traps the AI is offered, the nearest enabled
// one (the earlier on a tie) and the random one, which never draws the last.

#include "world/traps/TrapsManager.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/world/traps/TrapsTestSupport.h"
#include "world/traps/FakeKillTrap.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::Traps::test {
namespace {

class TrapsManagerTest : public TrapsFixture {
protected:
    template <class T>
    T* Add(const std::string& name, const Vector3& at) {
        T* trap = MakeTrap<T>(name, at, {1, 1, 1});
        manager->allTraps.emplace_back(trap);
        return trap;
    }
    std::vector<Trap*> Offered() {
        std::vector<Trap*> out;
        for (const auto& trap : manager->AllKillTraps()) out.push_back(trap.get());
        return out;
    }
    std::set<Trap*> RandomDraws(int count = 60) {
        std::set<Trap*> drawn;
        for (int i = 0; i < count; ++i) drawn.insert(manager->GetRandomKillTrap());
        return drawn;
    }

    TrapsManager* manager = engine::GameObject::Create("Traps")->AddComponent<TrapsManager>();
};

TEST_F(TrapsManagerTest, TheNearestEnabledKillTrapWinsAndTheEarlierOneOnATie) {
    auto* push = Add<RecordingTrap>("Push", {1, 0, 0});
    auto* hidden = Add<KillTrap>("Hidden", {1, 0, 0});
    hidden->shouldSearchIgnoreThisTrap = true;
    auto* disabled = Add<KillTrap>("Disabled", {2, 0, 0});
    disabled->SetTrapEnabled(false);
    auto* first = Add<KillTrap>("First", {0, 0, 5});
    auto* second = Add<KillTrap>("Second", {0, 0, -5});
    auto* fake = Add<FakeKillTrap>("Fake", {9, 0, 0});
    manager->allTraps.emplace_back(nullptr);  // a trap gone from the arena
    // Aimed at by a point of its own nearer than its body.
    engine::GameObject* aim = engine::GameObject::Create("FakeAim");
    aim->transform()->SetPosition({6, 0, 0});
    fake->initiationPointTransform = aim->transform();
    RunFrames(1);

    EXPECT_EQ(Offered(), (std::vector<Trap*>{disabled, first, second, fake}));
    EXPECT_EQ(manager->GetNearestKillTrap({}), first);
    first->SetTrapEnabled(false);
    EXPECT_EQ(manager->GetNearestKillTrap({}), second);
    EXPECT_EQ(manager->GetNearestKillTrap({5, 0, 0}), fake);  // by its aiming point
    for (Trap* trap : std::vector<Trap*>{second, fake}) trap->SetTrapEnabled(false);
    EXPECT_EQ(manager->GetNearestKillTrap({}), nullptr);
    (void)push;
}

TEST_F(TrapsManagerTest, TheRandomKillTrapNeverDrawsTheLastButAloneOrNoneIsFine) {
    EXPECT_EQ(manager->GetRandomKillTrap(), nullptr);
    auto* a = Add<KillTrap>("A", {});
    a->SetTrapEnabled(false);  // the random draw takes disabled traps too
    RunFrames(1);
    EXPECT_EQ(RandomDraws(), std::set<Trap*>{a});
    auto* b = Add<KillTrap>("B", {});
    EXPECT_EQ(RandomDraws(), std::set<Trap*>{a});
    auto* c = Add<KillTrap>("C", {});
    EXPECT_EQ(RandomDraws(), (std::set<Trap*>{a, b}));
    (void)c;
}

TEST_F(TrapsManagerTest, TheOfferedListIsKeptOnceItHasTraps) {
    EXPECT_TRUE(Offered().empty());
    auto* a = Add<KillTrap>("A", {});
    EXPECT_EQ(Offered(), std::vector<Trap*>{a});  // an empty list is rebuilt
    auto* b = Add<KillTrap>("B", {});
    EXPECT_EQ(Offered(), std::vector<Trap*>{a});  // a full one is kept
    manager->GetRandomKillTrap();                 // the draws rebuild it
    EXPECT_EQ(Offered(), (std::vector<Trap*>{a, b}));
}

}  // namespace
}  // namespace Brawnex::Traps::test
