// Baking and the baked file: what is collected, bad settings, saving and
// loading, damaged files, and the surface's load-or-bake at scene start.

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/support/TestFloor.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// The file's own header; the tile follows (see NavMeshData.h).
constexpr size_t kFileHeaderSize = 56;

// 64-bit FNV-1a: each byte is mixed in by xor before the multiplication, and the product wraps
// modulo 2^64 by the rules of unsigned arithmetic. It has to give the same value as the checksum
// in the baked file, because the damaged-file test uses it to write a matching one. With n = 0 it
// returns the starting value.
uint64_t Fnv1a(const uint8_t* p, size_t n) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// Gives each test a scratch folder of its own, created before the test body and removed after it.
// Tests that only query a mesh can ignore the folder; those that save, damage or edit files work
// inside it.
class NavMeshBake : public NavigationFixture {
protected:
    // Process id plus test name keeps test processes running side by side out of each other's
    // folders.
    NavMeshBake() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("brawler-nav-" + std::to_string(::getpid()) + "-" + info->name());
        // Process ids are reused, so a folder left by an earlier run that ended early may still be
        // there and would mix old files into this test.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenes");
    }
    ~NavMeshBake() override {
        // The overload with an error code does not report failures by throwing. An exception
        // leaving a destructor would end the whole test program, which a leftover folder is not
        // worth.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    /// A data folder of its own holding a copy of the test arena.
    void UseOwnDataFolder() {
        // This overload throws if the destination exists, so call this at most once per test. The
        // target folder is already there from the constructor.
        fs::copy_file(TestDataDir() / "scenes" / "NavTestArena.json",
                      dir_ / "scenes" / "NavTestArena.json");
        // From here on scene and mesh paths resolve inside the scratch folder, so a test may save
        // and rewrite files without touching the shared test data. Call it before loading the
        // scene.
        DataPath::SetRoot(dir_);
    }
    static std::vector<uint8_t> ReadBytes(const fs::path& file) {
        // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty
        // vector, not an error.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
        // Truncation matters when the file already exists: a shorter copy must not keep the old
        // tail. An empty vector leaves a file of zero bytes.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // Absolute path of the scratch folder, set once in the constructor. It is also the data root
    // after UseOwnDataFolder.
    fs::path dir_;
};

TEST_F(NavMeshBake, CollectsOnlyStaticSolidCollidersOfActiveObjects) {
    ASSERT_NE(LoadArena(), nullptr);
    // Floor, wall, pillar, boulder, platform, ramp, island; not the crate (a
    // body) nor the hazard volume (a trigger).
    const auto sources = NavMeshBuilder::CollectSources(SceneManager::GetActiveScene(), ~0);
    // An assertion that stops the test, because the next line indexes into the list.
    ASSERT_EQ(sources.size(), 7u);
    // Sources are expected in the order listed above, so index 5 is the ramp, which arrives as a
    // mesh and not as a box.
    EXPECT_EQ(sources[5].shape, NavMeshBuildSourceShape::Mesh);
    GameObject::Find("Boulder")->SetActive(false);
    GameObject::Find("Wall")->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject::Find("Island")->SetLayer(5);
    // An inactive object and a disabled collider both drop out: 7 - 2 = 5. The island only changed
    // layer, and a mask of all ones still takes it.
    EXPECT_EQ(NavMeshBuilder::CollectSources(SceneManager::GetActiveScene(), ~0).size(), 5u);
    // Clearing bit 5 of the mask removes the island as well, which leaves 4.
    EXPECT_EQ(NavMeshBuilder::CollectSources(SceneManager::GetActiveScene(), ~(1 << 5)).size(), 4u);
    // Given an object instead of a scene, the collection is limited to that object, here a single
    // collider.
    EXPECT_EQ(NavMeshBuilder::CollectSources(*GameObject::Find("Platform"), ~0).size(), 1u);
}

TEST_F(NavMeshBake, BadSettingsOrNothingToWalkOnBakeNothing) {
    // A slab 1 m thick centred at y = -0.5, so its walkable top lies at y = 0.
    const NavMeshBuildSource floor{
        NavMeshBuildSourceShape::Box, {0, -0.5f, 0}, Quaternion::identity(), {10, 1, 10}, {}, {}};
    NavMeshBuildSettings settings;
    // The same floor bakes with default settings, which ties each refusal below to the one value
    // changed before it.
    EXPECT_NE(NavMeshBuilder::BuildNavMeshData(settings, {floor}), nullptr);
    settings.agentRadius = 0;
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(settings, {floor}, "Test"), nullptr);
    // Back to the defaults, so that the next bake has only one bad setting and its message is
    // certain.
    settings = {};
    settings.agentSlope = 90;
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(settings, {floor}, "Test"), nullptr);
    settings = {};
    // 10 m of floor at 0.001 m per voxel makes 10000 voxels a side, far over the limit of 2048 in
    // the message.
    settings.voxelSize = 0.001f;
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(settings, {floor}, "Test"), nullptr);
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData({}, {}, "Test"), nullptr);
    // A floor too small for the agent to stand on.
    NavMeshBuildSource stool = floor;
    stool.size = {0.6f, 1, 0.6f};
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData({}, {stool}, "Test"), nullptr);
    // The whole list is compared in order, so each failed bake must log exactly one error,
    // starting with the label passed to it, and the good bake must log none.
    EXPECT_EQ(
        log().Texts(LogLevel::Error),
        (std::vector<std::string>{
            "Test: the navigation mesh was not baked: agentRadius must be above 0",
            "Test: the navigation mesh was not baked: agentSlope must be in [0, 90)",
            "Test: the navigation mesh was not baked: the geometry spans 10000 x 10000 voxels "
            "(at most 2048 a side); raise voxelSize or bake less",
            "Test: the navigation mesh was not baked: there is no geometry to bake",
            "Test: the navigation mesh was not baked: nothing in the geometry is walkable for "
            "this agent"}));
}

