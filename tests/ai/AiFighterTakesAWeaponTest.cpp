// An AI fighter made from the fighter template, its brain and states built by
// its container from the AI installers' state list, on the navigation test
// arena: it chooses a shipped weapon lying nearer than an idle fighter, walks
// to it, takes it in its right hand (a pick-up double holding it with the item
// joint), then walks to the idle fighter and circles with the weapon in the
// weapon attack zone.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "ai/installers/AiCharacterComponentsInstaller.h"
#include "ai/states/AiCharacterDropEnemyState.h"
#include "ai/states/AiCharacterFightState.h"
#include "ai/states/AiCharacterPickupEnemyState.h"
#include "ai/states/AiCharacterPickupWeaponState.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "engine/scene/AssetRefCodec.h"
#include "engine/scene/Resources.h"
#include "tests/support/ai/AiArenaFixture.h"
#include "tests/support/ai/AiStatesFixture.h"
#include "tests/support/ai/AiWalkers.h"
#include "world/contracts/items/ConfigurableJointInstaller.h"
#include "world/items/WeaponController.h"
#include "world/items/WeaponControllerFactory.h"

namespace Brawnex::Characters::test {
namespace {

using engine::Vector3;

/// Takes an item into the right hand with the hand's item joint.
class RightHandPickUp final : public FakePickUp {
public:
    explicit RightHandPickUp(CharacterControl& owner) : owner_(owner) {
        installer_.weaponOptions =
            engine::AssetRef<Items::TakeUpItemJointOptions>::Load("Joints/WeaponJointOptions");
    }
    bool IsItemPickupAvailable() const override { return held_ == nullptr; }
    bool HasActiveItem() const override { return held_ != nullptr; }
    IPickableItemController* PickedItem() const override { return held_; }
    bool TryPickupItem(IPickableItemController* candidate) override {
        if (!candidate) return false;
        IPickableItemController& item = *candidate;
        FighterHandControl& hand = owner_.bodyData.RightHandControl();
        if (held_ || !item.TryBecomePickedUp(owner_, hand, ItemPickablePart::MainPart))
            return false;
        engine::Ref<engine::Rigidbody> body;
        item.ItemPickableRigidbodies().TryGetValue(ItemPickablePart::MainPart, body);
        installer_.InstallNewItemConfigurableJoint(hand.PickUpPointRigidbody()->gameObject(),
                                                   body.get());
        held_ = &item;
        picked.Invoke(item);
        return true;
    }

private:
    CharacterControl& owner_;
    Items::ConfigurableJointInstaller installer_;
    IPickableItemController* held_ = nullptr;
};

class AiFighterWithAWeapon : public AiArenaFixture {
protected:
    std::unique_ptr<TemplateFighter> MakeAiFighter(const Vector3& at) {
        return std::make_unique<TemplateFighter>(at, [&](engine::DiContainer& c,
                                                         CharacterControl& control) {
            const auto unowned = [](auto* p) {
                return std::shared_ptr<std::remove_pointer_t<decltype(p)>>(p, [](auto*) {});
            };
            c.Rebind<IBattleService>().FromInstance(unowned(static_cast<IBattleService*>(&battle)));
            c.Bind<ICharacterEntity>().FromInstance(
                unowned(static_cast<ICharacterEntity*>(&control)));
            c.Bind<IDataHoldable<CharacterBodyData>>().FromInstance(
                unowned(static_cast<IDataHoldable<CharacterBodyData>*>(&control)));
            c.Rebind<engine::TickableManager>().FromInstance(tickables);
            c.Bind<AiInputParameters>().FromInstance(tuning);
            c.Rebind<CharacterBaseParameters>().FromInstance(baseParameters);
            c.Bind<ILocationCharacterWeaponHolder>().FromInstance(
                unowned(static_cast<ILocationCharacterWeaponHolder*>(&holder)));
            c.Bind<ICharacterCalculatableParamsComponent>().FromInstance(
                unowned(static_cast<ICharacterCalculatableParamsComponent*>(&calculatable)));
            c.Bind<AiCharacterLocationActivityState>().AsSingle();
            AiCharacterComponentsInstaller::InstallAiBaseLogicStates(
                c, AiComponentsTable::AiCharacterBaseLogicStates{});
            c.Rebind<ICharacterBaseLogicComponent, IAiStateMachineBehaviour>()
                .To<AiCharacterBaseLogicComponent>()
                .AsSingle();
            c.Rebind<ICharacterMotionComponent>().FromInstance(
                std::make_shared<SteeringMotion>(control.CharacterRigidbody()));
            c.Rebind<ICharacterPickUpComponent>().FromInstance(
                std::make_shared<RightHandPickUp>(control));
        });
    }

