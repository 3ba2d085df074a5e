// The arenas as shipped: every arena the default battle pass reaches in its
// first three leagues (and the tutorial room, and the later arenas built
// already) has a scene that loads cleanly with its baked navigation mesh,
// enough spread-out spawn points on the mesh,
// weapon points every fighter can walk to, and kill zones that a body thrown
// over an edge or into a pit falls into, each a kill trap that the arena's
// traps manager offers the computer fighters with aiming points they can
// walk to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/di/ContextSceneLoader.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/SceneManager.h"
#include "fighters/FighterTypes.h"
#include "fighters/spawn/CharacterSpawnPoint.h"
#include "services/league/BattlePassSeasonsManager.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueReward.h"
#include "services/league/LeagueTypes.h"
#include "services/locations/LocationsDataInstaller.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "tests/support/world/ArenaGameFixture.h"
#include "world/items/ItemSpawner.h"
#include "world/mechanisms/DoorPitControl.h"
#include "world/mechanisms/ElevatorDoors.h"
#include "world/traps/KillTrap.h"
#include "world/traps/TrapsManager.h"
#include "world/traps/TrapsManagerInstaller.h"

namespace Brawnex::Locations::test {
namespace {

using engine::Vector3;

/// Remembers the kill zones its body entered.
class ThrownBody : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag("KillZone")) zones.insert(other.gameObject()->name());
    }
    std::set<std::string> zones;
};

class ArenaScenesTest : public ArenaGameFixture {
protected:
    ArenaScenesTest() {
        engine::RegisterComponent<ThrownBody, engine::MonoBehaviour>("Tests.Arenas.ThrownBody");
        Compose(0);
    }

    /// The arenas the active season grants below the fourth league, and the tutorial room.
    std::vector<LocationTypes> ShippedArenas() {
        auto leagues =
            engine::Assets::Load<League::LeagueProgressInstaller>("LeagueProgressInstaller");
        auto seasons =
            engine::Assets::Load<League::BattlePassSeasonsManager>("BattlePassSeasonsManager");
        EXPECT_TRUE(leagues && seasons);
        if (!leagues || !seasons) return {};
        const int fourthLeague =
            leagues->leagueProgress.leagueDatas.at(3).value.leagueScoreMaxValue;
        std::vector<LocationTypes> arenas{LocationTypes::TutorialRoom};
        for (const auto& stage : seasons->battlePassSeasons.ActiveBattlePass()->Stages()) {
            auto* reward = dynamic_cast<const League::LeagueReward*>(stage.get());
            if (!reward || reward->NeededScore() >= fourthLeague) continue;
            for (LocationTypes arena : reward->RewardLocations()) arenas.push_back(arena);
        }
        // The later leagues' arenas that are built already.
        for (LocationTypes arena : {LocationTypes::SpaceStation, LocationTypes::Trucks,
                                    LocationTypes::Metropolitan, LocationTypes::HockeyCourt})
            if (std::find(arenas.begin(), arenas.end(), arena) == arenas.end())
                arenas.push_back(arena);
        return arenas;
    }

