#pragma once
// SharkBaseLogicComponent: the shark's brain, the AI brain with the four
// shark states (swim first). Its step has no alive, blocked or pause check
// and no walking, idling or punching: it runs the current state's
// synchronous half (the shark states have no worker half) and applies a
// pending switch.
//
// Main thread.

#include "ai/AiCharacterBaseLogicComponent.h"

namespace Brawnex::AI {

class SharkBaseLogicComponent final : public Characters::AiCharacterBaseLogicComponent {
public:
    using Inject = engine::InjectCtor<IBattleService&, Characters::ICharacterEntity&,
                                      const Characters::IDataHoldable<Characters::CharacterBodyData>&,
                                      engine::TickableManager&, States>;
    SharkBaseLogicComponent(
        IBattleService& battleService, Characters::ICharacterEntity& characterEntity,
        const Characters::IDataHoldable<Characters::CharacterBodyData>& characterBodyDataHoldable,
        engine::TickableManager& tickableManager, States states);
    ~SharkBaseLogicComponent() override;

    void HandleBaseLogic() override;
};

}  // namespace Brawnex::AI
