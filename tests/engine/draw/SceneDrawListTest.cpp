// The scene draw list: views per camera by depth, culling by layer, material
// and property-block values, opaque batching and transparent ordering, mesh
// geometry cached per revision, ribbons and particle quads, and the light with
// its shadow volume.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/draw/SceneDrawList.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace engine {
namespace {

class SceneDrawListTest : public test::EngineFixture {
protected:
    // The camera keeps its default rotation and so looks along +z. From z = -10, an object with a
    // larger z is farther away.
    Camera* MakeCamera(const char* name, float depth, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* camera = go->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }
    // The material comes in as a shared pointer, so several cubes can be given the same one. Tests
    // about sharing and property blocks depend on that.
    MeshRenderer* MakeCube(const char* name, Vector3 position, std::shared_ptr<Material> material,
                           int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    static std::shared_ptr<Material> Coloured(Color c, const char* shader = "Standard") {
        auto m = Material::Create(shader);
        m->SetColor(c);
        return m;
    }

    // Each test gets a new fixture and with it a new list, so converted geometry doesn't carry
    // over between tests. Within a test the list outlives several Build or GeometryOf calls.
    SceneDrawList list_;
};

TEST_F(SceneDrawListTest, ViewsFollowCameraDepthAndCullingMasks) {
    Camera* overlay = MakeCamera("Overlay", 5, {0, 0, -10});
    // The mask is a bit set indexed by layer: 1 << 5 accepts layer 5, and a cube on layer 0 would
    // need bit 0.
    overlay->SetCullingMask(1 << 5);
    // Created second but with depth -1 against 5, so views()[0] being this camera shows that the
    // order comes from depth and not from creation.
    MakeCamera("World", -1, {0, 0, -10});
    MakeCube("Default", {0, 0, 0}, Coloured(Color::red()));
    MakeCube("Layer5", {0, 0, 0}, Coloured(Color::blue()), 5);
    list_.Build();

    ASSERT_EQ(list_.views().size(), 2u);
    EXPECT_EQ(list_.views()[0].camera->name(), "World");
    // This camera's mask was left alone, so it takes the cubes of both layers.
    EXPECT_EQ(list_.views()[0].opaque.size(), 2u);
    // The size is asserted, not just expected, because the next line indexes the first item.
    ASSERT_EQ(list_.views()[1].opaque.size(), 1u);
    EXPECT_EQ(list_.views()[1].opaque[0].color, Color::blue());
}

TEST_F(SceneDrawListTest, MaterialsPropertyBlocksAndQueuesShapeTheItems) {
    MakeCamera("Camera", 0, {0, 0, -10});
    auto shared = Coloured({0.2f, 0.4f, 0.6f, 1});
    shared->SetFloat("_Glossiness", 0.8f);
    MeshRenderer* plain = MakeCube("Plain", {0, 0, 0}, shared);
    MeshRenderer* tinted = MakeCube("Tinted", {1, 0, 0}, shared);
    // The block overrides the colour for one renderer while the material itself stays as it was.
    // The plain cube must keep the shared colour although both renderers point to the same
    // material.
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::green());
    tinted->SetPropertyBlock(block);
    // With the camera at z = -10, this cube lies 15 units ahead and the next one 11, so back to
    // front puts this one first.
    MakeCube("Glass", {0, 0, 5}, Coloured({1, 1, 1, 0.5f}, "Transparent/Diffuse"));
    MakeCube("Near glass", {0, 0, 1}, Coloured({1, 1, 1, 0.5f}, "Legacy Shaders/Transparent"));
    MakeCube("Unlit", {0, 0, 2}, Coloured(Color::white(), "Unlit/Color"));
    list_.Build();
    (void)plain;

