// The fighter's own weapon: made from the equipped weapon's template at the
// fighter's body and taken into its hands, only while a charge of it is
// left; none is spent.

#include "fighters/weapon/CharacterWeaponSpawnerComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "services/items/ItemService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/RecordingComponents.h"
#include "tests/support/fighters/TemplateFighter.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::Characters::test {
namespace {

using Items::ItemType;

/// A weapon as far as the spawner and the hands see it.
class MadeWeapon final : public engine::MonoBehaviour, public IPickableItemController {
public:
    ICharacterEntity* ItemOwner() const override { return owner; }
    const PickableRigidbodies& ItemPickableRigidbodies() const override { return bodies; }
    engine::Vector3 Position() const override { return transform()->position(); }
    engine::Vector3 Rotation() const override { return {}; }
    std::string ItemName() const override { return name(); }
    // Derived from owner, so taking and dropping cannot leave the two out of step.
    bool IsTaken() const override { return owner != nullptr; }
    bool CanItemBreak() const override { return false; }
    // Accepts any fighter, even when another already holds the weapon, and ignores the pick-up
    // system and the part.
    bool TryBecomePickedUp(ICharacterEntity& fighter, IPickUpItemSystem&,
                           ItemPickablePart) override {
        owner = &fighter;
        return true;
    }
    void Drop() override { owner = nullptr; }
    // Counts the call without moving the object, so a test can tell a weapon placed through its
    // transform from one given a start position.
    void SetStartPosition(const engine::Vector3&) override { ++startPositionsSet; }

    ICharacterEntity* owner = nullptr;
    PickableRigidbodies bodies;
    int startPositionsSet = 0;
};

// The item service and the spawner are the real ones; the factory's create function, the weapon
// and the pick-up component are doubles that record what reaches them.
class CharacterWeaponSpawnerComponentTest : public engine::test::EngineFixture {
protected:
    CharacterWeaponSpawnerComponentTest() {
        RegisterGameTypes();
        axeTemplate = engine::GameObject::Create("AxeTemplate");
        Items::ItemData bat;
        // The bat has a template, so when it is not made the cause can be its missing charge and
        // not its settings.
        bat.chargesCountableType = Items::ItemChargesCountableType::Uncountable;
        bat.itemTemplate = engine::GameObject::Create("BatTemplate");
        settings.itemDatas.Add(ItemType::Bat, bat);
        Items::ItemData axe;
        // Opening the axe gives it these two charges, the count the first test expects to find
        // unspent.
        axe.baseChargeCount = 2;
        axe.chargesCountableType = Items::ItemChargesCountableType::Countable;
        axe.itemTemplate = axeTemplate;
        settings.itemDatas.Add(ItemType::Axe, axe);
        settings.itemDatas.Add(ItemType::Katana, Items::ItemData{});  // no template
        stock = std::make_unique<Items::ItemService>(prefs, settings);

        // Replaces the making of a weapon: it notes the template and parent asked for and always
        // returns a new MadeWeapon, whichever template came in.
        factory.SetCreateFunction([this](const engine::GameObject* itemTemplate,
                                         engine::Transform* parent) {
            templates.push_back(itemTemplate);
            parents.push_back(parent);
            made = engine::GameObject::Create("Axe")->AddComponent<MadeWeapon>();
            // The component belongs to its game object, so the shared pointer gets a deleter that
            // does nothing; a normal one would delete it a second time.
            return std::shared_ptr<IPickableItemController>(made, [](IPickableItemController*) {});
        });
    }

    /// A fighter with the spawner in its weapon slot at `at` (initialised at injection).
    std::unique_ptr<TemplateFighter> Spawn(const engine::Vector3& at) {
        // The spawner does its work while the fighter is being built, so the equipped item and its
        // charges must be set before this is called.
        auto fighter = std::make_unique<TemplateFighter>(
            at, [this](engine::DiContainer& c, CharacterControl& control) {
                c.Rebind<ICharacterPickUpComponent>().FromInstance(pickUp);
                c.Rebind<ICharacterWeaponComponent>().FromInstance(
                    std::make_shared<CharacterWeaponSpawnerComponent>(control, factory, *stock,
                                                                      control));
            });
        return fighter;
    }

    // Settings and preferences are declared before the service that is built from them, so they
    // are destroyed after it.
    Items::ItemServiceInstallerSettings settings;
    Tests::FakePreferenceManager prefs;
    std::unique_ptr<Items::ItemService> stock;
    Items::WeaponFactory factory;
    std::shared_ptr<RecordingPickUp> pickUp = std::make_shared<RecordingPickUp>();
    engine::GameObject* axeTemplate = nullptr;
    std::vector<const engine::GameObject*> templates;
    std::vector<engine::Transform*> parents;
    MadeWeapon* made = nullptr;
};

TEST_F(CharacterWeaponSpawnerComponentTest, AChargedWeaponIsMadeAtTheBodyAndTakenUp) {
    stock->OpenItem(ItemType::Axe);
    stock->SetPlayerItem(ItemType::Axe);
    // A place away from the origin, so a weapon left where it was created would fail the position
    // check.
    auto fighter = Spawn({2, 0, 3});
    ASSERT_EQ(templates, std::vector<const engine::GameObject*>{axeTemplate});
    // The weapon is made without a parent, so its place has to come from its own transform.
    EXPECT_EQ(parents, std::vector<engine::Transform*>{nullptr});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->position(), fighter->Hips()->position());
    EXPECT_EQ(made->startPositionsSet, 0);  // placed, not parked as an arena weapon
    EXPECT_EQ(pickUp->offered, std::vector<IPickableItemController*>{made});
    EXPECT_EQ(fighter->Body().LastMode(), BodyMode::PickUpItem);
    EXPECT_EQ(stock->GetItemChargesCount(ItemType::Axe), 2);
}

TEST_F(CharacterWeaponSpawnerComponentTest, NoChargeOrNoTemplateMeansBareHands) {
    struct Case {
        const char* name;
        ItemType equipped;
        int charges;
    };
    // Each row leaves one reason for bare hands. The katana and the mace have three charges, so
    // the missing template or settings alone must stop the spawner; the bat and the axe have
    // templates but no charge.
    const Case cases[] = {
        {"the new player's weapon, never charged", ItemType::Bat, 0},
        {"charges spent", ItemType::Axe, 0},
        {"no template", ItemType::Katana, 3},
        {"no settings for the kind", ItemType::Mace, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stock->SetPlayerItem(c.equipped);
        stock->SetItemChargesCount(c.equipped, c.charges);
        auto fighter = Spawn({0, 0, 0});
        // The recorded lists are shared by all the rows and never cleared, so a weapon made or
        // offered in one row would fail the later ones too.
        EXPECT_TRUE(templates.empty());
        EXPECT_TRUE(pickUp->offered.empty());
        EXPECT_NE(fighter->Body().LastMode(), BodyMode::PickUpItem);
    }
}

}  // namespace
}  // namespace Brawnex::Characters::test
