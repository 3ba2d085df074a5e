/*
 * Packs a tile with its settings and source hash into the bytes of a mesh file, unpacks them, and
 * checks the inner layout of a tile. Writer and reader share fixed byte offsets, so both must
 * change together, along with kVersion. ReadNavMeshFile checks the wrapping around the tile;
 * CheckTileLayout looks inside it and is called by NavMeshData::FromTile before Detour gets the
 * data. Both return false with the reason in `problem`.
 */
#include "engine/navigation/detail/NavMeshFile.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <bit>
#include <cstring>

namespace engine::detail {

static_assert(std::endian::native == std::endian::little,
              "navigation mesh files are little-endian, as Detour's tile data is native");

namespace {

constexpr char kMagic[4] = {'B', 'N', 'A', 'V'};
constexpr uint32_t kVersion = 1;
// Magic at byte 0, version at 4, six floats from 8 to 31, source hash at 32, tile size at 40, four
// zero bytes at 44, checksum at 48, tile from 56.
constexpr size_t kHeaderSize = 56;

template <class T>
void Put(std::vector<uint8_t>& out, size_t at, T value) {
    // Copied bytewise, as a byte buffer promises no alignment for T. The caller must have made
    // room for `at` + sizeof(T) bytes.
    std::memcpy(out.data() + at, &value, sizeof(T));
}
template <class T>
T Get(std::span<const uint8_t> in, size_t at) {
    T value;
    std::memcpy(&value, in.data() + at, sizeof(T));
    return value;
}

}  // namespace

// Passing an earlier result as `hash` continues it over more bytes. Stored checksums depend on the
// order of xor and multiply.
uint64_t Fnv1a(std::span<const uint8_t> bytes, uint64_t hash) {
    for (uint8_t b : bytes) {
        hash ^= b;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::vector<uint8_t> WriteNavMeshFile(const NavMeshFileHeader& header,
                                      std::span<const uint8_t> tile) {
    std::vector<uint8_t> out(kHeaderSize + tile.size(), 0);
    std::memcpy(out.data(), kMagic, 4);
    Put(out, 4, kVersion);
    const NavMeshBuildSettings& s = header.settings;
    const float settings[6] = {s.agentRadius, s.agentHeight, s.agentClimb,
                               s.agentSlope,  s.voxelSize,   s.minRegionArea};
    for (int i = 0; i < 6; ++i) Put(out, 8 + 4 * i, settings[i]);
    Put(out, 32, header.sourceHash);
    Put(out, 40, static_cast<uint32_t>(tile.size()));
    Put(out, 48, Fnv1a(tile));
    if (!tile.empty()) std::memcpy(out.data() + kHeaderSize, tile.data(), tile.size());
    return out;
}

// `header` and `tile` are filled only after the checks have passed. The version is tested before
// any later field is read, since the offsets belong to that version.
bool ReadNavMeshFile(std::span<const uint8_t> bytes, NavMeshFileHeader& header,
                     std::vector<uint8_t>& tile, std::string& problem) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        problem = "not a navigation mesh file";
        return false;
    }
    if (const uint32_t version = Get<uint32_t>(bytes, 4); version != kVersion) {
        problem = "format version " + std::to_string(version) + ", expected " +
                  std::to_string(kVersion) + "; bake it again";
        return false;
    }
    const uint32_t size = Get<uint32_t>(bytes, 40);
    // The first check ensured at least kHeaderSize bytes, so the subtraction cannot wrap. A stored
    // size of 1000 needs a file of exactly 1056 bytes.
    if (bytes.size() - kHeaderSize != size) {
        problem = "the file is truncated or has extra bytes";
        return false;
    }
    const std::span<const uint8_t> body = bytes.subspan(kHeaderSize);
    if (Fnv1a(body) != Get<uint64_t>(bytes, 48)) {
        problem = "the checksum does not match (the file is damaged)";
        return false;
    }
    NavMeshBuildSettings& s = header.settings;
    float* fields[6] = {&s.agentRadius, &s.agentHeight, &s.agentClimb,
                        &s.agentSlope,  &s.voxelSize,   &s.minRegionArea};
    for (int i = 0; i < 6; ++i) *fields[i] = Get<float>(bytes, 8 + 4 * i);
    header.sourceHash = Get<uint64_t>(bytes, 32);
    tile.assign(body.begin(), body.end());
    return true;
}

// Goes from the outside in: header, counts, section sizes, then each polygon and tree node, so
// that each step reads only memory the steps before it have bounded.
bool CheckTileLayout(std::span<const uint8_t> tile, std::string& problem) {
    auto fail = [&](const char* why) {
        problem = why;
        return false;
    };
    if (tile.size() < sizeof(dtMeshHeader)) return fail("too short");
    dtMeshHeader h;
    std::memcpy(&h, tile.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC) return fail("wrong tile magic");
    if (h.version != DT_NAVMESH_VERSION) return fail("wrong tile version");
    const int counts[] = {h.polyCount,       h.vertCount,      h.maxLinkCount, h.detailMeshCount,
                          h.detailVertCount, h.detailTriCount, h.bvNodeCount,  h.offMeshConCount};
    // Refuses negative counts before they are converted to size_t, and keeps the size sums below
    // far from overflow.
    for (int c : counts)
        if (c < 0 || c > (1 << 24)) return fail("a section count is out of range");
    if (h.polyCount == 0) return fail("no polygons");

    // The sections in the order Detour lays them out.
    auto align = [](size_t n) { return (n + 3) & ~size_t{3}; };
    // Each offset is the one before plus that section's size rounded up to four bytes (13 becomes
    // 16), so `end` is the size the counts call for. A longer tile is accepted.
    const size_t header = align(sizeof(dtMeshHeader));
    const size_t verts = header;
    const size_t polys = verts + align(sizeof(float) * 3 * h.vertCount);
    const size_t links = polys + align(sizeof(dtPoly) * h.polyCount);
    const size_t details = links + align(sizeof(dtLink) * h.maxLinkCount);
    const size_t detailVerts = details + align(sizeof(dtPolyDetail) * h.detailMeshCount);
    const size_t detailTris = detailVerts + align(sizeof(float) * 3 * h.detailVertCount);
    const size_t bvNodes = detailTris + align(4 * h.detailTriCount);
    const size_t end = bvNodes + align(sizeof(dtBVNode) * h.bvNodeCount);
    if (end > tile.size()) return fail("the sections overrun the tile");
    if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount)
        return fail("off-mesh links are not supported");
    if (h.detailMeshCount != h.polyCount) return fail("one detail mesh per polygon is needed");

