/*
 * Loads meshes by name, builds them from JSON and keeps their derived data in step. Load tries the
 * primitives, then the current engine's cache, then the file, which ReadMesh passes to FromJson.
 * Vertices have to be in place before triangles, because indices are checked against the vertex
 * count, and both are needed before normals can be computed.
 */
#include "engine/render/Mesh.h"

#include <fstream>
#include <map>

#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonCodec.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Per-engine cache of data meshes. The transparent std::less<> lets find take a string_view
// without building a std::string. The map owns its meshes, so they live on after the last outside
// user lets go.
class MeshAssets {
public:
    explicit MeshAssets(Engine&) {}
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
};

std::shared_ptr<Mesh> ReadMesh(std::string_view name) {
    const std::string relative = "meshes/" + std::string(name) + ".json";
    Json data;
    if (!DataPath::ReadJson(relative, "Mesh", data)) return nullptr;
    return Mesh::FromJson(data, name);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(std::string_view meshName) {
    // Primitive names win, so a data file with the same name as a primitive is not reached from
    // here.
    if (auto primitive = ParseEnum<PrimitiveType>(meshName)) return Primitive(*primitive);
    Engine* engine = Engine::Current();
    // Without an engine there is no cache, and each call reads the file into a new mesh.
    if (!engine) return ReadMesh(meshName);
    auto& cache = engine->Service<MeshAssets>().meshes;
    if (auto it = cache.find(meshName); it != cache.end()) return it->second;
    auto mesh = ReadMesh(meshName);
    // Failures are not cached, so a later call for the same name tries the file again.
    if (mesh) cache.emplace(std::string(meshName), mesh);
    return mesh;
}

// Either returns a complete mesh or logs and returns null. Missing vertices, triangles or uv count
// as empty lists, while a point with too few numbers makes at() throw and ends in the catch below.
std::shared_ptr<Mesh> Mesh::FromJson(const Json& data, std::string_view meshName) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Mesh> {
        Debug::LogError("Mesh " + std::string(meshName) + ": " + why);
        return nullptr;
    };
    try {
        if (!data.is_object()) return fail("must be a JSON object");
        auto mesh = std::make_shared<Mesh>();
        mesh->name = data.value("name", std::string(meshName));
        auto vec3s = [](const Json& list) {
            std::vector<Vector3> out;
            for (const auto& v : list)
                out.emplace_back(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
            return out;
        };
        mesh->SetVertices(vec3s(data.value("vertices", Json::array())));
        const auto triangles = data.value("triangles", std::vector<int>{});
        if (triangles.size() % 3 != 0) return fail("the triangle list is not a multiple of 3");
        for (int index : triangles)
            if (index < 0 || index >= mesh->vertexCount())
                return fail("a triangle index is out of range");
        mesh->triangles_ = triangles;
        if (data.contains("normals")) {
            mesh->normals_ = vec3s(data["normals"]);
            if (mesh->normals_.size() != mesh->vertices_.size())
                return fail("normals and vertices differ in count");
        } else {
            // Reads triangles_, so it has to come after they are stored.
            mesh->RecalculateNormals();
        }
        for (const auto& v : data.value("uv", Json::array()))
            mesh->uv_.emplace_back(v.at(0).get<float>(), v.at(1).get<float>());
        return mesh;
    } catch (const Json::exception& e) {
        return fail(e.what());
    }
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    ++revision_;
}

// The whole list is checked before anything is stored, so a refused list leaves the old triangles
// and the revision alone. With 4 vertices, indices 0 to 3 pass and 4 is refused.
void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Mesh.SetTriangles on '" + name +
                        "': the index count is not a multiple of 3");
        return;
    }
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            Debug::LogError("Mesh.SetTriangles on '" + name + "': index " + std::to_string(index) +
                            " is out of range");
            return;
        }
    }
    triangles_ = std::move(triangles);
    ++revision_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from the first vertex instead of a default box, so that the origin isn't drawn into
    // the bounds of a mesh lying away from it.
    Bounds b(vertices_.front(), Vector3::zero());
    for (const auto& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3::zero());
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const auto a = static_cast<size_t>(triangles_[t]);
        const auto b = static_cast<size_t>(triangles_[t + 1]);
        // The cross product's length is twice the triangle's area, so adding it unnormalised gives
        // larger faces more weight; the sums are normalised only at the end.
        const auto c = static_cast<size_t>(triangles_[t + 2]);
        // Clockwise front faces (left-handed), so the cross product is taken b-a x c-a.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (auto& n : normals_) n = n.normalized();
    ++revision_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors32_.clear();
    triangles_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    bounds_ = Bounds();
    // The revision moves on instead of restarting, so a holder of an earlier number still sees a
    // change. The name is kept.
    ++revision_;
}

}  // namespace engine
