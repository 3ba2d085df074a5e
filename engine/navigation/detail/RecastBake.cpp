/*
 * Turns a triangle soup into the bytes of one Detour tile. BakeTile checks the settings and
 * geometry, converts metres to voxel counts, then passes the data through a heightfield, a compact
 * heightfield, contours, a polygon mesh and a detail mesh, each step reading what an earlier one
 * built. The order is fixed, because filtering, erosion and region building change data in place.
 * Recast objects live in owning pointers, so a return at any step frees them. Failures return
 * false with a message and leave the output tile empty.
 */
#include "engine/navigation/detail/RecastBake.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

#include "engine/navigation/detail/NavAreas.h"

namespace engine::detail {

namespace {

// Grids beyond this many cells a side are refused: the bake would take
// seconds and hundreds of megabytes (40 m at the default voxel is 240).
constexpr int kMaxGridSide = 2048;

// Recast's context with its logging and timers off: failures come back as
// return values, which the bake turns into one message.
class QuietContext final : public rcContext {
public:
    QuietContext() : rcContext(false) {}
};

// Takes the Recast free function as a template argument, so each pointer type below is tied to its
// own release call and stores no function pointer.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield,
                                RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

}  // namespace

// The tests are written as a negated "is good" rather than a plain "is bad", because NaN fails
// every comparison and so is refused too. A voxelSize of 0 passes: BakeTile takes its cell size
// from EffectiveVoxelSize, not from the field.
const char* CheckSettings(const NavMeshBuildSettings& s) {
    if (!(s.agentRadius > 0.0f)) return "agentRadius must be above 0";
    if (!(s.agentHeight > 0.0f)) return "agentHeight must be above 0";
    if (!(s.agentClimb >= 0.0f)) return "agentClimb must not be negative";
    if (!(s.agentSlope >= 0.0f && s.agentSlope < 90.0f)) return "agentSlope must be in [0, 90)";
    if (!(s.voxelSize >= 0.0f)) return "voxelSize must not be negative";
    if (!(s.minRegionArea >= 0.0f)) return "minRegionArea must not be negative";
    // One sum tests five fields: an infinity carries through to the total, and nothing can cancel
    // it because none of the terms is negative here. The slope is left out since its range check
    // already bounds it.
    if (!std::isfinite(s.agentRadius + s.agentHeight + s.agentClimb + s.voxelSize +
                       s.minRegionArea))
        return "the settings must be finite";
    return nullptr;
}

bool BakeTile(const NavMeshBuildSettings& s, const TriangleSoup& soup,
              std::vector<uint8_t>& tileData, std::string& error) {
    // Cleared before the first check, so a caller that reuses its vector never finds an older tile
    // in it after a failure.
    tileData.clear();
    if (const char* bad = CheckSettings(s)) {
        error = bad;
        return false;
    }
    if (soup.triangleCount() == 0) {
        error = "there is no geometry to bake";
        return false;
    }
    // Must come before the grid is sized: the bounds and cell counts below are computed from these
    // coordinates.
    if (!WithinBakeReach(soup)) {
        error = "the geometry reaches beyond " +
                std::to_string(static_cast<int>(kMaxBakeCoordinate)) +
                " m from the origin or is not finite";
        return false;
    }

    // Recast wants most limits in voxels. Heights are divided by ch, which is half of cs, and
    // horizontal lengths by cs.
    rcConfig cfg{};
    cfg.cs = s.EffectiveVoxelSize();
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = s.agentSlope;
    // The rounding favours clearance: height and radius round up, climb rounds down. With cs 0.25
    // and ch 0.125, a height of 2 m gives 16 cells, a climb of 0.4 m gives 3 (from 3.2) and a
    // radius of 0.6 m gives 3 (from 2.4).
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // An area, so it is divided by the square of the cell size: 2 square metres at cs 0.25 become
    // 32 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    // Fixed in cells, unlike the line above, so the real area follows the voxel size: 400 cells
    // are 25 square metres at cs 0.25.
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    // Reads the first vertex unconditionally, which is why an empty soup is refused earlier.
    rcCalcBounds(soup.vertices.data(), soup.vertexCount(), cfg.bmin, cfg.bmax);
    // Room above the highest floor for the agent.
    cfg.bmax[1] += s.agentHeight;
    // Sized in double first: rcCalcGridSize's float-to-int conversion
    // overflows for a huge span or a tiny voxel.
    const double width = (static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs + 0.5;
    const double height = (static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs + 0.5;
    // Negated so that a count that is not a number is refused as well.
    if (!(width <= kMaxGridSide && height <= kMaxGridSide)) {
        // Very large counts become words, because converting a double that does not fit in a long
        // long is undefined.
        auto side = [](double cells) {
            return cells < 1e12 ? std::to_string(static_cast<long long>(cells))
                                : std::string("over a trillion");
        };
        error = "the geometry spans " + side(width) + " x " + side(height) + " voxels (at most " +
                std::to_string(kMaxGridSide) + " a side); raise voxelSize or bake less";
        return false;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    QuietContext ctx;
    const int nt = soup.triangleCount();
    // All triangles start as unwalkable; the call below marks only those whose upward normal is
    // within the slope limit. It relies on the winding, so a floor wound downwards stays
    // unwalkable.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.vertices.data(), soup.vertexCount(),
                            soup.triangles.data(), nt, areas.data());

    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                             cfg.ch) ||
        !rcRasterizeTriangles(&ctx, soup.vertices.data(), soup.vertexCount(), soup.triangles.data(),
                              areas.data(), nt, *solid, cfg.walkableClimb)) {
        error = "out of memory while voxelising";
        return false;
    }
    // This filter makes low obstacles walkable when they are within climbing reach of a walkable
    // span below, so it has to run before the ledge filter, whose result it would otherwise
    // override.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact chf(rcAllocCompactHeightfield());
    // Erosion comes first, so that regions grow only where the agent's centre may be, and the
    // distance field must exist before the regions are built from it.
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "out of memory while finding the walkable regions";
        return false;
    }
    // The compact form has all that the later steps read, so the heightfield's memory is given
    // back before the meshes are allocated.
    solid.reset();

    Contours cset(rcAllocContourSet());
    PolyMesh pmesh(rcAllocPolyMesh());
    DetailMesh dmesh(rcAllocPolyMeshDetail());
    if (!cset || !pmesh || !dmesh ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *dmesh)) {
        error = "out of memory while building the polygons";
        return false;
    }
    // Recast treats an empty result as success, so it needs its own test and message.
    if (pmesh->npolys == 0) {
        error = "nothing in the geometry is walkable for this agent";
        return false;
    }
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Every walkable polygon is the default area for now.
        pmesh->areas[i] = kWalkableArea;
        // A polygon with no flag bits set matches no include mask in a Detour query filter, so
        // queries would skip it.
        pmesh->flags[i] = AreaFlags(kWalkableArea);
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in metres, as given in the settings, not the rounded voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the polygon mesh is too large for one tile";
        return false;
    }
    // Detour allocated the buffer, so it is copied out and returned through dtFree, not delete or
    // free.
    tileData.assign(data, data + size);
    dtFree(data);
    return true;
}

}  // namespace engine::detail