    const SceneView& view = list_.views()[0];
    // The plain, tinted and unlit cubes are opaque; the two with transparent shaders go to the
    // other list.
    ASSERT_EQ(view.opaque.size(), 3u);
    ASSERT_EQ(view.transparent.size(), 2u);
    // Lit items first, then unlit ones; the shared colour and the block's.
    EXPECT_EQ(view.opaque[0].color, Color(0.2f, 0.4f, 0.6f, 1));
    // The glossiness set on the material before Build has to arrive in the item along with the
    // colour.
    EXPECT_FLOAT_EQ(view.opaque[0].glossiness, 0.8f);
    EXPECT_EQ(view.opaque[1].color, Color::green());
    EXPECT_TRUE(view.opaque[2].unlit);
    // Transparent: back to front, and they cast no shadows.
    EXPECT_GT(view.transparent[0].viewDepth, view.transparent[1].viewDepth);
    EXPECT_FALSE(view.transparent[0].castShadows);
    // The same cube geometry for all: one batch for the lit pair.
    EXPECT_EQ(view.opaque[0].geometry, view.opaque[1].geometry);
}

// GeometryOf is called directly, so the conversion and its cache are exercised with neither a
// camera nor a Build.
TEST_F(SceneDrawListTest, MeshGeometryIsConvertedOncePerRevision) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // The expected normal is the cross product of the edges from the first vertex: (0, 1, 0) x (1,
    // 0, 0) = (0, 0, -1).
    mesh->SetTriangles({0, 1, 2});
    const auto first = list_.GeometryOf(mesh);
    ASSERT_EQ(first->vertices.size(), 3u);
    // No normals in the mesh: computed (facing -z for this clockwise triangle).
    EXPECT_NEAR(first->vertices[0].normal.z, -1.0f, 1e-5f);
    // This compares identity, not contents: an unchanged mesh has to give back the very same
    // geometry object.
    EXPECT_EQ(list_.GeometryOf(mesh), first);

    // The same mesh object is edited in place, so a cache that looked at the mesh pointer alone
    // would return the old geometry. The triangles aren't set again and still apply to the new
    // vertices.
    mesh->SetVertices({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}});
    const auto second = list_.GeometryOf(mesh);
    EXPECT_NE(second, first);
    EXPECT_FLOAT_EQ(second->vertices[1].position.y, 2.0f);
}