    static std::vector<engine::GameObject*> Children(const engine::Scene& scene,
                                                     const std::string& parent) {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* root : scene.GetRootGameObjects())
            if (root->name() == parent)
                for (int i = 0; i < root->transform()->childCount(); ++i)
                    out.push_back(root->transform()->GetChild(i)->gameObject());
        return out;
    }

    static bool Walkable(const Vector3& from, const Vector3& to) {
        engine::NavMeshHit a, b;
        if (!engine::NavMesh::SamplePosition(from, a, 1.0f, engine::NavMesh::AllAreas) ||
            !engine::NavMesh::SamplePosition(to, b, 1.0f, engine::NavMesh::AllAreas))
            return false;
        engine::NavMeshPath path;
        return engine::NavMesh::CalculatePath(a.position, b.position, engine::NavMesh::AllAreas,
                                              path) &&
               path.status() == engine::NavMeshPathStatus::PathComplete;
    }

    /// Throws a body at the kill zone from 4 m before it, as a fighter
    /// throws a carried opponent, and tells which kill zones it fell into.
    std::set<std::string> ThrowInto(engine::GameObject& zone) {
        const Vector3 c = zone.transform()->position();
        const Vector3 half = zone.GetComponent<engine::BoxCollider>()->bounds().extents;
        // The point of the zone nearest the middle of the arena, 1 m inside.
        Vector3 edge(std::clamp(0.0f, c.x - half.x, c.x + half.x), 0,
                     std::clamp(0.0f, c.z - half.z, c.z + half.z));
        Vector3 inward = Vector3(c.x - edge.x, 0, c.z - edge.z).normalized();
        if (inward.sqrMagnitude() == 0) inward = Vector3(0, 0, 1);  // a pit in the middle
        const Vector3 aim = edge + inward * 1.0f;
        const Vector3 start = aim - inward * 4.0f + Vector3(0, 1, 0);

        engine::GameObject* body = engine::GameObject::Create("Thrown");
        body->transform()->SetPosition(start);
        body->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
        auto* rigidbody = body->AddComponent<engine::Rigidbody>();
        rigidbody->SetMass(10);
        auto* thrown = body->AddComponent<ThrownBody>();
        // Lands 1.5 m below the start 4 m on, having risen first.
        const float rise = 3.0f, g = 9.81f;
        const float t = (rise + std::sqrt(rise * rise + 2 * g * 1.5f)) / g;
        rigidbody->SetVelocity(inward * (4.0f / t) + Vector3(0, rise, 0));
        RunFrames(150);
        std::set<std::string> zones = thrown->zones;
        engine::Object::Destroy(body);
        RunFrames(1);
        return zones;
    }

    /// Where the hips of a fighter slipping off the floor's edge towards an
    /// edge zone hang (10 cm past the last floor, 35 cm below its top); none
    /// for a zone under the middle of the arena (a pit) or with no floor.
    static std::optional<Vector3> LedgeBelowRim(const engine::BoxCollider& zone) {
        const engine::Bounds b = zone.bounds();
        const Vector3 rim(std::clamp(0.0f, b.min().x, b.max().x), 0,
                          std::clamp(0.0f, b.min().z, b.max().z));
        const Vector3 outward = Vector3(b.center.x - rim.x, 0, b.center.z - rim.z).normalized();
        if (outward.sqrMagnitude() == 0) return std::nullopt;
        const int ground = 1 << engine::LayerMask::NameToLayer("Ground");
        for (float step = 0; step < 3.0f; step += 0.02f) {
            const Vector3 at = rim - outward * step;
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(at + Vector3(0, 2, 0), Vector3::down(), hit, 3.0f,
                                         ground) &&
                hit.point().y > -0.1f)
                return at + outward * 0.1f + Vector3(0, -0.35f, 0);
        }
        return std::nullopt;
    }
};

/// The computer fighters' longest release reach of their aiming point (their
/// far trap point distance).
constexpr float kLongestReleaseReach = 3.5f;
/// Their nearest release reach, measured from a carrier's hips this high over
/// the floor, and how far back from a pit's rim a carrier stays on its feet.
constexpr float kNearestReleaseReach = 1.5f;
constexpr float kHipHeight = 0.9f;
constexpr float kRimStandoff = 0.3f;

