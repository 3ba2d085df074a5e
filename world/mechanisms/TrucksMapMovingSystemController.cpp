/*
 * Builds the scenery and ground spawners, ticks them each frame and assigns the two trucks to
 * lanes. truckPoints holds each truck's lane index, and both lane setters update it before giving
 * the truck its point. The lane-change methods choose their next step from those indices, not from
 * where the trucks are. Starting from lanes 0 and 1, their steps keep yellow one or two lanes
 * above red.
 */
#include "world/mechanisms/TrucksMapMovingSystemController.h"

#include "engine/core/Random.h"
#include "engine/log/Debug.h"

namespace Brawnex::World {

void TrucksMapMovingSystemController::Construct(
    engine::Optional<Audio::AudioLibrary::Library> library) {
    // Without a library the pointer stays null, and PlayClashSound then does nothing.
    if (const auto* l = library.Get().get()) environmentsSoundsLibrary = l->environmentsSoundsLibrary.shared();
}

std::vector<engine::Transform*> TrucksMapMovingSystemController::Transforms(const Pool& pool) {
    std::vector<engine::Transform*> out;
    // Unset entries are dropped here, so the spawners get no null elements. The pointers are
    // borrowed from the pool, not owned.
    for (const auto& t : pool)
        if (t) out.push_back(t.get());
    return out;
}

void TrucksMapMovingSystemController::Start() {
    rightEnvironmentsSpawner = std::make_unique<EnvironmentsSpawner>(
        rightEnvironmentsStartPosition.get(), rightEnvironmentsEndPosition.get(),
        Transforms(rightEnvironments), elementsMoveDuration, environmentsMinSpawnTime,
        environmentsMaxSpawnTime);
    leftEnvironmentsSpawner = std::make_unique<EnvironmentsSpawner>(
        leftEnvironmentsStartPosition.get(), leftEnvironmentsEndPosition.get(),
        Transforms(leftEnvironments), elementsMoveDuration, environmentsMinSpawnTime,
        environmentsMaxSpawnTime);
    groundSpawner = std::make_unique<GroundSpawner>(groundStartPosition.get(),
                                                    groundEndPosition.get(), Transforms(ground),
                                                    elementsMoveDuration);
    SetupTrucks();
}

void TrucksMapMovingSystemController::Update() {
    if (leftEnvironmentsSpawner) leftEnvironmentsSpawner->OnUpdate();
    if (rightEnvironmentsSpawner) rightEnvironmentsSpawner->OnUpdate();
    if (groundSpawner) groundSpawner->OnUpdate();
}

void TrucksMapMovingSystemController::OnDestroy() {
    tween.Kill();
    if (groundSpawner) groundSpawner->DeInitialize();
    if (leftRocksSpawner) leftRocksSpawner->DeInitialize();
    if (rightRocksSpawner) rightRocksSpawner->DeInitialize();
    if (leftEnvironmentsSpawner) leftEnvironmentsSpawner->DeInitialize();
    if (rightEnvironmentsSpawner) rightEnvironmentsSpawner->DeInitialize();
}

void TrucksMapMovingSystemController::SetupTrucks() {
    truckPoints.clear();
    // SetTruckLine indexes trucksMovePoints without a bounds check, so lanes 0 and 1 must exist
    // before it is called.
    if (trucksMovePoints.size() < 2) {
        engine::Debug::LogError("TrucksMapMovingSystemController: the road needs at least two lanes");
        return;
    }
    if (TruckController* red = truckRed.get()) SetTruckLine(*red, 0);
    if (TruckController* yellow = truckYellow.get()) SetTruckLine(*yellow, 1);
}

void TrucksMapMovingSystemController::SetTruckLine(TruckController& truck, int lane) {
    RecordLane(truck, lane);
    truck.SetMovePoint(trucksMovePoints[static_cast<std::size_t>(lane)].get());
    truck.SetWheelsRotationSpeed(wheelsRotationSpeed);
    truck.SetBridgeStatus(true);
}

void TrucksMapMovingSystemController::RecordLane(TruckController& truck, int lane) {
    // An existing entry is changed in place, which keeps one entry per truck; TruckLane relies on
    // that, as it returns the first match.
    for (auto& [t, l] : truckPoints)
        if (t.get() == &truck) {
            l = lane;
            return;
        }
    truckPoints.emplace_back(&truck, lane);
}

int TrucksMapMovingSystemController::TruckLane(const TruckController& truck) const {
    for (const auto& [t, l] : truckPoints)
        if (t.get() == &truck) return l;
    return -1;
}

// ---- the lane-change routine ---------------------------------------------------------

void TrucksMapMovingSystemController::ChangeTrucksPositions() {
    const TruckController* red = truckRed.get();
    const TruckController* yellow = truckYellow.get();
    if (!red || !yellow) return;
    // Red on 0 and yellow on 1 give a gap of 1, so the roll below decides. Red on 0 and yellow on
    // 2 give 2, and the trucks are first brought back side by side.
    const int gap = TruckLane(*yellow) - TruckLane(*red);
    if (gap != 1 && gap != -1) {
        SetRandomTrucksPositionsAhead();
        return;
    }
    // With a chance of 30, a roll of 30 or less moves both trucks and a roll of 31 moves just one.
    const int roll = engine::Random::Range(0, 100);
    if (chanceOneTimePositionChange >= static_cast<float>(roll))
        TrucksOneTimeChangePositions();
    else
        OneOfTrucksChangePositions();
}

void TrucksMapMovingSystemController::TrucksOneTimeChangePositions() {
    TruckController* red = truckRed.get();
    TruckController* yellow = truckYellow.get();
    if (!red || !yellow) return;
    // Both trucks shift one lane the same way and stay neighbours: lanes 0 and 1 become 1 and 2,
    // while red on 1 and yellow on 2 become 0 and 1.
    if (TruckLane(*red) == 0) {
        SetTruckNewLine(*red, 1);
        SetTruckNewLine(*yellow, 2);
    } else {
        // Yellow's lane is read before it changes, because red's target is counted from the old
        // value. Reading it again after yellow's move would put red one lane too low.
        const int yellowLane = TruckLane(*yellow);
        SetTruckNewLine(*yellow, yellowLane - 1);
        SetTruckNewLine(*red, yellowLane - 2);
    }
    red->SetBridgeStatus(true);
    yellow->SetBridgeStatus(true);
}

void TrucksMapMovingSystemController::OneOfTrucksChangePositions() {
    TruckController* red = truckRed.get();
    TruckController* yellow = truckYellow.get();
    if (!red || !yellow) return;
    // The trucks move apart: red on 1 and yellow on 2 become 0 and 2, and red on 0 and yellow on 1
    // become 0 and 2 as well. The gap of 2 sends the next ChangeTrucksPositions to the random
    // placement.
    if (TruckLane(*red) != 0)
        SetTruckNewLine(*red, TruckLane(*red) - 1);
    else
        SetTruckNewLine(*yellow, TruckLane(*yellow) + 1);
    red->SetBridgeStatus(false);
    yellow->SetBridgeStatus(false);
}

void TrucksMapMovingSystemController::SetRandomTrucksPositionsAhead() {
    TruckController* red = truckRed.get();
    TruckController* yellow = truckYellow.get();
    if (!red || !yellow) return;
    // Yellow takes the lane after red's, so the last lane must not be drawn for red. With three
    // lanes the bounds are 0 and 2, and a draw of 1 puts red on 1 and yellow on 2.
    const int lane = engine::Random::Range(0, static_cast<int>(trucksMovePoints.size()) - 1);
    SetTruckNewLine(*red, lane);
    SetTruckNewLine(*yellow, lane + 1);
    red->SetBridgeStatus(true);
    yellow->SetBridgeStatus(true);
    // One second is also the default length of a truck's lane move, so with that setting the clash
    // sounds as the trucks arrive.
    engine::Tween::DelayedCall(1.0f, [this] { PlayClashSound(); }).SetLink(this);
}

void TrucksMapMovingSystemController::PlayClashSound() {
    engine::AudioSource* source = audioSource.get();
    if (!source || !environmentsSoundsLibrary || !environmentsSoundsLibrary->trucksClashSound)
        return;
    source->SetClip(environmentsSoundsLibrary->trucksClashSound);
    // The clash plays once; looping is switched off explicitly because the source may be set to
    // loop in the scene.
    source->SetLoop(false);
    source->Play();
}

void TrucksMapMovingSystemController::SetTruckNewLine(TruckController& truck, int lane) {
    // A lane outside the road (the routine needs three lanes) is a settings error.
    if (lane < 0 || lane >= static_cast<int>(trucksMovePoints.size())) {
        engine::Debug::LogError("TrucksMapMovingSystemController: the road has no lane " +
                                std::to_string(lane));
        // The truck keeps its recorded lane and its point, so the two still agree after a refused
        // change.
        return;
    }
    // Asking for the lane a truck already holds changes nothing: the same index is written, and
    // SetMovePoint ignores an unchanged point.
    RecordLane(truck, lane);
    truck.SetMovePoint(trucksMovePoints[static_cast<std::size_t>(lane)].get());
}

}  // namespace Brawnex::World
