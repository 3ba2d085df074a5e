#pragma once
// RobotTeacherBaseLogicComponent: the robot teacher's brain, the AI brain
// with the six robot states (idle first). Each physics step it runs the
// current state's synchronous half (the robot states have no worker half),
// takes its directions, applies a pending switch and, unless the battle is
// paused, drives or stands through the motion component. Unlike a fighter's
// brain it checks neither life nor blocked control and never auto-attacks.
//
// Main thread.

#include "ai/AiCharacterBaseLogicComponent.h"

namespace Brawnex::AI {

class RobotTeacherBaseLogicComponent final : public Characters::AiCharacterBaseLogicComponent {
public:
    using Inject = engine::InjectCtor<IBattleService&, Characters::ICharacterEntity&,
                                      const Characters::IDataHoldable<Characters::CharacterBodyData>&,
                                      engine::TickableManager&, States>;
    RobotTeacherBaseLogicComponent(
        IBattleService& battleService, Characters::ICharacterEntity& characterEntity,
        const Characters::IDataHoldable<Characters::CharacterBodyData>& characterBodyDataHoldable,
        engine::TickableManager& tickableManager, States states);
    ~RobotTeacherBaseLogicComponent() override;

    void HandleBaseLogic() override;
};

}  // namespace Brawnex::AI