    std::shared_ptr<AiInputParameters> tuning = std::make_shared<AiInputParameters>();
    std::shared_ptr<CharacterBaseParameters> baseParameters =
        std::make_shared<CharacterBaseParameters>();
    LocationCharacterWeaponHolder holder;
    SettableCalculatableParams calculatable;
};

TEST_F(AiFighterWithAWeapon, WalksToAWeaponTakesItAndCirclesAnIdleFighterWithIt) {
    ASSERT_NE(surface, nullptr);
    tuning->SetWeaponSelectionProbability(1);
    tuning->SetPlayerSelectionProbability(1);
    tuning->SetReassignTargetDistance(0.5f);
    tuning->SetWeaponEnterAttackDistance(1.1f);
    tuning->SetWeaponExitAttackDistance(1.6f);
    tuning->SetRotationWeaponAround(12, 0.1f, 1);
    baseParameters->itemPickupDistance = 1.2f;

    engine::DiContainer itemContainer;
    Items::WeaponControllerFactory factory{itemContainer};
    auto made = factory.Create(engine::Resources::Load<engine::GameObject>("Weapons/Bat"), nullptr);
    auto* bat = dynamic_cast<Items::WeaponController*>(made.get());
    ASSERT_NE(bat, nullptr);
    bat->SetStartPosition({-4, 1, -5});
    auto* weapons = engine::GameObject::Create("Weapons")->AddComponent<FakeWeaponContainer>();
    weapons->weapons.emplace_back(static_cast<ICharacterWeapon*>(bat));
    holder.SetContainer(weapons);

    TemplateFighter idle({2, 0, -5});
    ASSERT_NE(idle.control, nullptr);
    idle.control->Initialize();
    battle.OtherFighters().push_back(engine::Ref<ICharacterEntity>(idle.control));
    battle.context.SetPlayersCount(2);

    std::unique_ptr<TemplateFighter> ai = MakeAiFighter({-6, 0, -6});
    ASSERT_NE(ai->control, nullptr);
    ai->control->Initialize();
    AiCharacterBaseLogicComponent& brain = BrainOf(*ai);
    auto* selection = brain.GetStateInstance<AiCharacterTargetSelectionState>();

    auto* fight = brain.GetStateInstance<AiCharacterFightState>();
    bool choseTheWeapon = false, tookIt = false, enteredTheZone = false;
    float closest = 1e9f;
    for (int frame = 0; frame < 750; ++frame) {  // 15 s
        RunFrames(1);
        choseTheWeapon |=
            brain.CurrentState() == brain.GetStateInstance<AiCharacterPickupWeaponState>() &&
            selection->WeaponTarget() == bat;
        tookIt |= bat->ItemOwner() == ai->control;
        enteredTheZone |= tookIt && fight->IsStayInWeaponAttackZone();
        closest = std::min(closest, fight->SqrDistanceToTarget());
    }
    EXPECT_TRUE(choseTheWeapon);
    EXPECT_TRUE(tookIt);
    EXPECT_EQ(brain.CurrentState(), fight);
    EXPECT_TRUE(enteredTheZone);  // and circled there with the weapon
    EXPECT_LT(closest, 1.2f * 1.2f);
    EXPECT_TRUE(bat->IsTaken());
    EXPECT_GT(ai->HeadHeight(), 1.3f);  // standing
    EXPECT_EQ(selection->PlayerTarget(), idle.control);
    for (const auto& line : log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;

    engine::Object::Destroy(ai->root);
    RunFrames(1);
}

}  // namespace
}  // namespace Brawnex::Characters::test
