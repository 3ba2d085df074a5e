/*
 * Wraps one Detour tile as a mesh that stays unchanged and answers nearest-point and path queries
 * on it. Load unpacks a file and passes its tile to FromTile, which checks it, gives Detour a copy
 * and builds the object; Save packs the tile bytes kept beside the mesh. Each query borrows a
 * dtNavMeshQuery through a Lease, places its points with FindNearest, and returns the query object
 * to the pool when the Lease goes out of scope. The pool is the one part that changes after
 * construction, and its mutex guards it.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <string>

#include "engine/log/Debug.h"
#include "engine/navigation/detail/NavAreas.h"
#include "engine/navigation/detail/NavMeshFile.h"

namespace engine {

namespace {

// Search nodes of one query object: enough for a few thousand polygons.
constexpr int kMaxSearchNodes = 2048;
// Longest polygon corridor a path can have. findPath cuts a longer route to its first 512
// polygons, and CalculatePath then reports the path as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;

// Query objects come from Detour's allocator, so they must go back through dtFreeNavMeshQuery and
// not `delete`.
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
using QueryPtr = std::unique_ptr<dtNavMeshQuery, QueryDeleter>;

// Finds the point nearest (in 3D) to the box's centre on the polygons the
// box touches, keeping only points inside the box. Detour's own search treats
// a point above a polygon as being on it and keeps points outside the box,
// neither of which is what the queries promise.
class NearestPolyQuery final : public dtPolyQuery {
public:
    // Keeps the pointers, not copies: `center` and `extents` must outlive the search.
    NearestPolyQuery(const dtNavMeshQuery& query, const float* center, const float* extents)
        : query_(query), center_(center), extents_(extents) {}

    // Detour hands polygons over in batches and may call this several times for one search, so the
    // best result lives in members and carries over from batch to batch.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float closest[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, nullptr)))
                continue;
            // Detour selects polygons by their bounds, so the closest point can still lie outside
            // the box: with centre x = 0 and extent 0.5, a point at x = 0.7 is skipped.
            if (std::fabs(closest[0] - center_[0]) > extents_[0] ||
                std::fabs(closest[1] - center_[1]) > extents_[1] ||
                std::fabs(closest[2] - center_[2]) > extents_[2])
                continue;
            const float d = dtVdistSqr(center_, closest);
            // Strictly nearer, so of two polygons at the same distance the first one seen is kept.
            if (d < bestDistSqr) {
                bestDistSqr = d;
                bestRef = refs[i];
                dtVcopy(bestPoint, closest);
            }
        }
    }

    // 0 is Detour's null polygon reference, so it also means that nothing was found.
    dtPolyRef bestRef = 0;
    float bestPoint[3] = {0, 0, 0};
    float bestDistSqr = std::numeric_limits<float>::max();

private:
    const dtNavMeshQuery& query_;
    const float* center_;
    const float* extents_;
};

Vector3 ToVector(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

// The Detour side of a mesh. The destructor body frees the mesh before the pooled queries are
// destroyed; that order works because freeing a query releases its own node storage and does not
// touch the mesh. dtFreeNavMesh accepts null, which lets FromTile drop a half-built Impl.
struct NavMeshData::Impl {
    ~Impl() { dtFreeNavMesh(mesh); }

    // Lends a query object for the length of one query.
    class Lease {
    public:
        explicit Lease(const Impl& impl) : impl_(impl) {
            {
                // The lock covers just the pool access. A new query object is allocated and
                // initialised after it is released, so other threads do not wait for that.
                std::lock_guard lock(impl.poolMutex);
                if (!impl.freeQueries.empty()) {
                    query_ = std::move(impl.freeQueries.back());
                    impl.freeQueries.pop_back();
                }
            }
            if (!query_) {
                // Reached when the pool is empty. If allocation or init fails, get() returns null,
                // which callers must check before querying.
                query_.reset(dtAllocNavMeshQuery());
                if (query_ && dtStatusFailed(query_->init(impl.mesh, kMaxSearchNodes)))
                    query_.reset();
            }
        }
        // Puts the object back for the next query. The pool therefore grows to the largest number
        // of queries that ran at once and keeps that size until the mesh is destroyed.
        ~Lease() {
            if (!query_) return;
            std::lock_guard lock(impl_.poolMutex);
            impl_.freeQueries.push_back(std::move(query_));
        }
        dtNavMeshQuery* get() const { return query_.get(); }

    private:
        const Impl& impl_;
        QueryPtr query_;
    };

    // Searches the box `center` ± `extents` over the polygons that pass `filter`. `ref` and
    // `point` are written on success and left alone otherwise.
    bool FindNearest(const dtNavMeshQuery& query, const float* center, const float* extents,
                     const dtQueryFilter& filter, dtPolyRef& ref, float* point) const {
        NearestPolyQuery nearest(query, center, extents);
        if (dtStatusFailed(query.queryPolygons(center, extents, &filter, &nearest)) ||
            !nearest.bestRef)
            return false;
        ref = nearest.bestRef;
        dtVcopy(point, nearest.bestPoint);
        return true;
    }

    dtNavMesh* mesh = nullptr;
    std::vector<uint8_t> tile;  // what Save writes; Detour reads its own copy
    Bounds bounds;
    int polygons = 0;
    // Mutable because the const queries borrow from and return to the pool.
    mutable std::mutex poolMutex;
    mutable std::vector<QueryPtr> freeQueries;
};

NavMeshData::NavMeshData(std::unique_ptr<Impl> impl, const NavMeshBuildSettings& settings,
                         uint64_t sourceHash)
    : impl_(std::move(impl)), settings_(settings), sourceHash_(sourceHash) {}

// Defined here, where Impl is complete, as unique_ptr needs the full type to delete it.
NavMeshData::~NavMeshData() = default;

// The layout check comes before Detour sees the data, because Detour places its section pointers
// by the header's counts without comparing them with the buffer's size.
std::shared_ptr<NavMeshData> NavMeshData::FromTile(std::vector<uint8_t> tile,
                                                   const NavMeshBuildSettings& settings,
                                                   uint64_t sourceHash, std::string_view what) {
    std::string problem;
    if (!detail::CheckTileLayout(tile, problem)) {
        Debug::LogError(std::string(what) + ": not a navigation mesh tile (" + problem + ")");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->tile = std::move(tile);
    // Detour keeps and frees its own copy.
    auto* copy = static_cast<unsigned char*>(dtAlloc(impl->tile.size(), DT_ALLOC_PERM));
    impl->mesh = dtAllocNavMesh();
    // Either allocation may have failed. The copy is still owned here and is freed by hand; the
    // mesh, if there is one, goes with `impl`.
    if (!copy || !impl->mesh) {
        dtFree(copy);
        Debug::LogError(std::string(what) + ": out of memory for the navigation mesh");
        return nullptr;
    }
    std::memcpy(copy, impl->tile.data(), impl->tile.size());
    // DT_TILE_FREE_DATA makes the mesh the owner of the copy once init succeeds.
    if (dtStatusFailed(
            impl->mesh->init(copy, static_cast<int>(impl->tile.size()), DT_TILE_FREE_DATA))) {
        // Detour takes ownership only of a tile it accepts, so a refused copy is freed here.
        dtFree(copy);
        Debug::LogError(std::string(what) + ": Detour refused the navigation mesh tile");
        return nullptr;
    }
    // The cast selects the public const getTile; the non-const overload is private in dtNavMesh. A
    // mesh made from one tile holds it at index 0.
    const dtMeshTile* t = static_cast<const dtNavMesh*>(impl->mesh)->getTile(0);
    impl->polygons = t->header->polyCount;
    Bounds b;
    b.SetMinMax(ToVector(t->header->bmin), ToVector(t->header->bmax));
    impl->bounds = b;
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<NavMeshData>(new NavMeshData(std::move(impl), settings, sourceHash));
}

// Uses the settings and source hash stored in the file. Whether that hash still fits the scene is
// not checked here; NavMeshSurface compares it after loading.
std::shared_ptr<NavMeshData> NavMeshData::Load(const std::filesystem::path& file) {
    const std::string name = file.generic_string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Navigation mesh " + name + " cannot be opened");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    detail::NavMeshFileHeader header;
    std::vector<uint8_t> tile;
    std::string problem;
    if (!detail::ReadNavMeshFile(bytes, header, tile, problem)) {
        Debug::LogError("Navigation mesh " + name + " is not usable: " + problem);
        return nullptr;
    }
    return FromTile(std::move(tile), header.settings, header.sourceHash, "Navigation mesh " + name);
}

// Writes the kept tile and not Detour's copy, which Detour modifies when it links the polygons.
bool NavMeshData::Save(const std::filesystem::path& file) const {
    const std::string name = file.generic_string();
    detail::NavMeshFileHeader header{settings_, sourceHash_};
    const std::vector<uint8_t> bytes = detail::WriteNavMeshFile(header, impl_->tile);
    // Written next to the file and renamed over it, so a failed write never
    // leaves a truncated mesh behind.
    std::filesystem::path temp = file;
    // "Arena.navmesh" is written as "Arena.navmesh.tmp" in the same folder, so the rename stays
    // within one directory.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing first flushes the buffered bytes, so the one test below catches a failed open,
        // write or flush. The file must also be closed before it is renamed.
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            Debug::LogError("Navigation mesh " + name + " cannot be written");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        Debug::LogError("Navigation mesh " + name + " cannot be written");
        return false;
    }
    return true;
}

Bounds NavMeshData::bounds() const {
    return impl_->bounds;
}

int NavMeshData::polygonCount() const {
    return impl_->polygons;
}

bool NavMeshData::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                                 int areaMask) const {
    // Filled in as a miss first, so each early return below leaves a complete "nothing found"
    // result.
    hit = NavMeshHit{sourcePosition, std::numeric_limits<float>::infinity(), 0, false};
    // Written as a negated >= so that a NaN distance is refused along with negative ones. A NaN or
    // infinite coordinate makes the squared length non-finite and is refused too.
    if (!(maxDistance >= 0.0f) || !std::isfinite(sourcePosition.sqrMagnitude())) return false;
    Impl::Lease query(*impl_);
    if (!query.get()) return false;
    dtQueryFilter filter;
    filter.setIncludeFlags(detail::MaskToFlags(areaMask));
    const float center[3] = {sourcePosition.x, sourcePosition.y, sourcePosition.z};
    // Allows an infinite `maxDistance` while the box given to Detour stays finite.
    const float reach = std::min(maxDistance, 1e6f);
    const float extents[3] = {reach, reach, reach};
    dtPolyRef ref = 0;
    float point[3];
    if (!impl_->FindNearest(*query.get(), center, extents, filter, ref, point)) return false;
    const float distance = std::sqrt(dtVdistSqr(center, point));
    // The search box is a cube around the sphere of `maxDistance`, so its corners reach too far:
    // with a maximum of 1, a point offset by (0.8, 0, 0.8) is in the box but about 1.13 away.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    impl_->mesh->getPolyArea(ref, &area);
    // Area 0 gives mask 1, area 3 gives mask 8.
    hit = NavMeshHit{ToVector(point), distance, 1 << area, true};
    return true;
}

// Works in three stages: both ends are placed on the mesh, findPath gives the corridor of polygons
// between them, and findStraightPath pulls that corridor tight into corners. The path is cleared
// first and filled after the last failure check, so a false return leaves it empty and
// PathInvalid.
bool NavMeshData::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition,
                                int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    if (!std::isfinite(sourcePosition.sqrMagnitude()) ||
        !std::isfinite(targetPosition.sqrMagnitude()))
        return false;
    Impl::Lease lease(*impl_);
    const dtNavMeshQuery* query = lease.get();
    if (!query) return false;
    dtQueryFilter filter;
    filter.setIncludeFlags(detail::MaskToFlags(areaMask));
    // Half sizes of the box around each end: an agent of radius 0.5 and height 2 searches 1 to
    // each side and 2 up and down.
    const float side = 2.0f * settings_.agentRadius;
    const float extents[3] = {side, settings_.agentHeight, side};
    const float source[3] = {sourcePosition.x, sourcePosition.y, sourcePosition.z};
    const float target[3] = {targetPosition.x, targetPosition.y, targetPosition.z};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (!impl_->FindNearest(*query, source, extents, filter, startRef, start) ||
        !impl_->FindNearest(*query, target, extents, filter, endRef, end))
        return false;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus found =
        query->findPath(startRef, endRef, start, end, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    // The second test also catches a corridor cut off at kMaxPathPolys, which ends short of the
    // target's polygon without being flagged as a partial result.
    bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    if (partial) {
        // End at the point of the last reached polygon nearest the target.
        float clamped[3];
        if (dtStatusFailed(query->closestPointOnPoly(polys[polyCount - 1], end, clamped, nullptr)))
            return false;
        dtVcopy(end, clamped);
    }

    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    const dtStatus straight = query->findStraightPath(start, end, polys, polyCount, corners,
                                                      nullptr, nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(straight) || cornerCount == 0) return false;
    // With more than kMaxCorners corners the list stops before the end point, so the path counts
    // as partial even if its corridor reached the target.
    partial = partial || dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);

    path.corners_.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners_.push_back(ToVector(&corners[i * 3]));
    // A path that starts and ends in one spot still has its two ends.
    if (cornerCount == 1) path.corners_.push_back(path.corners_.front());
    path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

}  // namespace engine
