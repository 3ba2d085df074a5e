// The laser station: its beam's end wandering over the move points (each once
// a cycle, drawn at random but never the list's last), its steady speed and
// its freeze while the battle is paused, and the switch that takes the kill
// trap, the beam and the hum together.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "tests/support/fighters/NullBattleService.h"
#include "tests/world/traps/TrapsTestSupport.h"
#include "world/traps/LaserStationTrapControl.h"

namespace Brawnex::Traps::test {
namespace {

/// Pause and continue as two events (the null service shares one).
class PausingBattle : public Characters::test::NullBattleService {
public:
    engine::Event<Brawnex::BattlePauseReason>& OnBattlePause() override { return paused; }
    engine::Event<Brawnex::BattlePauseReason>& OnBattleContinue() override { return resumed; }
    engine::Event<Brawnex::BattlePauseReason> paused, resumed;
};

class LaserStationTest : public TrapsFixture {
protected:
    /// A station over `points` ((x, z) at height 1), the beam from (0, 3, 0).
    LaserStationTrapControl* MakeStation(const std::vector<Vector3>& points, float speed,
                                         bool activeOnStart = true) {
        engine::GameObject* beamObject = engine::GameObject::Create("Beam");
        beamObject->transform()->SetPosition({0, 3, 0});
        line = beamObject->AddComponent<engine::LineRenderer>();
        beam = beamObject->AddComponent<LaserBeamControl>();
        beam->laserBeam = line;
        beam->endPosition = engine::GameObject::Create("BeamEnd")->transform();
        beam->laserBeamEnd =
            engine::GameObject::Create("EndSparks")->AddComponent<engine::ParticleSystem>();
        trap = MakeTrap<LaserStationKillTrap>("LaserTrap", {0, 1, 0}, {1, 2, 1});
        engine::GameObject* object = engine::GameObject::Create("Station");
        hum = object->AddComponent<engine::AudioSource>();
        station = object->AddComponent<LaserStationTrapControl>();
        station->laserStationKillTrap = trap;
        station->activeLaser = beam;
        station->audioSource = hum;
        station->laserMoveSpeed = speed;
        station->isTrapActive = activeOnStart;
        for (size_t i = 0; i < points.size(); ++i) {
            engine::GameObject* p = engine::GameObject::Create(std::string(1, char('a' + i)));
            p->transform()->SetPosition(points[i]);
            station->laserMovePoints.emplace_back(p->transform());
        }
        auto sounds = engine::Assets::CreateInstance<Audio::EnvironmentsSoundsLibrary>();
        sounds->laserWorkSound = engine::AudioClip::Create("Hum", 800, 1, 8000);
        auto library = std::make_shared<Audio::AudioLibrary::Library>();
        library->environmentsSoundsLibrary = {"Environment", sounds};
        station->Construct(engine::Optional<Audio::AudioLibrary::Library>(library), battle);
        return station;
    }
    std::string Target() const {
        return station->NextPoint() ? station->NextPoint()->gameObject()->name() : "-";
    }
    std::string Names(const std::vector<engine::Ref<engine::Transform>>& points) const {
        std::string out;
        for (const auto& p : points) out += p->gameObject()->name();
        return out;
    }
    Vector3 End() const { return beam->endPosition->position(); }
    /// The move point the beam's end is on ('-' between points).
    char At() const {
        for (const auto& p : station->laserMovePoints)
            if ((p->position() - End()).sqrMagnitude() < 1e-8f) return p->gameObject()->name()[0];
        return '-';
    }
    bool Humming() const { return hum->isPlaying() && hum->loop(); }

