// The menu podium: the shipped menu stage and league table's podium
// templates, placed under the preview fighter, swapped when a battle changes the league, hidden
// during a battle, the preview dressed in the worn skin; and the podium's flights.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "services/battle/BattleContext.h"
#include "services/battle/BattleContextCreatorController.h"
#include "services/battle/BattleService.h"
#include "services/economy/CurrencyService.h"
#include "services/league/LeagueMenuPodiumLoader.h"
#include "services/wardrobe/WardrobeService.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/BattleFakes.h"
#include "tests/support/services/FakePreferenceManager.h"

namespace Brawnex::League {
namespace {

using Currency::CurrencyType;
using Services::Wardrobe::SkinData;
using Services::Wardrobe::SkinGroupData;
using Services::Wardrobe::WardrobeService;

// Wraps a fixture member for a container that wants shared pointers. The deleter does nothing, so
// the pointer does not keep the object alive: the object must outlive its use through the
// container.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

SkinData Skin(std::string name, std::string mesh, std::string material) {
    SkinData skin;
    skin.skinName = std::move(name);
    // An empty mesh name leaves skinMesh unset, which stands for a skin that changes materials
    // alone.
    if (!mesh.empty()) skin.skinMesh = engine::Mesh::Load(mesh);
    skin.previewSkinMaterial = engine::Material::Load(material);
    return skin;
}

class LeaguePodiumTest : public engine::test::EngineFixture {
protected:
    LeaguePodiumTest() {
        RegisterGameTypes();
        progress = engine::Assets::Load<LeagueProgressInstaller>();
        // Rookie brings a mesh and a material, Gold a material alone. Rookie is named as the
        // default skin below, so it is what the preview wears at first.
        SkinGroupData basic{
            "Basic", {Skin("Rookie", "Sphere", "FighterSkin"), Skin("Gold", "", "Podium/Golden")}};
        wardrobe = std::make_unique<WardrobeService>(
            prefs, std::vector<SkinGroupData>{basic},
            Services::Wardrobe::WardrobeSettings{"Basic", "Rookie"});
        // The single controller supplies the battle context steps; the results go to a recording
        // fake, so no reward or score logic runs along with the podium.
        battle = std::make_unique<BattleService>(
            std::vector<std::shared_ptr<IBattleController>>{
                std::make_shared<BattleContextCreatorController>()},
            std::make_shared<test::RecordingResults>(calls));
    }

    // The loader lets go of the services before they go.
    ~LeaguePodiumTest() override { engine::Object::DestroyImmediate(fighter); }

    /// The shipped menu stage, injected by the container as the menu scene
    /// would be, then started with `cups` cups.
    void Open(float cups) {
        // The cups are set before the stage exists, because the loader picks the first podium from
        // them when it starts.
        currency.SetCurrencyValue({{CurrencyType::Cups, cups}});
        container = std::make_shared<engine::DiContainer>();
        // The shipped league table is bound by its own installer, so the podium templates under
        // test are the ones in the asset.
        container->InstallInstance(*progress);
        container->Bind<Services::IPreferenceManager>().FromInstance(
            Unowned<Services::IPreferenceManager>(prefs));
        container->Bind<Currency::ICurrencyService>().FromInstance(
            Unowned<Currency::ICurrencyService>(currency));
        container->Bind<IBattleService>().FromInstance(Unowned<IBattleService>(*battle));
        container->Bind<LeagueMenuPodiumLoader::Wardrobe>().FromInstance(
            Unowned<LeagueMenuPodiumLoader::Wardrobe>(*wardrobe));
        // Instantiating through the container injects the components of the prefab, so each
        // binding above has to be made before this call.
        engine::GameObject* stage =
            container->InstantiatePrefab(engine::Resources::Load<engine::GameObject>("MenuPodium"));
        ASSERT_NE(stage, nullptr);
        loader = stage->GetComponentInChildren<LeagueMenuPodiumLoader>();
        ASSERT_NE(loader, nullptr);
        // The test works with the objects the loader itself refers to, so a reference lost in the
        // prefab fails here and not later as a null access.
        fighter = loader->fighter.get();
        background = loader->background.get();
        meshContainer = loader->meshContainer.get();
        model = loader->previewModelSkinnedMeshRenderer.get();
        ASSERT_TRUE(fighter && background && meshContainer && model);
        // The loader sits on the fighter object itself. Destroying the fighter in the destructor
        // therefore destroys the loader too.
        EXPECT_EQ(fighter, loader->gameObject());
        // One frame lets the loader start and place its podium before a test looks at it.
        RunFrames(1);
    }