TEST_F(NavMeshBake, GeometryFarOutOrHugelyScaledIsRefusedByName) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 scale;
    };
    // These are finite floats, but squaring 1e30 already overflows, as the largest float is about
    // 3.4e38. Hence the limit has to act before such values reach the bake. The case at 1e6 is
    // harmless as a number and is refused only for lying beyond 100000 m.
    const Case cases[] = {{"at 1e30", {1e30f, -0.5f, 0}, {1, 1, 1}},
                          {"at 1e38 up", {0, 1e38f, 0}, {1, 1, 1}},
                          {"at -3e38", {0, -0.5f, -3e38f}, {1, 1, 1}},
                          {"at 1e6", {1e6f, -0.5f, 1e6f}, {1, 1, 1}},
                          {"scaled 1e38", {0, -0.5f, 0}, {1e38f, 1, 1e38f}},
                          {"scaled 1e38 thin", {0, -0.5f, 0}, {1, 1e38f, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* floor = CreateFloor(10);
        floor->SetName("Far floor");
        floor->transform()->SetPosition(c.position);
        floor->transform()->SetLocalScale(c.scale);
        auto* surface = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
        // Two errors are expected: one names the collider that was left out, the other says that
        // nothing remained to bake. Leaving a collider out is not itself a failure, as the end of
        // this test shows.
        EXPECT_FALSE(surface->BuildNavMesh());
        EXPECT_EQ(surface->navMeshData(), nullptr);
        const std::vector<std::string> errors = log().Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 2u);
        // Only the start of the message is compared; whatever follows the limit is left open.
        EXPECT_TRUE(errors[0].starts_with("Navigation mesh: the collider of \"Far floor\" is left "
                                          "out: its geometry reaches beyond 100000 m"))
            << errors[0];
        EXPECT_EQ(errors[1], "NavMeshSurface on \"Navigation\": the navigation mesh was not "
                             "baked: there is no geometry to bake");
        // Log and objects are reset for the next case. A floor that stayed behind would be
        // collected again and add its own error, and the count of two would no longer hold.
        // Deletion is immediate because the next case begins at once.
        log().Clear();
        Object::DestroyImmediate(surface->gameObject());
        Object::DestroyImmediate(floor);
    }
    // Next to a good floor, the far one is left out and the good one bakes.
    GameObject* far = CreateFloor(10);
    far->SetName("Far floor");
    far->transform()->SetPosition({1e30f, 0, 0});
    CreateFloor(10);
    auto* surface = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
    // The bake succeeds although an error was logged, so the return value tells whether there is a
    // mesh, not whether every collider went into it.
    EXPECT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(log().Texts(LogLevel::Error).size(), 1u);
}

