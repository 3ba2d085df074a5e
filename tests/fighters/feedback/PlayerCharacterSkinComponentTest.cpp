// The player's fighter wears the wardrobe's worn skin: its mesh when it has
// one, its own copies of the skin's materials, and the skin's effect from
// the fighter's initialisation (at injection).

#include "fighters/feedback/PlayerCharacterSkinComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "services/wardrobe/WardrobeService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fighters/RecordingFeedback.h"
#include "tests/support/fighters/StubFighter.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::Characters::test {
namespace {

using Services::Wardrobe::SkinData;
using Services::Wardrobe::SkinGroupData;
using Services::Wardrobe::WardrobeService;
using Services::Wardrobe::WardrobeSettings;
using MaterialPtr = std::shared_ptr<engine::Material>;

// The name is what tells materials apart in these tests: a copy keeps its name but is a different
// object, so names show which material it came from and pointers show whether it was copied.
MaterialPtr Coloured(const std::string& name) {
    MaterialPtr material = engine::Material::Create("Standard");
    material->name = name;
    return material;
}

/// A player's fighter with the real skin component and a skinned renderer
/// in its visual data, dressed as the template dresses it.
struct SkinnedFighter {
    explicit SkinnedFighter(WardrobeService& wardrobe)
        : stub("Fighter", {}, CharacterType::Player, [&](engine::DiContainer& c, StubFighter& s) {
              // Dresses the fighter as the template would: a capsule mesh and one material. Both
              // differ from what the skins bring, so the checks can tell what was replaced and
              // what was kept.
              renderer = s.root->AddComponent<engine::SkinnedMeshRenderer>();
              renderer->SetSharedMesh(engine::Mesh::Primitive(engine::PrimitiveType::Capsule));
              renderer->SetSharedMaterials({templateMaterial});
              s.control->visualData.skinnedMeshRenderer = renderer;
              // The recording effects take the place of the real component, so the skin's effect
              // request is noted down and no pool is needed.
              c.Rebind<ICharacterEffectsComponent<>>().FromInstance(effects);
              // Kept in a member as well as bound in the container, so that a test can ask the
              // same component which skin it wears.
              skin = std::make_shared<PlayerCharacterSkinComponent>(*s.control, wardrobe,
                                                                    *s.control);
              c.Rebind<ICharacterSkinComponent>().FromInstance(skin);
          }) {}

    MaterialPtr templateMaterial = Coloured("Template");
    std::shared_ptr<RecordingEffects> effects = std::make_shared<RecordingEffects>();
    std::shared_ptr<PlayerCharacterSkinComponent> skin;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    // Must stay the last member. The function passed to its constructor uses the template material
    // and the effects and sets the renderer and the skin; declared earlier, it would run before
    // those members exist, and their initialisers would then overwrite what it had set.
    StubFighter stub;
};

class PlayerCharacterSkinComponentTest : public engine::test::EngineFixture {
protected:
    // The three skins cover the cases from full to empty: Frost has a mesh, two materials and an
    // effect, Red has just a material, and Plain has nothing but its name.
    PlayerCharacterSkinComponentTest() {
        RegisterGameTypes();
        SkinData frost;
        frost.skinName = "Frost";
        frost.skinMaterial = ice;
        frost.additionalSkinMaterials = {snow};
        frost.skinMesh = engine::Mesh::Primitive(engine::PrimitiveType::Sphere);
        frost.visualEffectType = VisualEffectType::FrostVipSkin;
        SkinData red;
        red.skinName = "Red";
        red.skinMaterial = Coloured("Red");
        SkinData plain;
        plain.skinName = "Plain";
        catalogue = {SkinGroupData{"Vip", {frost}}, SkinGroupData{"Basic", {red, plain}}};
    }
    // The service is built on the first call and then reused, so a second call changes the skin on
    // the same wardrobe. The skin is opened before it is put on, as none of the test's skins has
    // been unlocked by play.
    WardrobeService& Wear(const std::string& group, const std::string& skin) {
        if (!wardrobe)
            wardrobe = std::make_unique<WardrobeService>(prefs, catalogue,
                                                         WardrobeSettings{"Basic", "Red"});
        wardrobe->SetSkinStatusOpen(group, skin);
        wardrobe->SetPlayerSkin(group, skin);
        return *wardrobe;
    }

    MaterialPtr ice = Coloured("Ice");
    MaterialPtr snow = Coloured("Snow");
    std::vector<SkinGroupData> catalogue;
    Tests::FakePreferenceManager prefs;
    // Declared after the preferences it was built on, so it is destroyed before them.
    std::unique_ptr<WardrobeService> wardrobe;
};

TEST_F(PlayerCharacterSkinComponentTest, EachFighterWearsItsOwnCopiesOfTheSkin) {
    WardrobeService& worn = Wear("Vip", "Frost");
    SkinnedFighter a(worn);
    // A second fighter on the same wardrobe, needed to show that the copies are made per fighter
    // and not once per skin.
    SkinnedFighter b(worn);
    EXPECT_EQ(a.skin->SkinData().SkinName(), "Frost");
    // This compares pointers, so it relies on Primitive giving back the same mesh for the same
    // type on each call.
    EXPECT_EQ(a.renderer->sharedMesh(), engine::Mesh::Primitive(engine::PrimitiveType::Sphere));

    const std::vector<MaterialPtr> materials = a.renderer->sharedMaterials();
    // The skin's main material comes first and the additional ones follow, which makes two here.
    // The template's own material is replaced, not kept in front of them.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->name, "Ice");
    EXPECT_EQ(materials[1]->name, "Snow");
    EXPECT_NE(materials[0], ice);  // copies, not the wardrobe's assets
    EXPECT_NE(materials[1], snow);
    EXPECT_NE(b.renderer->sharedMaterials()[0], materials[0]);  // nor another fighter's

    // The skin's effect started when the fighter was initialised.
    EXPECT_EQ(a.effects->skinEffects, std::vector<VisualEffectType>{VisualEffectType::FrostVipSkin});
}

TEST_F(PlayerCharacterSkinComponentTest, WhatTheSkinLacksTheTemplateKeeps) {
    {
        SCOPED_TRACE("no mesh: the template's mesh, the skin's material");
        SkinnedFighter fighter(Wear("Basic", "Red"));
        EXPECT_EQ(fighter.renderer->sharedMesh(),
                  engine::Mesh::Primitive(engine::PrimitiveType::Capsule));
        // Still one material: Red takes the template's place and is not added to it.
        ASSERT_EQ(fighter.renderer->sharedMaterials().size(), 1u);
        EXPECT_EQ(fighter.renderer->sharedMaterials()[0]->name, "Red");
    }
    {
        SCOPED_TRACE("no art at all: the template as it is");
        // Reuses the wardrobe from the block above, whose fighter is already gone, and switches it
        // from Red to Plain.
        SkinnedFighter fighter(Wear("Basic", "Plain"));
        // Compared by pointer, so the template's material must be left as it is; even a copy with
        // the same name would fail.
        EXPECT_EQ(fighter.renderer->sharedMaterials(),
                  std::vector<MaterialPtr>{fighter.templateMaterial});
        // The request is still made once, with None. Ignoring that value is left to the effects
        // component.
        EXPECT_EQ(fighter.effects->skinEffects, std::vector<VisualEffectType>{VisualEffectType::None});
    }
    // A skin without a mesh or materials is a normal case and must not be logged as an error.
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Brawnex::Characters::test