    /// A battle from ready to its end, with the cups the battle leaves.
    void Battle(float cupsAfter, const std::function<void()>& during = {}) {
        // The order matters: the battle begins, a preprocessor is requested, the player is
        // authorised, and the preprocessor is completed. Readiness is asserted after the last of
        // these. A failed assertion leaves this helper but not the calling test.
        auto context = std::make_shared<BattleContext>();
        battle->BeginBattle(context);
        test::FakePreprocessor spawner;
        battle->RequestPreprocessorExecution(spawner);
        auto* player = engine::GameObject::Create("Player")->AddComponent<test::FakeFighter>();
        player->type = Characters::CharacterType::Player;
        battle->AuthorizePlayer(*player);
        battle->CompletePreprocessor(spawner);
        ASSERT_TRUE(battle->IsBattleReady());
        // Runs while the battle is ready and not yet ended, the one moment at which the hidden
        // state can be checked.
        if (during) during();
        // The cups change before the battle ends, so the loader sees the new league when it reacts
        // to the end. The frame after that lets the swap finish.
        currency.SetCurrencyValue({{CurrencyType::Cups, cupsAfter}});
        battle->EndBattle(BattleResult::Victory, BattleEndReason::None);
        RunFrames(1);
    }

    // Checks both halves of a placement: the fighter is a child of the podium's stand, at its
    // origin and turned by 180 degrees, and the podium hangs under the pivot. The angle has a
    // tolerance because it is read back from a rotation.
    void ExpectStandsOn(LeaguePodiumControl* podium, LeagueType::Type league) {
        ASSERT_NE(podium, nullptr);
        EXPECT_TRUE(podium->IsCurrentLeague(league));
        EXPECT_TRUE(podium->gameObject()->activeInHierarchy());
        EXPECT_EQ(fighter->transform()->parent(), podium->FighterPositionTransform());
        EXPECT_EQ(fighter->transform()->localPosition(), engine::Vector3::zero());
        EXPECT_NEAR(fighter->transform()->localEulerAngles().y, 180.0f, 1e-3f);
        ASSERT_NE(podium->transform()->parent(), nullptr);
        EXPECT_EQ(podium->transform()->parent()->gameObject()->name(), "Pivot");
    }