    std::shared_ptr<PausingBattle> battle = std::make_shared<PausingBattle>();
    LaserBeamControl* beam = nullptr;
    engine::LineRenderer* line = nullptr;
    LaserStationKillTrap* trap = nullptr;
    engine::AudioSource* hum = nullptr;
    LaserStationTrapControl* station = nullptr;
};

TEST_F(LaserStationTest, ThreePointsAreEachVisitedOnceACycleNeverStartingAtTheLast) {
    // Over many seeds: the beam goes first to a or b, never c; any three
    // visits in a row are the three points, and when a cycle begins its
    // target is the only used point, the earlier two waiting in their order.
    std::set<char> firsts;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // 0.5 m apart at 100 m/s: the beam reaches its target every frame.
        MakeStation({{0, 1, 0}, {0.5f, 1, 0}, {0, 1, 0.5f}}, 100.0f);
        beam->SetLaserBeamEndPosition({0.2f, 1, 0.2f});
        std::string visits;
        for (int i = 0; i < 12; ++i) {
            RunFrames(1);
            visits += At();
            if (station->UsedPoints().size() == 1 && i > 0) {
                const std::string last2 = visits.substr(visits.size() - 2);
                EXPECT_EQ(Names(station->NotUsedPoints()), last2) << visits;
            }
        }
        firsts.insert(visits[0]);
        for (size_t i = 0; i + 3 <= visits.size(); ++i) {
            const std::string three = visits.substr(i, 3);
            EXPECT_EQ(std::set<char>(three.begin(), three.end()).size(), 3u) << visits;
        }
        station->gameObject()->SetActive(false);
    }
    EXPECT_EQ(firsts, (std::set<char>{'a', 'b'}));
}

TEST_F(LaserStationTest, TwoPointsAreShuttledBetweenFromTheFirstAndOnePointHoldsTheBeam) {
    MakeStation({{1, 1, 0}, {-1, 1, 0}}, 100.0f);
    beam->SetLaserBeamEndPosition({0, 1, 0});
    std::string visits;
    for (int i = 0; i < 6; ++i) {
        RunFrames(1);
        visits += At();
    }
    EXPECT_EQ(visits, "ababab");
    station->gameObject()->SetActive(false);

    MakeStation({{1, 1, 1}}, 100.0f);
    RunFrames(5);
    EXPECT_EQ(Target(), "a");
    EXPECT_EQ(End(), Vector3(1, 1, 1));
}

TEST_F(LaserStationTest, APauseFreezesTheBeamAndContinueResumesAtTheSameSpeedAndTarget) {
    MakeStation({{4, 1, 0}, {-4, 1, 0}}, 2.0f);
    RunFrames(1);
    beam->SetLaserBeamEndPosition({0, 1, 0});
    ASSERT_EQ(Target(), "a");
    Seconds(1.0f);
    EXPECT_NEAR(End().x, 2.0f, 1e-3f);
    battle->paused.Invoke(BattlePauseReason::None);
    Seconds(1.0f);
    EXPECT_NEAR(End().x, 2.0f, 1e-3f);
    battle->resumed.Invoke(BattlePauseReason::None);
    Seconds(0.5f);
    EXPECT_NEAR(End().x, 3.0f, 1e-3f);
    EXPECT_EQ(Target(), "a");
    // Switched off it stays put too.
    station->SetLaserWorkStatus(false);
    Seconds(0.5f);
    EXPECT_NEAR(End().x, 3.0f, 1e-3f);
}

TEST_F(LaserStationTest, TheSwitchTakesTheKillTrapTheBeamAndTheHumTogether) {
    MakeStation({{4, 1, 0}, {-4, 1, 0}}, 2.0f, /*activeOnStart=*/false);
    RunFrames(2);
    EXPECT_FALSE(Humming());  // off at start: silent
    EXPECT_FALSE(trap->IsEnable());
    EXPECT_FALSE(beam->IsActive());
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        station->SetLaserWorkStatus(on);
        RunFrames(1);
        EXPECT_EQ(Humming(), on);
        EXPECT_EQ(trap->IsEnable(), on);
        EXPECT_EQ(beam->IsActive(), on);
        EXPECT_EQ(line->enabled(), on);
    }
    ASSERT_NE(hum->clip(), nullptr);
    EXPECT_EQ(hum->clip()->name(), "Hum");
}

}  // namespace
}  // namespace Brawnex::Traps::test
