// The candidate rule shared by every fighter pick-up component, as a table
// over what the sensing reports: weapons, knocked-out fighters, the fighter's
// own body, the held item, colliders without an item, and empty entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighters/pickup/PickUpCandidateSelection.h"
#include "tests/fighters/pickup/PickUpTestSupport.h"

namespace Brawnex::Characters::test {
namespace {

class PickUpCandidateSelectionTest : public PickUpFixture {};

// The fighters and weapons around self all stand one unit from it, so distance cannot decide
// between them: the kind and the place in the list do. The scene is built once and every case
// reads it.
TEST_F(PickUpCandidateSelectionTest, AFighterBeatsAWeaponAndTheFirstOfEachKindWins) {
    StubHandsFighter self("Self", {0, 0, 0}, parameters, time, battle);
    StubHandsFighter first("First", {0, 0, 1}, parameters, time, battle);
    StubHandsFighter second("Second", {1, 0, 0}, parameters, time, battle);
    TestWeapon bat("Bat", {0, 0, -1});
    TestWeapon axe("Axe", {-1, 0, 0});
    // A collider on a child of the weapon stands for the weapon.
    engine::GameObject* grip = engine::GameObject::Create("Grip");
    // The grip has no item component of its own, so finding the axe from its box means looking up
    // through the parents.
    grip->transform()->SetParent(axe.controller->transform());
    auto* gripBox = grip->AddComponent<engine::BoxCollider>();
    // A collider of no item.
    auto* wall = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();

    engine::Collider* const ownBody = self.itemBox;
    IPickableItemController* const none = nullptr;
    struct Case {
        const char* name;
        std::vector<engine::Collider*> colliders;
        // Kept apart from the list's size because sensing reports the two separately. With two
        // entries and a count of 1 the fighter at index 1 is ignored; with one entry and a count
        // of 4 the walk must stop at the list's end.
        int count;
        // Null when nothing is held. A held item is passed over and the walk goes on to the next
        // entry.
        const IPickableItemController* held;
        IPickableItemController* expected;
    };
    // In "weapon then fighter" the bat at index 0 is a candidate until the fighter at index 1
    // beats it. With a null between them the walk ends at index 1, so the bat stays the answer.
    // The wall differs from the null: it is skipped and the bat behind it is still found.
    const std::vector<Case> cases = {
        {"nothing found", {}, 0, nullptr, none},
        {"a weapon", {bat.box}, 1, nullptr, bat.controller},
        {"weapon then fighter", {bat.box, first.itemBox}, 2, nullptr, first.item},
        {"fighter then weapon", {first.itemBox, bat.box}, 2, nullptr, first.item},
        {"two weapons", {axe.box, bat.box}, 2, nullptr, axe.controller},
        {"two fighters", {second.itemBox, first.itemBox}, 2, nullptr, second.item},
        {"the own body only", {ownBody}, 1, nullptr, none},
        {"the own body then a weapon", {ownBody, bat.box}, 2, nullptr, bat.controller},
        {"the own body then a fighter", {ownBody, first.itemBox}, 2, nullptr, first.item},
        {"a collider of no item", {wall, bat.box}, 2, nullptr, bat.controller},
        {"a weapon's child collider", {gripBox}, 1, nullptr, axe.controller},
        {"the held weapon is skipped", {bat.box, axe.box}, 2, bat.controller, axe.controller},
        {"the held fighter is skipped", {first.itemBox, bat.box}, 2, first.item, bat.controller},
        {"an empty entry ends the walk",
         {bat.box, nullptr, first.itemBox},
         3,
         nullptr,
         bat.controller},
        {"only the first count entries", {bat.box, first.itemBox}, 1, nullptr, bat.controller},
        {"a count past the list", {bat.box}, 4, nullptr, bat.controller},
    };
    for (const Case& c : cases) {
        // Puts the case's name into a failure message, as the expectation below is shared by the
        // whole table.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SelectPickUpCandidate(*self.Entity(), c.colliders, c.count, c.held), c.expected);
    }
}

}  // namespace
}  // namespace Brawnex::Characters::test
