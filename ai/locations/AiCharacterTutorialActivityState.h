#pragma once
// AiCharacterTutorialActivityState: the tutorial bot walks to its waiting
// point, dances there with its body in the battle-complete mode, and goes
// back to target selection when it takes damage or the living player comes
// within REACTION_DISTANCE. Its only hook is the drop-enemy one (true for the
// strong walking tutorial bot), which no state reads, so the brain never
// enters it.
//
// Threads: the hook reads the fighter's type only; everything else is main
// thread.

#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/locations/AiCharacterTutorialActivityStateSettings.h"
#include "ai/states/AiEventSubscription.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"

namespace Brawnex {
class IBattleService;
}  // namespace Brawnex

namespace Brawnex::Characters {

class AiCharacterTutorialActivityState final : public AiCharacterLocationActivityState {
public:
    /// Arrival radius at the waiting point (m).
    static constexpr float STOP_DISTANCE = 0.25f;
    /// The player counts as close within this distance (m).
    static constexpr float REACTION_DISTANCE = 5.0f;

    using Inject = engine::InjectCtor<ICharacterEntity&, const AiInputParameters&, IBattleService&,
                                      const AiCharacterTutorialActivityStateSettings&,
                                      IDataHoldable<CharacterBodyData>&>;
    AiCharacterTutorialActivityState(ICharacterEntity& characterEntity,
                                     const AiInputParameters& aiInputParameters,
                                     IBattleService& battleService,
                                     const AiCharacterTutorialActivityStateSettings& settings,
                                     IDataHoldable<CharacterBodyData>& characterBodyDataHoldable);

    bool NeedOverrideDropEnemyState() const override;

    void OnStateBegin() override;
    void OnStateEnd() override { damageReceived_.Detach(); }
    void OnStateSyncUpdate() override;

    bool IsOnDestinationPoint() const { return isOnDestinationPoint; }

private:
    /// Stops the dance and goes back to target selection.
    void Unlock();

    IBattleService& battleService;
    AiCharacterTutorialActivityStateSettings activityStateSettings;
    ICharacterEntity* playerEntity = nullptr;
    const CharacterBodyData& characterBodyData;
    bool isOnDestinationPoint = false;

    AiEventSubscription<ICharacterEntity&> damageReceived_;
};

}  // namespace Brawnex::Characters