TEST_F(SceneDrawListTest, LinesAndParticlesFaceTheCamera) {
    MakeCamera("Camera", 0, {0, 0, -10});
    GameObject* beam = GameObject::Create("Beam");
    auto* line = beam->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
    // A width of 0.5 puts the ribbon's edges 0.25 to each side of the line, hence y = 0.25 and
    // -0.25 below.
    line->SetWidthMultiplier(0.5f);
    line->SetSharedMaterial(Material::Create("Unlit/Color"));

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({0, 2, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->main().startSpeed = 0.0f;
    ps->main().startSize = 0.4f;
    // Without a shape and with zero start speed, the particles stay exactly at the system's
    // position, so each quad is centred on y = 2.
    ps->shape().enabled = false;
    // Emit creates the particles at once, so neither Play nor a frame is needed before Build.
    ps->Emit(3);
    list_.Build();

    const SceneView& view = list_.views()[0];
    ASSERT_EQ(view.transparent.size(), 1u);  // the particles
    ASSERT_EQ(view.opaque.size(), 1u);       // the line (an opaque unlit material)
    const DrawGeometry& ribbon = *view.opaque[0].geometry;
    // Each line point yields two vertices, one per edge, and the pairs are stored in point order:
    // 0 and 1 belong to the first point, 2 and 3 to the second.
    ASSERT_EQ(ribbon.vertices.size(), 4u);
    // Across the line, in the camera's view plane: half the width up and down.
    EXPECT_NEAR(ribbon.vertices[0].position.y, 0.25f, 1e-5f);
    EXPECT_NEAR(ribbon.vertices[1].position.y, -0.25f, 1e-5f);
    EXPECT_NEAR(ribbon.vertices[0].position.z, 0.0f, 1e-5f);

    const SceneDrawItem& quads = view.transparent[0];
    EXPECT_TRUE(quads.particle);
    // Three particles with four corners each.
    ASSERT_EQ(quads.geometry->vertices.size(), 12u);
    for (const auto& v : quads.geometry->vertices) {
        EXPECT_NEAR(v.position.z, 0.0f, 1e-5f);  // facing the camera on -z
        // Half of the start size 0.4: every corner lies 0.2 above or below the centre.
        EXPECT_NEAR(std::fabs(v.position.y - 2.0f), 0.2f, 1e-5f);
    }
}

// Triangles of `g` (placed by `model`) whose front, clockwise as the engine's
// meshes are wound, faces `eye`; the opaque pass culls the others.
int FrontFacingTriangles(const DrawGeometry& g, const Matrix4x4& model, const Vector3& eye) {
    int front = 0;
    // Writing the bound as i + 2 < size avoids an unsigned underflow on an empty index list and
    // ignores an incomplete last triangle.
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        // The corners are moved to world space first, so the eye has to be given in world space
        // too.
        const Vector3 a = model.MultiplyPoint3x4(g.vertices[g.indices[i]].position);
        const Vector3 b = model.MultiplyPoint3x4(g.vertices[g.indices[i + 1]].position);
        const Vector3 c = model.MultiplyPoint3x4(g.vertices[g.indices[i + 2]].position);
        // For (0, 0, 0), (0, 1, 0), (1, 0, 0) the cross product is (0, 0, -1). An eye at (0, 0,
        // -10) gives a dot product of 10, so it counts; from z = 10 the result is -10. A triangle
        // seen exactly edge-on gives 0 and isn't counted.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), eye - a) > 0.0f) ++front;
    }
    return front;
}

TEST_F(SceneDrawListTest, LinesFromASceneFileAreSubmittedFacingTheCamera) {
    const auto savedRoot = DataPath::Root();
    DataPath::SetRoot(test::TestDataDir());
    // The render component types are registered before the load, so that the scene file's
    // components can be created from it.
    RegisterRenderComponents();
    ASSERT_TRUE(SceneManager::LoadScene("LineTestBeam").IsValid());
    DataPath::SetRoot(savedRoot);
    list_.Build();
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());

    ASSERT_EQ(list_.views().size(), 1u);
    const SceneView& view = list_.views()[0];
    EXPECT_TRUE(view.transparent.empty());
    ASSERT_EQ(view.opaque.size(), 3u);
    const SceneDrawItem* crate = nullptr;
    // These are pointers to the view's own items, so the list must not be rebuilt while they are
    // in use.
    std::vector<const SceneDrawItem*> lines;
    for (const auto& item : view.opaque) {
        // The items are told apart by their dynamic flag, so the test doesn't depend on the order
        // in which the scene's objects were submitted.
        if (item.dynamic)
            lines.push_back(&item);
        else
            crate = &item;
    }
    ASSERT_NE(crate, nullptr);
    ASSERT_EQ(lines.size(), 2u);
    // The crate straight ahead shows the camera its top and near side: the
    // winding the check below counts as front-facing.
    EXPECT_EQ(FrontFacingTriangles(*crate->geometry, crate->model, view.eye), 4);

    struct Case {
        const char* name;
        std::vector<Vector3> points;  // world
        float width;
    };
    // The cases need different point counts, because a line is recognised by its vertex count: two
    // points give 4 vertices, three give 6.
    const std::vector<Case> cases{
        {"world space", {{-2, 2, 4}, {2, 2, 4}}, 0.12f},
        {"object space", {{1, 1, 2}, {1, 2, 2}, {2, 2, 2}}, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const SceneDrawItem* l) {
            return l->geometry->vertices.size() == 2 * c.points.size();
        });
        ASSERT_NE(it, lines.end());
        const SceneDrawItem& line = **it;
        EXPECT_TRUE(line.unlit);
        EXPECT_FALSE(line.castShadows);
        EXPECT_EQ(line.color, Color(1.0f, 0.15f, 0.2f, 1.0f));  // the material's
        const DrawGeometry& ribbon = *line.geometry;
        for (size_t i = 0; i < c.points.size(); ++i) {
            // The pair's midpoint is compared with a world point without applying the model
            // matrix, so ribbon vertices must already be in world space, even for the line that
            // was authored in object space.
            const Vector3 mid =
                (ribbon.vertices[2 * i].position + ribbon.vertices[2 * i + 1].position) * 0.5f;
            EXPECT_LT((mid - c.points[i]).magnitude(), 1e-4f) << i;
            // The distance between the two vertices of a pair is the full width. It is also
            // checked at the corner of the three-point line, so the ribbon may not get thinner or
            // wider there.
            EXPECT_NEAR((ribbon.vertices[2 * i].position - ribbon.vertices[2 * i + 1].position)
                            .magnitude(),
                        c.width, 1e-4f);
        }
        // Every triangle has to face the eye; a single one wound the other way would leave a gap
        // in the ribbon once culled.
        EXPECT_EQ(FrontFacingTriangles(ribbon, line.model, view.eye),
                  static_cast<int>(ribbon.indices.size() / 3));
    }
}

