// Navigation queries on the test arena (tests/data/scenes/NavTestArena.json,
// baked when it loads: a 30 x 30 m floor with a wall, a pillar, a boulder, a
// ramp to a platform and an unreachable island; agent radius 0.4).
//
//   BM_Bake                  bakes the arena's mesh from its colliders
//   BM_SamplePosition        NavMesh::SamplePosition within 10 m
//   BM_CalculatePath         NavMesh::CalculatePath between spread points,
//                            some around the wall, some up the ramp, some
//                            partial (to the island)
//   BM_BrainNavigation       what a brain's GetNavMeshPath does: sample the
//                            target within 10 m, then the path to it
//   BM_BareDetour            the same paths straight on Detour on the same
//                            tile (nearest polygons, findPath,
//                            findStraightPath): the baseline
//   BM_PathsFromThreads/T    NavMeshData::CalculatePath from T threads at
//                            once on one mesh (the pooled query objects)
// items_per_second is queries per second; BM_CalculatePath also reports
// ratio_to_detour, its time per query over the baseline's in the same run.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/RegisterNavigationComponents.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct Trip {
    Vector3 from, to;
};

// One engine with the arena loaded, shared by every benchmark.
class ArenaFixture {
public:
    static ArenaFixture& Get() {
        static ArenaFixture fixture;
        return fixture;
    }

    NavMeshSurface* surface = nullptr;
    std::vector<Trip> trips;

private:
    ArenaFixture() {
        Debug::ClearSinks();
        DataPath::SetRoot(std::filesystem::path(BRAWLER_SOURCE_DIR) / "tests" / "data");
        RegisterNavigationComponents();
        SceneManager::LoadScene("NavTestArena");
        surface = GameObject::Find("Navigation")->GetComponent<NavMeshSurface>();
        // Start and end points spread over the floor, the ramp, the platform
        // and the island, placed on the mesh.
        Rng rng(7);
        std::vector<Vector3> points;
        while (points.size() < 64) {
            NavMeshHit hit;
            const Vector3 p(rng.Range(-14.0f, 14.0f), rng.Range(0.0f, 3.0f),
                            rng.Range(-14.0f, 14.0f));
            if (NavMesh::SamplePosition(p, hit, 3.0f, NavMesh::AllAreas))
                points.push_back(hit.position);
        }
        for (size_t i = 0; i < points.size(); ++i)
            trips.push_back({points[i], points[(i * 7 + 3) % points.size()]});
    }
    Engine engine_;
};

double g_detourNsPerPath = 0;

void BM_Bake(benchmark::State& state) {
    auto& arena = ArenaFixture::Get();
    const auto sources = arena.surface->CollectSources();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NavMeshBuilder::BuildNavMeshData(arena.surface->buildSettings(), sources));
    state.counters["polygons"] = arena.surface->navMeshData()->polygonCount();
}

void BM_SamplePosition(benchmark::State& state) {
    auto& arena = ArenaFixture::Get();
    size_t i = 0;
    NavMeshHit hit;
    for (auto _ : state) {
        const Trip& t = arena.trips[i++ % arena.trips.size()];
        benchmark::DoNotOptimize(
            NavMesh::SamplePosition(t.to + Vector3(0, 1.5f, 0), hit, 10.0f, NavMesh::AllAreas));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CalculatePath(benchmark::State& state) {
    auto& arena = ArenaFixture::Get();
    size_t i = 0;
    NavMeshPath path;
    size_t corners = 0;
    const auto begin = Clock::now();
    for (auto _ : state) {
        const Trip& t = arena.trips[i++ % arena.trips.size()];
        NavMesh::CalculatePath(t.from, t.to, NavMesh::AllAreas, path);
        corners += path.corners().size();
    }
    const double ns =
        std::chrono::duration<double, std::nano>(Clock::now() - begin).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetItemsProcessed(state.iterations());
    state.counters["corners"] =
        static_cast<double>(corners) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (g_detourNsPerPath > 0) state.counters["ratio_to_detour"] = ns / g_detourNsPerPath;
}

void BM_BrainNavigation(benchmark::State& state) {
    auto& arena = ArenaFixture::Get();
    size_t i = 0;
    NavMeshPath path;
    NavMeshHit hit;
    for (auto _ : state) {
        const Trip& t = arena.trips[i++ % arena.trips.size()];
        Vector3 target = t.to + Vector3(0, 1.0f, 0);
        if (NavMesh::SamplePosition(target, hit, 10.0f, NavMesh::AllAreas)) target = hit.position;
        NavMesh::CalculatePath(t.from + Vector3(0, 1.0f, 0), target, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
    }
    state.SetItemsProcessed(state.iterations());
}

// The baseline: Detour on the same tile, read back from the saved file.
void BM_BareDetour(benchmark::State& state) {
    auto& arena = ArenaFixture::Get();
    const auto file = std::filesystem::temp_directory_path() / "brawler-navbench.navmesh";
    arena.surface->navMeshData()->Save(file);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    constexpr size_t kFileHeader = 56;
    auto* tile = static_cast<unsigned char*>(dtAlloc(bytes.size() - kFileHeader, DT_ALLOC_PERM));
    std::copy(bytes.begin() + kFileHeader, bytes.end(), tile);
    dtNavMesh* mesh = dtAllocNavMesh();
    mesh->init(tile, static_cast<int>(bytes.size() - kFileHeader), DT_TILE_FREE_DATA);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh, 2048);
    dtQueryFilter filter;
    const float extents[3] = {0.8f, 1.8f, 0.8f};

    size_t i = 0;
    const auto begin = Clock::now();
    for (auto _ : state) {
        const Trip& t = arena.trips[i++ % arena.trips.size()];
        const float from[3] = {t.from.x, t.from.y, t.from.z}, to[3] = {t.to.x, t.to.y, t.to.z};
        dtPolyRef startRef = 0, endRef = 0;
        float start[3], end[3];
        query->findNearestPoly(from, extents, &filter, &startRef, start);
        query->findNearestPoly(to, extents, &filter, &endRef, end);
        dtPolyRef polys[512];
        int polyCount = 0;
        query->findPath(startRef, endRef, start, end, &filter, polys, &polyCount, 512);
        float corners[256 * 3];
        int cornerCount = 0;
        if (polyCount > 0)
            query->findStraightPath(start, end, polys, polyCount, corners, nullptr, nullptr,
                                    &cornerCount, 256);
        benchmark::DoNotOptimize(cornerCount);
    }
    g_detourNsPerPath =
        std::chrono::duration<double, std::nano>(Clock::now() - begin).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetItemsProcessed(state.iterations());
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

void BM_PathsFromThreads(benchmark::State& state) {
    auto& arena = ArenaFixture::Get();
    const std::shared_ptr<NavMeshData> mesh = arena.surface->navMeshData();
    size_t i = static_cast<size_t>(state.thread_index()) * 13;
    NavMeshPath path;
    for (auto _ : state) {
        const Trip& t = arena.trips[i++ % arena.trips.size()];
        mesh->CalculatePath(t.from, t.to, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SamplePosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDetour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculatePath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrainNavigation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathsFromThreads)
    ->Threads(1)
    ->Threads(4)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