TEST_F(ArenaScenesTest, EveryArenaOfTheFirstLeaguesPlays) {
    LocationsDataInstaller::LocationsData& arenas =
        *container_->Resolve<LocationsDataInstaller::LocationsData>();
    const std::vector<LocationTypes> shipped = ShippedArenas();
    ASSERT_GE(shipped.size(), 3u);  // the tutorial room and two leagues' arenas at least
    const int trapLayer = engine::LayerMask::NameToLayer("Trap");

    for (LocationTypes type : shipped) {
        const std::string arena(engine::EnumName(type));
        SCOPED_TRACE(arena);
        std::string sceneName;
        ASSERT_TRUE(arenas.TryGetSceneBySceneType(type, sceneName));
        log().Clear();
        Begin(type);  // the battle names the arena: it loads whatever the cups
        RunFrames(5);
        EXPECT_EQ(Locations().LastLocationType(), type);
        engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
        ASSERT_TRUE(scene.isLoaded());
        // No load error, and the stored navigation mesh is the current one.
        EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{});
        EXPECT_EQ(log().Texts(engine::LogLevel::Warning), std::vector<std::string>{});

        const auto spawns = InScene<Characters::CharacterSpawnPoint>(scene);
        EXPECT_GE(static_cast<int>(spawns.size()), arenas.ScenesDictionary()[type].playersCount);
        for (size_t i = 0; i < spawns.size(); ++i) {
            ASSERT_NE(spawns[i]->SpawnPoint(), nullptr);
            const Vector3 p = spawns[i]->SpawnPoint()->position();
            // A fighter's hip joint is made in the pose it spawns in and takes
            // its facing yaws against it: a turned point would turn every
            // facing of that fighter for the whole battle. The yaw is the
            // component's, which the spawn turns the joint to.
            EXPECT_LT(engine::Quaternion::Angle(spawns[i]->SpawnPoint()->rotation(),
                                                engine::Quaternion::identity()),
                      0.01f)
                << spawns[i]->name();
            engine::NavMeshHit hit;
            EXPECT_TRUE(engine::NavMesh::SamplePosition(p, hit, 0.3f, engine::NavMesh::AllAreas))
                << spawns[i]->name();
            for (size_t j = 0; j < i; ++j)
                EXPECT_GE(Vector3::Distance(p, spawns[j]->SpawnPoint()->position()), 3.0f)
                    << spawns[i]->name() << " and " << spawns[j]->name();
        }

        // Weapon points every fighter can walk to, a weapon waiting at each.
        const auto spawners = InScene<Items::ItemSpawner>(scene);
        ASSERT_EQ(spawners.size(), type == LocationTypes::TutorialRoom ? 0u : 1u);
        for (Items::ItemSpawner* spawner : spawners) {
            EXPECT_GE(spawner->weaponSpawnPoints.size(), 3u);
            EXPECT_EQ(WeaponHolder().Container(), spawner);
            std::set<engine::Transform*> taken;
            for (const auto& weapon : spawner->Weapons()) {
                ASSERT_NE(weapon, nullptr);
                taken.insert(weapon->WeaponTransform()->parent());
            }
            EXPECT_EQ(taken.size(), spawner->weaponSpawnPoints.size());
            for (const auto& point : spawner->weaponSpawnPoints) {
                ASSERT_NE(point, nullptr);
                EXPECT_EQ(taken.count(point.get()), 1u) << point->gameObject()->name();
                for (auto* spawn : spawns)
                    EXPECT_TRUE(Walkable(spawn->SpawnPoint()->position(), point->position()))
                        << spawn->name() << " to " << point->gameObject()->name();
            }
        }

        // One traps manager, bound for the arena and offering its kill traps.
        const auto managers = InScene<Traps::TrapsManager>(scene);
        ASSERT_EQ(managers.size(), 1u);
        const auto contexts = InScene<engine::SceneContext>(scene);
        ASSERT_EQ(contexts.size(), 1u);
        EXPECT_EQ(contexts[0]->Container()->Resolve<Traps::ITrapsManager>().get(), managers[0]);
        const auto installers = InScene<Traps::TrapsManagerInstaller>(scene);
        ASSERT_EQ(installers.size(), 1u);
        engine::DiContainer fighterContainer;  // as the fighter factory installs it
        installers[0]->InstallBindingsIntoContainer(fighterContainer);
        EXPECT_EQ(fighterContainer.Resolve<Traps::ITrapsManager>().get(), managers[0]);
        std::vector<Traps::Trap*> offered;
        for (const auto& trap : managers[0]->AllKillTraps()) offered.push_back(trap.get());

        // A fire pit is thrown into with its doors open.
        for (World::DoorPitControl* pit : InScene<World::DoorPitControl>(scene))
            pit->OnInteractWithDoor();
        // So is an elevator shaft, as by a carrier standing on its button.
        for (World::ElevatorDoors* doors : InScene<World::ElevatorDoors>(scene)) doors->OnPressed();
        RunFrames(60);

        const auto zones = Children(scene, "KillZones");
        ASSERT_FALSE(zones.empty());
        EXPECT_EQ(managers[0]->allTraps.size(), zones.size());
        for (engine::GameObject* zone : zones) {
            SCOPED_TRACE(zone->name());
            EXPECT_TRUE(zone->CompareTag("KillZone"));
            EXPECT_EQ(zone->layer(), trapLayer);
            auto* trigger = zone->GetComponent<engine::BoxCollider>();
            ASSERT_NE(trigger, nullptr);
            EXPECT_TRUE(trigger->isTrigger());
            auto* trap = zone->GetComponent<Traps::KillTrap>();
            ASSERT_NE(trap, nullptr);
            if (zone->name() == "KillZone_Fall") {  // under everything
                EXPECT_TRUE(trap->ShouldSearchIgnoreThisTrap());
                continue;
            }
            EXPECT_EQ(ThrowInto(*zone).count(zone->name()), 1u);
            // No ledge between the floor and the zone to hang on for good.
            if (const auto ledge = LedgeBelowRim(*trigger)) {
                EXPECT_TRUE(trigger->bounds().Contains(*ledge))
                    << ledge->x << ", " << ledge->y << ", " << ledge->z;
            }
            EXPECT_EQ(std::count(offered.begin(), offered.end(), trap), 1) << "not offered";
            // The AI walks to the rim: the initiation point and the nearest
            // aiming points are on the floor, reachable from every fighter place.
            EXPECT_NE(trap->InitiationPointTransform(), trap->transform());
            std::vector<engine::Ref<engine::Transform>> nearest;
            ASSERT_TRUE(
                trap->initiationPointsTransform.TryGetValue(TrapPointType::NearestPoint, nearest));
            for (TrapPointType type : {TrapPointType::MiddlePoint, TrapPointType::FarPoint})
                EXPECT_TRUE(trap->initiationPointsTransform.ContainsKey(type));
            for (const auto& point : nearest)
                for (auto* spawn : spawns)
                    EXPECT_TRUE(Walkable(spawn->SpawnPoint()->position(), point->position()))
                        << spawn->name() << " to " << point->gameObject()->name();
            // A carrier walks to the initiation point and lets go once within
            // its release reach of its aiming point: every aiming point lies
            // within the longest reach of it. An initiation point on the floor
            // leaves room to swing the victim there without stepping over.
            const Vector3 initiation = trap->InitiationPointTransform()->position();
            const engine::Bounds area = trigger->bounds();
            const float apart = std::hypot(
                std::max({area.min().x - initiation.x, 0.0f, initiation.x - area.max().x}),
                std::max({area.min().z - initiation.z, 0.0f, initiation.z - area.max().z}));
            for (TrapPointType type : {TrapPointType::NearestPoint, TrapPointType::MiddlePoint,
                                       TrapPointType::FarPoint}) {
                std::vector<engine::Ref<engine::Transform>> points;
                trap->initiationPointsTransform.TryGetValue(type, points);
                for (const auto& point : points) {
                    const Vector3 p = point->position();
                    EXPECT_LE(Vector3::Distance(p, initiation), kLongestReleaseReach)
                        << point->gameObject()->name();
                    // Over a pit the initiation point leads a carrier on into
                    // the hole until it is within its release reach: a point
                    // past the rim lies within the nearest reach of a carrier
                    // standing back on the floor, or the carrier walks in.
                    const float pastRim = std::min({p.x - area.min().x, area.max().x - p.x,
                                                    p.z - area.min().z, area.max().z - p.z});
                    if (apart == 0 && pastRim > 0) {
                        EXPECT_LE(std::hypot(pastRim + kRimStandoff, kHipHeight),
                                  kNearestReleaseReach)
                            << point->gameObject()->name();
                    }
                }
            }
            if (apart > 0) {
                EXPECT_GE(apart, 1.0f) << "the initiation point is at the zone's edge";
            }
        }

        Locations().UnloadScene();
        RunFrames(2);
        EXPECT_FALSE(scene.isLoaded());
    }
}

