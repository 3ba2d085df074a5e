/*
 * Owns the game's time scale and plays the slow motion that follows a thrown fighter.
 * PlaySlowMoEffect lowers the time scale and starts a sequence that holds it and then eases it
 * back to 1. The effect ends when the sequence finishes, when the fighter's body is gone or
 * suddenly loses speed, or when another time scale or effect is asked for. effectSequence marks a
 * running effect, and effectGeneration makes callbacks of an ended one do nothing. Construct has
 * to come first, as it supplies the options and services.
 */
#include "services/time/GameTimeService.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tween.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "library/extensions/Extensions.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"

namespace Brawnex::Services {

GameTimeService::~GameTimeService() {
    if (battleService) {
        battleService->OnBattlePrepare().Unsubscribe(prepareHandle);
        battleService->OnBattleEnd().Unsubscribe(endHandle);
    }
    if (effectSequence) {
        // Nothing may call back into this object any more.
        ++effectGeneration;
        // Cleared before the kill, as in CompleteEffect. This kill does not jump to the end, so
        // the time scale is reset by hand; the camera is left alone.
        engine::Sequence running = effectSequence;
        effectSequence = nullptr;
        running.Kill();
        SetTimeScaleValue(DEFAULT_TIME_SCALE);
    }
}

void GameTimeService::Construct(const Options& options, ICameraController& cameraController,
                                IBattleService& battleService) {
    this->options = options;
    this->cameraController = &cameraController;
    this->battleService = &battleService;
    prepareHandle = battleService.OnBattlePrepare().Subscribe(
        [this](IBattleContext&) { isBattleComplete = false; });
    endHandle = battleService.OnBattleEnd().Subscribe(
        [this](IBattleContext&, BattleResult result, BattleEndReason) {
            // Other results leave the flag as it is; the next battle's preparation clears it.
            // RestoreCamera reads it to choose the camera state.
            if (result == BattleResult::Victory) isBattleComplete = true;
        });
}

float GameTimeService::TimeScale() const {
    return engine::Time::timeScale();
}

void GameTimeService::SetTimeScaleValue(float timeScale) {
    engine::Time::SetTimeScale(timeScale);
}

void GameTimeService::SetTimeScale(float timeScale) {
    // Has to come first: ending an effect sets the default scale, which would overwrite the
    // requested one, and a live return phase would keep changing it.
    CompleteEffect();
    SetTimeScaleValue(timeScale);
}

IFighterPickableItemController* GameTimeService::HeldCarriedFighter() const {
    Characters::ICharacterEntity* player = battleService ? battleService->PlayerFighter() : nullptr;
    Characters::ICharacterPickUpComponent* pickUp =
        player ? player->CharacterPickUpComponent() : nullptr;
    IPickableItemController* item = pickUp ? pickUp->PickedItem() : nullptr;
    // Gives null for an item of another kind as well as for empty hands.
    return dynamic_cast<IFighterPickableItemController*>(item);
}

float GameTimeService::CarriedFighterSpeed() const {
    engine::Rigidbody* body = carriedBody.get();
    return body ? body->velocity().magnitude() : 0.0f;
}

void GameTimeService::PlaySlowMoEffect() {
    CompleteEffect();
    // Checked before time or the camera change: nothing would end an effect
    // without a thrown fighter, and a scaled sequence never advances at 0.
    const float start = options.StartSlowMoValue();
    // Written as a negated test so that NaN is refused too; isfinite then stops infinity.
    if (!(start > 0) || !std::isfinite(start)) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Slow motion start value {0} must be above 0!", start));
        return;
    }
    IFighterPickableItemController* carried = HeldCarriedFighter();
    Characters::ICharacterEntity* fighter = carried ? carried->PassedOutFighter() : nullptr;
    engine::Rigidbody* body = fighter ? fighter->CharacterRigidbody() : nullptr;
    if (!body) return;

    if (cameraController) cameraController->ChangeCameraState(CameraStates::SlowMo);
    SetTimeScaleValue(start);
    carriedBody = body;
    lastMagnitude = CarriedFighterSpeed();
    // The return phase starts from this value, so it continues from the held time scale without a
    // jump.
    returnValue = start;

    const int generation = ++effectGeneration;
    // Nothing outside the tween reads this value: its run to 1 only fills the hold time, during
    // which the time scale stays at start. The lambdas share ownership, so it lives as long as
    // they do.
    auto hold = std::make_shared<float>(start);
    engine::Sequence sequence = engine::Tween::Sequence();
    sequence.Append(engine::Tween::To([hold] { return *hold; }, [hold](float v) { *hold = v; },
                                      1.0f, options.SlowMoEffectDuration()));
    // The sequence runs on the time it slows, so phases last longer in real time: 0.5 s held at
    // scale 0.25 takes 2 s.
    sequence.Append(engine::Tween::To([this] { return returnValue; },
                                      [this](float v) {
                                          returnValue = v;
                                          SetTimeScaleValue(v);
                                      },
                                      1.0f, options.ReturnTimeSlowMoDuration()));
    sequence.OnUpdate([this, generation] {
        if (generation == effectGeneration) OnEffectUpdate();
    });
    sequence.OnComplete([this, generation] {
        if (generation == effectGeneration) CompleteEffect();
    });
    sequence.OnKill([this, generation] { OnEffectKilled(generation); });
    effectSequence = sequence;
}

void GameTimeService::OnEffectUpdate() {
    const float speed = CarriedFighterSpeed();
    // Compares with the previous update only, so gradual braking does not count as an impact. A
    // drop from 10 to 4 gives a ratio of 0.4. The first comparison also rules out dividing by 0,
    // since a speed is never negative.
    if (!carriedBody || (lastMagnitude > speed && speed / lastMagnitude < IMPACT_SPEED_RATIO)) {
        CompleteEffect();
        return;
    }
    lastMagnitude = speed;
}

void GameTimeService::CompleteEffect() {
    if (!effectSequence) return;
    engine::Sequence running = effectSequence;
    // Both changes come before the kill, whose completion and kill callbacks would otherwise enter
    // this method or OnEffectKilled again.
    effectSequence = nullptr;
    ++effectGeneration;
    running.Kill(true);  // the return phase jumps to its end: time scale 1
    SetTimeScaleValue(DEFAULT_TIME_SCALE);
    carriedBody = nullptr;
    RestoreCamera();
}

void GameTimeService::OnEffectKilled(int generation) {
    // Gets past this test only when the sequence was killed from elsewhere, as CompleteEffect and
    // the destructor raise the generation first. The clean-up is then the same, without a second
    // kill.
    if (generation != effectGeneration || !effectSequence) return;
    effectSequence = nullptr;
    ++effectGeneration;
    SetTimeScaleValue(DEFAULT_TIME_SCALE);
    carriedBody = nullptr;
    RestoreCamera();
}

void GameTimeService::RestoreCamera() {
    if (cameraController)
        cameraController->ChangeCameraState(isBattleComplete ? CameraStates::CompleteBattle
                                                             : CameraStates::Gameplay);
}

}  // namespace Brawnex::Services