TEST_F(NavMeshBake, SourcesMadeInCodeFarOutAreRefusedBeforeTheBake) {
    // Sources built by hand skip the collection step, where colliders out of range are left out
    // one by one. The builder therefore checks the range itself and refuses the whole bake.
    NavMeshBuildSource floor{
        NavMeshBuildSourceShape::Box, {0, -0.5f, 0}, Quaternion::identity(), {10, 1, 10}, {}, {}};
    for (const Vector3& at : {Vector3(1e30f, 0, 0), Vector3(0, 0, -1e38f)}) {
        floor.position = at;
        EXPECT_EQ(NavMeshBuilder::BuildNavMeshData({}, {floor}, "Test"), nullptr);
    }
    floor.position = {0, -0.5f, 0};
    // Here the centre is fine and only the size is out of range, so checking positions alone would
    // not be enough.
    floor.size = {3e38f, 1, 3e38f};
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData({}, {floor}, "Test"), nullptr);
    const std::vector<std::string> errors = log().Texts(LogLevel::Error);
    // Three attempts, one error each: two positions and one size.
    ASSERT_EQ(errors.size(), 3u);
    for (const std::string& error : errors)
        EXPECT_TRUE(error.starts_with("Test: the navigation mesh was not baked: the geometry "
                                      "reaches beyond 100000 m"))
            << error;
}

TEST_F(NavMeshBake, ASavedMeshLoadsBackAndAnswersTheSame) {
    NavMeshSurface* surface = LoadArena();
    ASSERT_NE(surface, nullptr);
    const auto& baked = surface->navMeshData();
    ASSERT_NE(baked, nullptr);
    const fs::path file = dir_ / "arena.navmesh";
    ASSERT_TRUE(baked->Save(file));
    auto loaded = NavMeshData::Load(file);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->polygonCount(), baked->polygonCount());
    // The hash identifies what the mesh was baked from, so it has to survive the round trip along
    // with the polygons and settings.
    EXPECT_EQ(loaded->sourceHash(), baked->sourceHash());
    EXPECT_EQ(loaded->buildSettings().agentRadius, kAgentRadius);
    NavMeshPath a, b;
    // The same query goes to both objects directly instead of through the global NavMesh, so each
    // answer is known to come from its own mesh. Equal corners show that the loaded data works,
    // beyond having equal counts.
    ASSERT_TRUE(baked->CalculatePath({0, 0, -4}, {10, 2, 10}, NavMesh::AllAreas, a));
    ASSERT_TRUE(loaded->CalculatePath({0, 0, -4}, {10, 2, 10}, NavMesh::AllAreas, b));
    EXPECT_EQ(a.corners(), b.corners());
    // A finished save leaves no temporary neighbour behind.
    EXPECT_FALSE(fs::exists(dir_ / "arena.navmesh.tmp"));
}

TEST_F(NavMeshBake, DamagedFilesAreRefusedWithTheReason) {
    ASSERT_NE(LoadArena(), nullptr);
    const fs::path good = dir_ / "good.navmesh";
    ASSERT_TRUE(
        GameObject::Find("Navigation")->GetComponent<NavMeshSurface>()->navMeshData()->Save(good));
    const std::vector<uint8_t> bytes = ReadBytes(good);
    // Drops whatever loading the arena logged, so the list at the end holds only the errors of the
    // loads below.
    log().Clear();

    // Applies one change to a fresh copy of the good bytes, writes it under the given name and
    // expects the load to return null. Working on a copy keeps the cases independent, and the
    // separate file names make each message traceable to its case.
    auto damaged = [&](const char* name, auto change) {
        std::vector<uint8_t> copy = bytes;
        change(copy);
        const fs::path file = dir_ / name;
        WriteBytes(file, copy);
        EXPECT_EQ(NavMeshData::Load(file), nullptr) << name;
    };
    damaged("magic.navmesh", [](auto& b) { b[0] = 'X'; });
    // One byte is enough to turn the version from 1 into 9, as the expected message shows.
    damaged("version.navmesh", [](auto& b) { b[4] = 9; });
    // The header is intact here, so the missing 10 bytes have to be noticed from the file's
    // length.
    damaged("short.navmesh", [](auto& b) { b.resize(b.size() - 10); });
    // Flips a single bit in the middle of the file. The length stays right, so only the checksum
    // can tell.
    damaged("flipped.navmesh", [](auto& b) { b[b.size() / 2] ^= 0x40; });
    // With no bytes at all there is no magic to compare, and the file gets the same message as one
    // with a wrong magic.
    damaged("empty.navmesh", [](auto& b) { b.clear(); });
    // Damage behind a recomputed checksum is still caught, by the tile's
    // layout check: here the tile claims far more polygons than it holds.
    damaged("inconsistent.navmesh", [](auto& b) {
        const int32_t polyCount = 100000;
        // The count sits 24 bytes into the tile, at 56 + 24 = 80 from the start of the file.
        std::memcpy(b.data() + kFileHeaderSize + 24, &polyCount, 4);
        // The sum covers the tile only, not the header, and must be taken after the count is
        // changed. Otherwise the checksum would reject the file first and the layout check would
        // not be reached.
        const uint64_t sum = Fnv1a(b.data() + kFileHeaderSize, b.size() - kFileHeaderSize);
        // The checksum fills the last 8 bytes of the header: 48 + 8 = 56.
        std::memcpy(b.data() + 48, &sum, 8);
    });
    EXPECT_EQ(NavMeshData::Load(dir_ / "missing.navmesh"), nullptr);
    const std::string d = dir_.generic_string() + "/";
    // Messages appear in the order of the loads above, so a new case needs its line at the same
    // place in this list.
    EXPECT_EQ(
        log().Texts(LogLevel::Error),
        (std::vector<std::string>{
            "Navigation mesh " + d + "magic.navmesh is not usable: not a navigation mesh file",
            "Navigation mesh " + d +
                "version.navmesh is not usable: format version 9, expected 1; bake it again",
            "Navigation mesh " + d +
                "short.navmesh is not usable: the file is truncated or has extra bytes",
            "Navigation mesh " + d +
                "flipped.navmesh is not usable: the checksum does not match (the file is "
                "damaged)",
            "Navigation mesh " + d + "empty.navmesh is not usable: not a navigation mesh file",
            "Navigation mesh " + d +
                "inconsistent.navmesh: not a navigation mesh tile (the sections overrun "
                "the tile)",
            "Navigation mesh " + d + "missing.navmesh cannot be opened"}));
}

