#pragma once
// RobotTeacherPickUpComponent: the robot teacher's two hands. It grabs a
// knocked-out fighter by the nearest of its parts beyond blockPickUpDistance
// and within basePickUpDistance (the right hand; the left takes the other
// body part), builds up its throw power over throwPrepareDuration and, on
// the drop, throws the fighter forward when it is still knocked out. It
// never raises its item events.
//
// Main thread, in the physics step.

#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"

namespace Brawnex::Items {
class FighterPickableItemController;
}

namespace Brawnex::AI {

class RobotTeacherPickUpComponent final : public Characters::ICharacterPickUpComponent {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const RobotTeacherParameters&,
                           const Characters::IDataHoldable<Characters::CharacterBodyData>&>;
    RobotTeacherPickUpComponent(
        Characters::ICharacterEntity& characterEntity,
        const RobotTeacherParameters& robotTeacherParameters,
        const Characters::IDataHoldable<Characters::CharacterBodyData>& bodyData);
    ~RobotTeacherPickUpComponent() override;

    engine::Event<IPickableItemController&>& onItemPicked() override { return itemPicked_; }
    engine::Event<IPickableItemController&>& OnItemDrop() override { return itemDrop_; }
    /// No carried item and both hands free.
    bool IsItemPickupAvailable() const override;
    bool HasActiveItem() const override;
    float DropItemAccessProgress() const override { return 1.0f; }
    IPickableItemController* PickedItem() const override;
    /// The right hand.
    Characters::PickUpItemControl* PickUpItemControl() const override { return &rightHand; }
    /// Looks but takes nothing; nothing calls it for the robot.
    void PickUpNearestItem() override;
    /// A fighter already carried logs "Can't pick up item {name}!"; only a
    /// knocked-out fighter's body is taken.
    bool TryPickupItem(IPickableItemController* item) override;
    /// Throws what it carries; `immediately` is ignored.
    void DropCurrentItem(bool immediately) override;
    void DropItemFromHands();
    void DropItemFromHand(Characters::FighterHandControl& hand);
    /// progress 0–1: throwPower = throwPhysicsMight × progress.
    void SetThrowPowerProgress(float progress);
    bool isRightHandFree() const { return rightHand.IsFree(); }
    bool isLeftHandsFree() const { return leftHand.IsFree(); }
    float ThrowPower() const { return throwPower; }
    void Initialize() override {}
    void DeInitialize() override {}

private:
    Characters::ICharacterEntity& characterEntity;
    Items::FighterPickableItemController* pickedItem = nullptr;
    const RobotTeacherParameters& robotTeacherParameters;
    Characters::FighterHandControl& rightHand;
    Characters::FighterHandControl& leftHand;
    const Characters::CharacterBodyData& bodyData;
    engine::Tween throwTween;
    float throwPower = 0.0f;
    float throwProgress_ = 0.0f;
    engine::Event<IPickableItemController&> itemPicked_;
    engine::Event<IPickableItemController&> itemDrop_;
};

}  // namespace Brawnex::AI