// A carried fighter's limbs have no colliders and hang into the floor; when
// they are switched back on they must come out on top of it, not underneath,
// where the joints would hold them for good: in the floor under every spawn
// point, and at the foot of every wall and parapet, past the floor's edge.
TEST_F(ArenaScenesTest, ALimbSwitchedOnInsideTheFloorComesOutOnTop) {
    LocationsDataInstaller::LocationsData& arenas =
        *container_->Resolve<LocationsDataInstaller::LocationsData>();
    for (LocationTypes type : ShippedArenas()) {
        const std::string arena(engine::EnumName(type));
        SCOPED_TRACE(arena);
        std::string sceneName;
        ASSERT_TRUE(arenas.TryGetSceneBySceneType(type, sceneName));
        Begin(type);
        RunFrames(5);
        engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
        ASSERT_TRUE(scene.isLoaded());

        std::vector<std::pair<std::string, Vector3>> places;
        for (auto* spawn : InScene<Characters::CharacterSpawnPoint>(scene))
            places.emplace_back(spawn->name(),
                                spawn->SpawnPoint()->position() + Vector3(0, -0.4f, 0));
        for (engine::GameObject* solid : Children(scene, "Environment")) {
            const std::string& name = solid->name();
            if (name.rfind("Wall", 0) != 0 && name.rfind("Parapet", 0) != 0) continue;
            const engine::Bounds b = solid->GetComponent<engine::BoxCollider>()->bounds();
            // 0.1 m behind the face towards the middle, 0.3 m below the floor's
            // top, a quarter of the way along from the wall's middle.
            const bool alongZ = b.size().z > b.size().x;
            const float face = alongZ ? (b.center.x > 0 ? b.min().x : b.max().x)
                                      : (b.center.z > 0 ? b.min().z : b.max().z);
            const float behind = face + ((alongZ ? b.center.x : b.center.z) > 0 ? 0.1f : -0.1f);
            const float along = (alongZ ? b.extents.z : b.extents.x) * 0.5f;
            for (float side : {-1.0f, 1.0f}) {
                const Vector3 p = alongZ ? Vector3(behind, -0.3f, b.center.z + side * along)
                                         : Vector3(b.center.x + side * along, -0.3f, behind);
                places.emplace_back(name, p);
            }
        }
        // A fighter hanging on a parapet's far side, its hips 0.4 m up, is
        // in the drop beyond it.
        const auto zones = Children(scene, "KillZones");
        for (engine::GameObject* solid : Children(scene, "Environment")) {
            if (solid->name().rfind("Parapet", 0) != 0) continue;
            const engine::Bounds b = solid->GetComponent<engine::BoxCollider>()->bounds();
            const bool alongZ = b.size().z > b.size().x;
            const Vector3 beyond =
                alongZ ? Vector3(b.center.x > 0 ? b.max().x + 0.15f : b.min().x - 0.15f, 0.4f,
                                 b.center.z)
                       : Vector3(b.center.x, 0.4f,
                                 b.center.z > 0 ? b.max().z + 0.15f : b.min().z - 0.15f);
            EXPECT_TRUE(std::any_of(zones.begin(), zones.end(), [&](engine::GameObject* zone) {
                return zone->GetComponent<engine::BoxCollider>()->bounds().Contains(beyond);
            })) << solid->name();
        }
        ASSERT_GE(places.size(), 6u);
        std::vector<engine::Rigidbody*> limbs;
        for (const auto& [name, p] : places) {
            engine::GameObject* limb = engine::GameObject::Create("Limb");
            limb->transform()->SetPosition(p);
            limb->AddComponent<engine::SphereCollider>()->SetRadius(0.07f);
            auto* body = limb->AddComponent<engine::Rigidbody>();
            body->SetMass(2.5f);
            limbs.push_back(body);
        }
        Seconds(3);
        for (size_t i = 0; i < limbs.size(); ++i) {
            const Vector3 p = limbs[i]->transform()->position();
            EXPECT_GT(p.y, 0.0f) << places[i].first << " at " << places[i].second.x << ", "
                                 << places[i].second.z << ": ended at y " << p.y;
            engine::Object::Destroy(limbs[i]->gameObject());
        }
        Locations().UnloadScene();
        RunFrames(2);
    }
}

}  // namespace
}  // namespace Brawnex::Locations::test
