#pragma once
// ScoreboardMatchTimerController: the scoreboard's battle clock. It counts
// whole seconds of scaled time from the battle's first continue (the end of
// the start countdown) to its end and writes minutes and seconds into the
// digit arrays, least significant digit first; places beyond an array are
// dropped (with two minute digits, 100 minutes show as 00). A frame longer
// than a second still adds one second. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "services/battle/IBattleService.h"
#include "world/props/ScoreboardMatchNumberVisualController.h"

namespace Brawnex::World {

class ScoreboardMatchTimerController final : public engine::MonoBehaviour {
public:
    using Digits = std::vector<engine::Ref<ScoreboardMatchNumberVisualController>>;
    static constexpr int SECONDS_TO_MINUTES = 60;

    /// Inject method: shows zeros, stops the clock and watches the battle.
    void Construct(std::shared_ptr<IBattleService> battleService);
    void Update() override;
    void OnDestroy() override;

    void OnBattleContinue(BattlePauseReason reason);
    void OnBattleEnd(IBattleContext& context, BattleResult result, BattleEndReason reason);
    /// Writes `time` into `digits`, units first.
    static void SetNumberVisuals(const Digits& digits, int time);
    void SetMinutes(int minutes) { SetNumberVisuals(digitMinutes, minutes); }
    void SetSeconds(int seconds) { SetNumberVisuals(digitSeconds, seconds); }

    bool IsGameContinue() const { return isGameContinue; }
    float GameMatchTimer() const { return gameMatchTimer; }
    /// Sets the whole seconds counted (a battle already under way).
    void SetGameMatchTimer(float seconds) { gameMatchTimer = seconds; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("digitMinutes", digitMinutes);
        v("digitSeconds", digitSeconds);
    }

    Digits digitMinutes;
    Digits digitSeconds;

private:
    void Unsubscribe();

    std::shared_ptr<IBattleService> battleService;
    engine::EventHandle continueHandle_{};
    engine::EventHandle endHandle_{};
    bool isGameContinue = false;
    float secondTimer = 0.0f;     // s toward the next whole second
    float gameMatchTimer = 0.0f;  // whole seconds counted
};

}  // namespace Brawnex::World