TEST_F(NavMeshBake, TheSurfaceLoadsItsFileAndRebakesAStaleOne) {
    // Has to come before the first load, since this test saves a mesh and later rewrites the scene
    // file.
    UseOwnDataFolder();
    NavMeshSurface* surface = LoadArena();
    ASSERT_NE(surface, nullptr);
    // The name follows the scene's own path, with the extension replaced.
    EXPECT_EQ(surface->navMeshDataFile(), "scenes/NavTestArena.navmesh");
    EXPECT_EQ(
        log().Texts(LogLevel::Warning),
        (std::vector<std::string>{"NavMeshSurface on \"Navigation\": no baked navigation mesh "
                                  "scenes/NavTestArena.navmesh; baking it at start-up"}));
    ASSERT_NE(surface->navMeshData(), nullptr);
    // The start-up bake gave the surface a mesh in memory; saving puts it at the data file path
    // under the data root, where the next load looks.
    ASSERT_TRUE(surface->SaveNavMeshData());
    ASSERT_TRUE(fs::exists(dir_ / "scenes" / "NavTestArena.navmesh"));

    // Loaded again: the file is used as it is.
    log().Clear();
    surface = LoadArena();
    ASSERT_NE(surface, nullptr);
    // Silence is the proof: baking at start-up would have logged the warning seen above.
    EXPECT_TRUE(log().Lines().empty());
    NavMeshPath path;
    // Asked through the global NavMesh, which shows that the loaded mesh is in use by the world
    // and not just held by the surface.
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, -4}, {1, 0, 4}, NavMesh::AllAreas, path));

    // The wall moved in the scene file: the file no longer matches.
    std::ifstream in(dir_ / "scenes" / "NavTestArena.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is opened for writing further down.
    in.close();
    const std::string from = R"("position": {"x": 0, "y": 1, "z": 0})";
    // The search depends on the exact spacing in the scene file. Without this stop, a failed
    // search would hand npos to replace, which throws.
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), R"("position": {"x": 2, "y": 1, "z": 0})");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the scene is loaded again.
    std::ofstream(dir_ / "scenes" / "NavTestArena.json") << text;
    surface = LoadArena();
    ASSERT_NE(surface, nullptr);
    // No clearing is needed before this load, as the log was just checked to be empty. A stale
    // file is a warning only: the surface bakes afresh and still ends up with a mesh.
    EXPECT_EQ(log().Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "NavMeshSurface on \"Navigation\": scenes/NavTestArena.navmesh was baked from "
                  "other geometry or settings; baking it at start-up"}));
    EXPECT_NE(surface->navMeshData(), nullptr);
}

TEST_F(NavMeshBake, ASurfaceMadeInCodeBakesWhenAsked) {
    engine::test::CreateFloor(10);
    auto* surface = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
    EXPECT_EQ(surface->navMeshData(), nullptr);  // nothing to load, nothing baked
    EXPECT_EQ(surface->navMeshDataFile(), "");
    NavMeshHit hit;
    // Without a mesh the query reports failure. The same call succeeds right after the bake, so
    // BuildNavMesh also makes its result available to global queries.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    // The surface has no file name, so saving returns false and logs one error.
    EXPECT_FALSE(surface->SaveNavMeshData());
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "NavMeshSurface on \"Navigation\": no file to save the navigation mesh to"}));
}

}  // namespace
}  // namespace engine::test
