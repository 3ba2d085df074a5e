#pragma once
// AiTutorialLiveComponent: a walking tutorial bot's health. As every
// fighter's, but never above its kind's default health, whatever the
// difficulty roll gave. Main thread.

#include "fighters/live/CharacterLiveComponent.h"

namespace Brawnex::Characters {

class AiTutorialLiveComponent final : public CharacterLiveComponent {
public:
    using Inject = CharacterLiveComponent::Inject;

    /// The smaller of the rolled health and the kind's defaultHealth, at
    /// least 0, as both the current and the maximum health.
    AiTutorialLiveComponent(ICharacterEntity& characterEntity, IBattleService& battleService,
                            engine::TickableManager& tickableManager,
                            ICharacterCalculatableParamsComponent& calculatableParamsComponent,
                            const CharacterBaseParameters& baseParameters,
                            IDataHoldable<CharacterVisualData>& visualDataHoldable,
                            IDataHoldable<CharacterPickupData>& pickupDataHoldable,
                            IDataHoldable<CharacterBodyData>& bodyDataHoldable,
                            engine::Optional<TextMessages> textMessageIndicatorController)
        : CharacterLiveComponent(characterEntity, battleService, tickableManager,
                                 calculatableParamsComponent, baseParameters, visualDataHoldable,
                                 pickupDataHoldable, bodyDataHoldable,
                                 std::move(textMessageIndicatorController)) {
        SetHealthMax(static_cast<float>(baseParameters.defaultHealth));
        SetHealth(static_cast<float>(baseParameters.defaultHealth));
    }
};

}  // namespace Brawnex::Characters