    for (int i = 0; i < h.polyCount; ++i) {
        dtPoly p;
        std::memcpy(&p, tile.data() + polys + sizeof(dtPoly) * i, sizeof p);
        if (p.getType() != DT_POLYTYPE_GROUND || p.vertCount < 3 ||
            p.vertCount > DT_VERTS_PER_POLYGON)
            return fail("a polygon has a bad shape");
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount) return fail("a polygon vertex is out of range");
            const unsigned short nei = p.neis[j];
            // 0 marks an edge without a neighbour; otherwise the value is the neighbour's index
            // plus one. With 10 polygons, 10 means polygon 9 and passes, 11 is refused.
            if (nei && !(nei & DT_EXT_LINK) && nei - 1 >= h.polyCount)
                return fail("a polygon neighbour is out of range");
        }
        dtPolyDetail d;
        std::memcpy(&d, tile.data() + details + sizeof(dtPolyDetail) * i, sizeof d);
        // Added as size_t, so a huge base cannot wrap around to a small sum.
        if (size_t{d.vertBase} + d.vertCount > static_cast<size_t>(h.detailVertCount) ||
            size_t{d.triBase} + d.triCount > static_cast<size_t>(h.detailTriCount))
            return fail("a detail mesh is out of range");
        for (int t = 0; t < d.triCount; ++t) {
            const uint8_t* tri = tile.data() + detailTris + 4 * (size_t{d.triBase} + t);
            // Three corner indices; the fourth byte holds edge flags. Indices count the polygon's
            // own vertices first, then its detail vertices: with 4 and 2 of them, 0 to 5 are
            // valid.
            for (int k = 0; k < 3; ++k)
                if (tri[k] >= p.vertCount + d.vertCount)
                    return fail("a detail triangle is out of range");
        }
    }
    for (int i = 0; i < h.bvNodeCount; ++i) {
        dtBVNode n;
        std::memcpy(&n, tile.data() + bvNodes + sizeof(dtBVNode) * i, sizeof n);
        // A leaf holds a polygon index; a negative value is how many nodes to skip when the box is
        // missed. Among 7 nodes, node 2 may hold -5, which lands just past the end, but not -6.
        if (n.i >= 0 ? n.i >= h.polyCount : i - n.i > h.bvNodeCount)
            return fail("a bounding-volume node is out of range");
    }
    return true;
}

}  // namespace engine::detail
