#pragma once
// TrucksMapMovingSystemController: the trucks road. The trucks stay put and
// the world slides past: the scenery on both sides and the ground strip are
// pools of scene objects run by spawners at one speed (elementsMoveDuration
// seconds from start to end point). At start the red truck takes lane 0 and
// the yellow one lane 1. The lane-change routine (ChangeTrucksPositions) is
// here, but nothing schedules it; it needs at least three lanes. The rock
// road's pools are kept for data and never run. Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Optional.h"
#include "engine/tween/Tween.h"
#include "world/contracts/audio/AudioLibrary.h"
#include "world/mechanisms/EnvironmentsSpawner.h"
#include "world/mechanisms/GroundSpawner.h"
#include "world/mechanisms/RocksSpawner.h"
#include "world/mechanisms/TruckController.h"

namespace Brawnex::World {

class TrucksMapMovingSystemController final : public engine::MonoBehaviour {
public:
    using Pool = std::vector<engine::Ref<engine::Transform>>;

    /// Inject method: the arena sounds (optional).
    void Construct(engine::Optional<Audio::AudioLibrary::Library> library);

    /// Makes the scenery and ground spawners, then sets the trucks on lanes 0 and 1.
    void Start() override;
    /// Left scenery, right scenery, ground.
    void Update() override;
    /// Switches every pooled element off.
    void OnDestroy() override;

    // ---- the lane-change routine (not scheduled) ------------------------------------
    void ChangeTrucksPositions();
    void TrucksOneTimeChangePositions();
    void OneOfTrucksChangePositions();
    void SetRandomTrucksPositionsAhead();
    void SetTruckNewLine(TruckController& truck, int lane);
    /// The routine's timer step; does nothing.
    void GenerateChangeTrucksPositionsTime() {}

    /// The truck's lane, -1 when it has none.
    int TruckLane(const TruckController& truck) const;
    EnvironmentsSpawner* LeftEnvironmentsSpawner() const { return leftEnvironmentsSpawner.get(); }
    EnvironmentsSpawner* RightEnvironmentsSpawner() const {
        return rightEnvironmentsSpawner.get();
    }
    GroundSpawner* Ground() const { return groundSpawner.get(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("truckRed", truckRed);
        v("truckYellow", truckYellow);
        v("trucksMovePoints", trucksMovePoints);
        v("wheelsRotationSpeed", wheelsRotationSpeed);
        v("minTrucksChangePositionTime", minTrucksChangePositionTime);
        v("maxTrucksChangePositionTime", maxTrucksChangePositionTime);
        v("chanceOneTimePositionChange", chanceOneTimePositionChange);
        v("rightRocksStartPosition", rightRocksStartPosition);
        v("rightRocksEndPosition", rightRocksEndPosition);
        v("rightRocks", rightRocks);
        v("leftRocksStartPosition", leftRocksStartPosition);
        v("leftRocksEndPosition", leftRocksEndPosition);
        v("leftRocks", leftRocks);
        v("rightEnvironmentsStartPosition", rightEnvironmentsStartPosition);
        v("rightEnvironmentsEndPosition", rightEnvironmentsEndPosition);
        v("rightEnvironments", rightEnvironments);
        v("leftEnvironmentsStartPosition", leftEnvironmentsStartPosition);
        v("leftEnvironmentsEndPosition", leftEnvironmentsEndPosition);
        v("leftEnvironments", leftEnvironments);
        v("environmentsMinSpawnTime", environmentsMinSpawnTime);
        v("environmentsMaxSpawnTime", environmentsMaxSpawnTime);
        v("groundStartPosition", groundStartPosition);
        v("groundEndPosition", groundEndPosition);
        v("ground", ground);
        v("audioSource", audioSource);
        v("elementsMoveDuration", elementsMoveDuration);
    }

    engine::Ref<TruckController> truckRed;
    engine::Ref<TruckController> truckYellow;
    /// One point per lane.
    std::vector<engine::Ref<engine::Transform>> trucksMovePoints;
    /// Degrees a second, handed to both trucks.
    float wheelsRotationSpeed = 0.0f;
    /// Kept for data; nothing reads them.
    float minTrucksChangePositionTime = 0.0f;
    float maxTrucksChangePositionTime = 0.0f;
    /// Percent: the chance both trucks change lanes at once.
    float chanceOneTimePositionChange = 0.0f;
    engine::Ref<engine::Transform> rightRocksStartPosition, rightRocksEndPosition;
    Pool rightRocks;
    engine::Ref<engine::Transform> leftRocksStartPosition, leftRocksEndPosition;
    Pool leftRocks;
    engine::Ref<engine::Transform> rightEnvironmentsStartPosition, rightEnvironmentsEndPosition;
    Pool rightEnvironments;
    engine::Ref<engine::Transform> leftEnvironmentsStartPosition, leftEnvironmentsEndPosition;
    Pool leftEnvironments;
    /// Seconds between two pieces of scenery.
    float environmentsMinSpawnTime = 1.0f;
    float environmentsMaxSpawnTime = 2.0f;
    engine::Ref<engine::Transform> groundStartPosition, groundEndPosition;
    Pool ground;
    engine::Ref<engine::AudioSource> audioSource;
    /// Seconds an element takes from its start point to its end point.
    float elementsMoveDuration = 10.0f;

private:
    void SetupTrucks();
    void SetTruckLine(TruckController& truck, int lane);
    void RecordLane(TruckController& truck, int lane);
    void PlayClashSound();
    static std::vector<engine::Transform*> Transforms(const Pool& pool);

    engine::Tween tween;
    std::unique_ptr<RocksSpawner> leftRocksSpawner;
    std::unique_ptr<RocksSpawner> rightRocksSpawner;
    std::unique_ptr<EnvironmentsSpawner> leftEnvironmentsSpawner;
    std::unique_ptr<EnvironmentsSpawner> rightEnvironmentsSpawner;
    std::unique_ptr<GroundSpawner> groundSpawner;
    std::vector<std::pair<engine::Ref<TruckController>, int>> truckPoints;
    std::shared_ptr<Audio::EnvironmentsSoundsLibrary> environmentsSoundsLibrary;
};

}  // namespace Brawnex::World
