/*
 * Steers the beam's end from point to point and switches the station's parts together. Construct
 * connects sound and battle events, Start fills the point lists and applies the initial state, and
 * Update then moves the end until it arrives and asks for the next target. The two lists split the
 * move points between them, and the back of usedPoints is the current target. A pause only stops
 * the movement in Update; the kill trap, beam and hum keep their state.
 */
#include "world/traps/LaserStationTrapControl.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Brawnex::Traps {

namespace {
// The engine's vector equality: closer than 1e-5 units.
constexpr float kArrivedSqrDistance = 9.9999994e-11f;
}  // namespace

void LaserStationTrapControl::Construct(engine::Optional<Audio::AudioLibrary::Library> library,
                                        std::shared_ptr<IBattleService> service) {
    // Must come before battleService is replaced, because the handles belong to the old service.
    // This lets Construct run again without leaving a second pair of handlers behind.
    Unsubscribe();
    battleService = std::move(service);
    isGamePaused = false;
    std::shared_ptr<Audio::EnvironmentsSoundsLibrary> sounds;
    if (const auto* l = library.Get().get()) sounds = l->environmentsSoundsLibrary.shared();
    trapSoundController.emplace(std::move(sounds), audioSource.get());
    if (!battleService) return;
    // Both handlers capture this, so OnDestroy has to unsubscribe them before the object goes
    // away.
    pauseHandle_ = battleService->OnBattlePause().Subscribe(
        [this](BattlePauseReason r) { SetGamePaused(r); });
    continueHandle_ = battleService->OnBattleContinue().Subscribe(
        [this](BattlePauseReason r) { SetGameContinue(r); });
}

void LaserStationTrapControl::Start() {
    usedPoints.clear();
    notUsedPoints = laserMovePoints;
    GetNextTrackTarget();
    // Goes through the full switch so that trap, beam and sound all match the serialized flag. The
    // hum starts here only if Construct has already created trapSoundController.
    SetLaserWorkStatus(isTrapActive);
}

void LaserStationTrapControl::OnDestroy() {
    Unsubscribe();
}

void LaserStationTrapControl::Unsubscribe() {
    if (!battleService) return;
    battleService->OnBattlePause().Unsubscribe(pauseHandle_);
    battleService->OnBattleContinue().Unsubscribe(continueHandle_);
    pauseHandle_ = continueHandle_ = {};
}

void LaserStationTrapControl::SetGamePaused(BattlePauseReason) {
    isGamePaused = true;
}

void LaserStationTrapControl::SetGameContinue(BattlePauseReason) {
    isGamePaused = false;
}

engine::Transform* LaserStationTrapControl::NextPoint() const {
    return usedPoints.empty() ? nullptr : usedPoints.back().get();
}

void LaserStationTrapControl::SetLaserWorkStatus(bool isActive) {
    isTrapActive = isActive;
    if (LaserStationKillTrap* trap = laserStationKillTrap.get()) trap->SetTrapEnabled(isActive);
    if (LaserBeamControl* beam = activeLaser.get()) beam->SetActiveLaserBeam(isActive);
    if (isActive) {
        if (trapSoundController) trapSoundController->PlayLaserWorkSound();
    } else if (engine::AudioSource* source = audioSource.get()) {
        source->Stop();
    }
}

void LaserStationTrapControl::Update() {
    if (!isTrapActive || isGamePaused) return;
    LaserBeamControl* beam = activeLaser.get();
    const engine::Transform* target = NextPoint();
    if (!beam || !target) return;
    const engine::Transform* end = beam->EndLaserPosition();
    const engine::Vector3 from = end ? end->position() : beam->GetLaserBeamPosition();
    const engine::Vector3 goal = target->position();
    // MoveTowards never passes the goal, so the last step lands on it. At 2 m/s and a 0.02 s frame
    // the end moves 0.04 m.
    const engine::Vector3 now =
        engine::Vector3::MoveTowards(from, goal, laserMoveSpeed * engine::Time::deltaTime());
    beam->SetLaserBeamEndPosition(now);
    // Where the end particles now are (a beam without them would otherwise
    // report its start and never arrive).
    if ((now - goal).sqrMagnitude() < kArrivedSqrDistance) GetNextTrackTarget();
}

void LaserStationTrapControl::GetNextTrackTarget() {
    // The last undrawn point becomes the target and the visited ones form the next cycle. With A,
    // B, C and draws B then C, A is left: notUsedPoints becomes B, C and usedPoints just A, so A
    // cannot be drawn twice in a row. Two points simply alternate.
    if (notUsedPoints.size() == 1) {
        // A copy, since the next line overwrites the list that holds it.
        engine::Ref<engine::Transform> last = notUsedPoints.front();
        notUsedPoints = usedPoints;
        usedPoints.clear();
        usedPoints.push_back(last);
        return;
    }
    SetRandomPoint();
}

void LaserStationTrapControl::SetRandomPoint() {
    // Nothing to draw from: the beam keeps its target (or stays idle).
    if (notUsedPoints.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(notUsedPoints.size()) - 1);
    usedPoints.push_back(notUsedPoints[static_cast<size_t>(index)]);
    notUsedPoints.erase(notUsedPoints.begin() + index);
}

}  // namespace Brawnex::Traps
