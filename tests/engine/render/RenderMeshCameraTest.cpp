/*
 * Builds small scenes in code and checks primitive meshes, renderer bounds, skinning, line
 * positions and camera projection against values worked out by hand. The fixture registers the
 * render components before a test body adds them to game objects. The tests change transforms or
 * settings and read the result at once; no frame is run, so bounds, baked vertices and the main
 * camera must be current whenever they are asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

class RenderMesh : public EngineFixture {
protected:
    RenderMesh() { RegisterRenderComponents(); }
};

TEST_F(RenderMesh, PrimitivesHaveTheirSizeAndOutwardClockwiseFaces) {
    const struct {
        PrimitiveType type;
        Vector3 size;
    } cases[] = {{PrimitiveType::Cube, {1, 1, 1}},    {PrimitiveType::Sphere, {1, 1, 1}},
                 {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
                 {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}}};
    for (const auto& c : cases) {
        auto mesh = Mesh::Primitive(c.type);
        EXPECT_EQ(mesh, Mesh::Primitive(c.type)) << EnumName(c.type);  // one shared instance
        EXPECT_EQ(mesh->bounds().size(), c.size) << EnumName(c.type);
        EXPECT_EQ(mesh->bounds().center, Vector3::zero()) << EnumName(c.type);
        // The winding must agree with the stored normals (front faces clockwise).
        Mesh check(*mesh);
        // The new normals go into a copy, since the primitive is shared and its stored normals are
        // the other side of the comparison. They follow the triangle winding, so a face wound the
        // wrong way gives a normal opposite to the stored one.
        check.RecalculateNormals();
        int disagree = 0;
        for (size_t i = 0; i < check.normals().size(); ++i) {
            // A pole vertex touched only by collapsed triangles has no face normal.
            if (check.normals()[i] == Vector3::zero()) continue;
            // For unit normals 0.5 means 60 degrees apart. That leaves room for averaging over
            // neighbouring faces, while a flipped face gives about -1 and is counted.
            if (Vector3::Dot(check.normals()[i], mesh->normals()[i]) < 0.5f) ++disagree;
        }
        EXPECT_EQ(disagree, 0) << EnumName(c.type);
    }
}

TEST_F(RenderMesh, RendererBoundsFollowTheTransform) {
    GameObject* go = GameObject::Create("Box");
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    auto* r = go->AddComponent<MeshRenderer>();
    go->transform()->SetPosition({1, 2, 3});
    go->transform()->SetLocalScale({2, 1, 1});
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(r->bounds().center, Vector3(1, 2, 3));
    // The scaled cube is 2 long on its own x axis; the quarter turn about y lays that side along
    // world z, so (2, 1, 1) becomes (1, 1, 2).
    EXPECT_EQ(r->bounds().size(), Vector3(1, 1, 2));
    EXPECT_TRUE(r->isVisible());
    r->SetEnabled(false);
    EXPECT_FALSE(r->isVisible());
}

TEST_F(RenderMesh, BakeMeshMovesVerticesWithTheirBones) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}});
    // Four bone indices come first, then their four weights: vertex 0 hangs fully on bone 0 and
    // vertex 1 fully on bone 1, in the order given to SetBones.
    mesh->SetBoneWeights({BoneWeight{0, 0, 0, 0, 1, 0, 0, 0}, BoneWeight{1, 0, 0, 0, 1, 0, 0, 0}});
    GameObject* root = GameObject::Create("Body");
    GameObject* arm = GameObject::Create("Arm");
    arm->transform()->SetParent(root->transform(), false);
    arm->transform()->SetLocalPosition({0, 1, 0});
    // Bind poses: inverse of each bone's pose at bind time.
    mesh->SetBindposes({Matrix4x4::identity(), Matrix4x4::Translate({0, 1, 0}).inverse()});
    auto* skin = root->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({root->transform(), arm->transform()});

    arm->transform()->SetLocalPosition({2, 1, 0});
    Mesh baked;
    skin->BakeMesh(baked);
    ASSERT_EQ(baked.vertexCount(), 2);
    EXPECT_EQ(baked.vertices()[0], Vector3(0, 0, 0));
    // The bind pose takes (0, 1, 0) to (0, 0, 0) in the arm's space, and the arm's new pose puts
    // that at (2, 1, 0).
    EXPECT_EQ(baked.vertices()[1], Vector3(2, 1, 0));
}

TEST_F(RenderMesh, LinePositionsRefuseOutOfRangeIndices) {
    auto* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(2, {0, 0, 5});
    // With a count of 3 the valid indices are 0 to 2, so this is the first one past the end.
    line->SetPosition(3, {9, 9, 9});
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
    EXPECT_EQ(line->GetPosition(2), Vector3(0, 0, 5));
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.1f);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.2f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.1f);
}

class RenderCamera : public RenderMesh {};

TEST_F(RenderCamera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // This camera is enabled and older than the others but has no tag, so main() would return it
    // if it ignored tags.
    auto* other = GameObject::Create("Ui")->AddComponent<Camera>();
    GameObject* a = GameObject::Create("A");
    a->SetTag("MainCamera");
    auto* first = a->AddComponent<Camera>();
    GameObject* b = GameObject::Create("B");
    b->SetTag("MainCamera");
    auto* second = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    (void)other;
}

TEST_F(RenderCamera, ScreenAndWorldPointsRoundTrip) {
    GameObject* go = GameObject::Create("Cam");
    auto* cam = go->AddComponent<Camera>();
    go->transform()->SetPosition({0, 10, -10});
    go->transform()->SetRotation(Quaternion::Euler(45, 0, 0));
    EXPECT_EQ(cam->pixelWidth(), Screen::width());
    EXPECT_EQ(cam->pixelHeight(), Screen::height());

    // The point straight ahead lands in the middle of the screen.
    const Vector3 ahead = go->transform()->position() + go->transform()->forward() * 7.0f;
    const Vector3 centre = cam->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, Screen::width() * 0.5f, 1e-2f);
    EXPECT_NEAR(centre.y, Screen::height() * 0.5f, 1e-2f);
    // The z of a screen point is the distance in world units along the camera's forward axis,
    // which ScreenToWorldPoint needs to undo the projection.
    EXPECT_NEAR(centre.z, 7.0f, 1e-4f);

    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        const Vector3 world(1.5f, 0.25f, 2.0f);
        const Vector3 screen = cam->WorldToScreenPoint(world);
        EXPECT_EQ(cam->ScreenToWorldPoint(screen), world) << "ortho " << ortho;
        const Ray ray = cam->ScreenPointToRay(screen);
        // With a unit direction this is the ray parameter nearest to the point, so the distance
        // checked next is how far the ray misses it.
        const float along = Vector3::Dot(world - ray.origin(), ray.direction());
        EXPECT_LT(Vector3::Distance(ray.GetPoint(along), world), 1e-4f) << "ortho " << ortho;
    }
}

}  // namespace
}  // namespace engine::test