    Tests::FakePreferenceManager prefs;
    // Built on the preferences, so it must be declared after them.
    Currency::CurrencyService currency{prefs};
    std::unique_ptr<WardrobeService> wardrobe;
    std::unique_ptr<BattleService> battle;
    std::shared_ptr<LeagueProgressInstaller> progress;
    std::vector<std::string> calls;
    engine::Transform* meshContainer = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* fighter = nullptr;
    engine::SkinnedMeshRenderer* model = nullptr;
    LeagueMenuPodiumLoader* loader = nullptr;
    std::shared_ptr<engine::DiContainer> container;  // owns what the loader was given
};

TEST_F(LeaguePodiumTest, FirstStartPlacesThePlayersLeaguePodiumAndDressesThePreview) {
    ASSERT_TRUE(progress);
    Open(160);  // Bronze from 150 cups
    LeaguePodiumControl* podium = loader->LeaguePodium();
    ExpectStandsOn(podium, LeagueType::Type::Bronze);
    // Placed at the container's place, under the pivot made there.
    EXPECT_EQ(podium->transform()->position(), meshContainer->position());
    EXPECT_EQ(podium->transform()->parent()->position(), meshContainer->position());
    // Rookie's mesh and material from the fixture: the preview is dressed at the start without a
    // skin change being made.
    EXPECT_EQ(model->sharedMesh(), engine::Mesh::Load("Sphere"));
    EXPECT_EQ(model->sharedMaterials(), std::vector<std::shared_ptr<engine::Material>>{
                                            engine::Material::Load("FighterSkin")});
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(LeaguePodiumTest, ABattleHidesThePodiumAndALeagueChangeSwapsIt) {
    Open(10);
    // Held as an engine reference and not as a raw pointer, since the podium is destroyed later in
    // the test and the reference then reads as null.
    engine::Ref<LeaguePodiumControl> wooden = loader->LeaguePodium();
    ExpectStandsOn(wooden.get(), LeagueType::Type::Wooden);

    // Same league after the battle: the same podium comes back.
    Battle(40, [&] {
        EXPECT_FALSE(background->activeSelf());
        EXPECT_FALSE(wooden->gameObject()->activeSelf());
    });
    EXPECT_TRUE(background->activeSelf());
    // The same object returns: 10 and 40 cups both lie in Wooden, so nothing is rebuilt.
    EXPECT_EQ(loader->LeaguePodium(), wooden.get());
    ExpectStandsOn(wooden.get(), LeagueType::Type::Wooden);

    // Promoted to Golden: the old podium goes, the fighter moves to the new one.
    Battle(520);
    // A null reference shows that the old podium was destroyed and not merely hidden.
    EXPECT_EQ(wooden.get(), nullptr);
    ExpectStandsOn(loader->LeaguePodium(), LeagueType::Type::Golden);
    // The fighter was a child of the old podium's stand. It has to be moved to the new podium
    // before the old one is destroyed, or it would go with it.
    EXPECT_TRUE(fighter->activeInHierarchy());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(LeaguePodiumTest, ASkinChangeRedressesThePreviewAtOnce) {
    Open(0);
    // Gold has to be opened before it can be worn in this test. No frame is run after the change,
    // so the loader must react within the call.
    wardrobe->SetSkinStatusOpen("Basic", "Gold");
    wardrobe->SetPlayerSkin("Basic", "Gold");
    // Gold has no mesh: the model keeps the previous one and takes the materials.
    EXPECT_EQ(model->sharedMesh(), engine::Mesh::Load("Sphere"));
    EXPECT_EQ(model->sharedMaterials(), std::vector<std::shared_ptr<engine::Material>>{
                                            engine::Material::Load("Podium/Golden")});
}

TEST_F(LeaguePodiumTest, PodiumFliesBetweenItsMenuAndWardrobePlaces) {
    Open(0);
    LeaguePodiumControl* podium = loader->LeaguePodium();
    // The first material stands for the podium's colour in this test. The places are read while
    // the podium still rests at its menu place, before a flight moves it.
    const std::shared_ptr<engine::Material> material = podium->podiumMaterials.at(0);
    const engine::Vector3 menuPlace = podium->transform()->position();
    const engine::Vector3 wardrobePlace = podium->flyWardrobeTransform->position();
    // If both places were the same, the position checks below would pass without any movement.
    ASSERT_NE(menuPlace, wardrobePlace);

    // With true the podium jumps to its place and takes its colour during the call; with false it
    // flies there over flyDuration.
    podium->SetPodiumHidePosition(true);  // in the same frame
    EXPECT_EQ(podium->transform()->position(), wardrobePlace);
    EXPECT_EQ(material->color(), podium->podiumWardrobeColor);

    podium->SetPodiumMenuPosition(false);
    // Half the flight in whole frames, with the fraction cut off. A flight of 1 s at 0.02 s a
    // frame would give 25 frames.
    RunFrames(static_cast<int>(podium->flyDuration / kFrame / 2));
    const engine::Vector3 midway = podium->transform()->position();
    // The menu place is the higher of the two, so a podium on its way up lies strictly between
    // them.
    EXPECT_GT(midway.y, wardrobePlace.y);
    EXPECT_LT(midway.y, menuPlace.y);
    EXPECT_NE(material->color(), podium->podiumMenuColor);

    // A new flight first completes the running one.
    podium->SetPodiumHidePosition(false);
    // The interrupted flight jumps to its end, so the full menu colour is there before the new
    // flight has had a frame to change it.
    EXPECT_EQ(material->color(), podium->podiumMenuColor);
    // The two extra frames make up for the cut fraction and make sure the flight has ended.
    RunFrames(static_cast<int>(podium->flyDuration / kFrame) + 2);
    EXPECT_NEAR(podium->transform()->position().y, wardrobePlace.y, 1e-4f);
    EXPECT_EQ(material->color(), podium->podiumWardrobeColor);

    podium->SetPodiumMenuPosition(true);
    // The colour is changed after the podium has settled, so black can appear only if
    // SetPodiumColorHide reads the field at the time of the call. The podium itself must stay at
    // its menu place, the origin under its pivot.
    podium->podiumWardrobeColor = engine::Color::black();
    podium->SetPodiumColorHide();
    EXPECT_EQ(material->color(), engine::Color::black());
    EXPECT_EQ(podium->transform()->localPosition(), engine::Vector3::zero());
}

}  // namespace
}  // namespace Brawnex::League
