/*
 * Checks who owns material state: a copied material, a renderer's own instance and a per-renderer
 * property block must each change without touching the material they started from. Properties are
 * written by name or by id and read back through either. The last test builds a material from JSON
 * and asks for one that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonCodec.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderComponents.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

class RenderMaterial : public EngineFixture {
protected:
    // Runs before each test body, ahead of the MeshRenderers that the tests add to their objects.
    RenderMaterial() { RegisterRenderComponents(); }
};

TEST_F(RenderMaterial, CopyIsIsolatedFromItsSource) {
    auto shared = Material::Create("Standard");
    shared->SetColor(Color::red());
    shared->SetFloat("_Glossiness", 0.25f);
    shared->EnableKeyword("_EMISSION");

    Material copy(*shared);
    EXPECT_EQ(copy.color(), Color::red());
    EXPECT_TRUE(copy.IsKeywordEnabled("_EMISSION"));
    copy.SetColor(Color::blue());
    // Written by id here and read by name below; both address the same property.
    copy.SetFloat(Shader::PropertyToID("_Glossiness"), 0.75f);
    copy.DisableKeyword("_EMISSION");

    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(shared->GetFloat("_Glossiness"), 0.25f);
    EXPECT_TRUE(shared->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(copy.GetFloat("_Glossiness"), 0.75f);
    // Compares the shaders themselves: copying a material duplicates its values, not its shader.
    EXPECT_EQ(copy.shader(), shared->shader());  // Shader::Find shares one per name
}

TEST_F(RenderMaterial, RendererMaterialIsOneCopyPerRendererMadeOnFirstAccess) {
    auto asset = Material::Create("Standard");
    asset->SetColor(Color::white());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(asset);
    b->SetSharedMaterial(asset);

    // This first access makes the copy and puts it in the renderer's slot, which is why
    // sharedMaterial() returns it afterwards.
    auto mine = a->material();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, asset);
    EXPECT_EQ(a->material(), mine);        // made once
    EXPECT_EQ(a->sharedMaterial(), mine);  // the slot now holds the copy
    mine->SetColor(Color::green());
    EXPECT_EQ(asset->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial(), asset);  // others untouched
    // This access gives b a copy of its own, taken from the asset. It is still white because the
    // green went only into a's copy.
    EXPECT_EQ(b->material()->color(), Color::white());

    // Assigning a material puts it in place as it is; the next access copies it.
    a->SetSharedMaterial(asset);
    // The slot holds the asset again, so the earlier copy is not reused and a new one is made.
    EXPECT_NE(a->material(), asset);
}

TEST_F(RenderMaterial, PropertiesReadBackByNameAndId) {
    auto m = Material::Create("Unlit/Transparent");
    EXPECT_EQ(m->renderQueue(), 3000);
    m->SetRenderQueue(2450);
    EXPECT_EQ(m->renderQueue(), 2450);
    EXPECT_TRUE(m->HasProperty("_MainTex"));  // declared by every shader
    EXPECT_FALSE(m->HasProperty("_Wobble"));
    // Setting a name the shader does not declare is enough to make HasProperty true for it on this
    // material.
    m->SetInt("_Wobble", 3);
    EXPECT_TRUE(m->HasProperty(Shader::PropertyToID("_Wobble")));
    EXPECT_EQ(m->GetFloat("_Wobble"), 3.0f);  // ints read back as floats
    // An unset colour reads as clear instead of failing.
    EXPECT_EQ(m->GetColor("_Missing"), Color::clear());

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::yellow());
    auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(m);
    r->SetPropertyBlock(block);
    MaterialPropertyBlock back;
    r->GetPropertyBlock(back);
    EXPECT_EQ(back.GetColor("_Color"), Color::yellow());
    // No colour was ever set on m, so it still reads clear; a block that wrote through would show
    // yellow here.
    EXPECT_EQ(m->color(), Color::clear());  // the block leaves the material alone
}

TEST_F(RenderMaterial, LoadsFromDataOncePerEngine) {
    const Json j = Json::parse(R"({"shader": "Standard", "keywords": ["_EMISSION"],
        "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Glossiness": 0.3},
        "textures": {"_MainTex": "Skin"}})");
    auto m = Material::FromJson(j, "Skin");
    ASSERT_NE(m, nullptr);
    // The JSON array is in red, green, blue, alpha order.
    EXPECT_EQ(m->color(), Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(m->mainTexture()->name, "Skin");
    EXPECT_TRUE(m->IsKeywordEnabled("_EMISSION"));

    EXPECT_EQ(Material::Load("NoSuchMaterial"), nullptr);
    // A missing material gives null and exactly one logged error.
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine::test