TEST_F(SceneDrawListTest, TheBrightestDirectionalLightShadesAndCastsShadows) {
    MakeCamera("Main", 0, {0, 1, -5})->gameObject()->SetTag("MainCamera");
    GameObject* fill = GameObject::Create("Fill");
    auto* fillLight = fill->AddComponent<Light>();
    fillLight->SetType(LightType::Directional);
    // The weaker light is created first, so taking the first directional light found would fail
    // the test.
    fillLight->SetIntensity(0.3f);
    GameObject* sun = GameObject::Create("Sun");
    // A pitch of 90 degrees turns the forward axis from +z to -y, which is the direction expected
    // below.
    sun->transform()->SetEulerAngles({90, 0, 0});  // straight down
    auto* sunLight = sun->AddComponent<Light>();
    sunLight->SetType(LightType::Directional);
    sunLight->SetIntensity(1.2f);
    sunLight->SetShadows(LightShadows::Soft);
    GameObject* point = GameObject::Create("Lamp");
    // At 5.0 this is the strongest light in the scene, so comparing intensities without looking at
    // the type would pick it.
    point->AddComponent<Light>()->SetIntensity(5.0f);  // a point light: not the sun
    RenderSettings::SetAmbientLight({0.1f, 0.2f, 0.3f, 1});
    list_.Build();

    const SceneLighting& l = list_.lighting();
    ASSERT_TRUE(l.hasLight);
    EXPECT_NEAR(l.direction.y, -1.0f, 1e-5f);
    // The intensity is multiplied into the colour, so a component can exceed 1.
    EXPECT_FLOAT_EQ(l.color.r, 1.2f);
    EXPECT_TRUE(l.shadows);
    EXPECT_TRUE(l.softShadows);
    EXPECT_EQ(l.ambient, Color(0.1f, 0.2f, 0.3f, 1));
    // The camera's position lands inside the shadow map.
    const Vector4 p = l.shadowViewProjection * Vector4(0, 1, -5, 1);
    // Dividing by w gives normalised device coordinates; a point is inside the volume when each
    // axis lies between -1 and 1.
    EXPECT_LE(std::fabs(p.x / p.w), 1.0f);
    EXPECT_LE(std::fabs(p.y / p.w), 1.0f);
    EXPECT_LE(std::fabs(p.z / p.w), 1.0f);

    // With the sun disabled, the next Build has to fall back to the fill light at 0.3. That light
    // was never given shadows, so the shadow flag must be cleared and not kept from the previous
    // Build.
    sunLight->SetEnabled(false);
    list_.Build();
    EXPECT_FLOAT_EQ(list_.lighting().color.r, 0.3f);
    EXPECT_FALSE(list_.lighting().shadows);
}

}  // namespace
}  // namespace engine
