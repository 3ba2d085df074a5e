// The app as a player starts it: a real window under a virtual X server with
// Mesa's software GL, a screenshot after a fixed number of frames, and a look
// at the picture. Where the camera sees the floor and the fighters is worked
// out by running the same scene headless for the same frames (the run is
// deterministic) and projecting through its camera. In the demo scene the
// pixels there must have the hue of the materials drawn there, the floor must
// be darker where the fighter's shadow falls, and the title panel must hold
// text; in the first run's tutorial battle of the composed game the battle
// camera must show the player's fighter in the middle, the lit arena floor
// and every fighter; in the space station seen by an added camera the vent's
// laser beam must show across the vent.
//
// Skipped, with the reason, only when no X server can be started at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/draw/ImageFile.h"
#include "engine/json/JsonCodec.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "fighters/ICameraTarget.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterNicknameComponent.h"
#include "services/battle/IBattleService.h"
#include "ui/screens/hud/CharacterInfoPanelControl.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBoxes.h"
#include "tests/support/TestData.h"
#include "tests/support/VirtualDisplay.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraStateGameplay.h"

namespace {

namespace fs = std::filesystem;
using engine::test::HueSat;
using engine::Color;
using engine::Color32;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kFrames = 60;
constexpr const char* kScene = "Demo";
constexpr const char* kFighterRoot = "Fighter";
// The look of the fighter's chest: its shadow is looked for on the floor.
constexpr const char* kChest = "BreastVisual";
constexpr const char* kFloor = "Floor";
// Past the battle camera's settling on the player, before the countdown
// lets the fighters move; the app's default seed.
constexpr int kBattleFrames = 150;
constexpr unsigned kAppSeed = 1;

// Whether a pixel near (x, y) has the hue of `albedo` (lighting changes its
// brightness, not its hue).
bool ShowsColour(const engine::ImageRgba& image, int x, int y, const Color& albedo) {
    float wantHue = 0, wantSat = 0;
    HueSat(albedo.r, albedo.g, albedo.b, wantHue, wantSat);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const Color32 p = image.At(x + dx, y + dy);
            float hue = 0, sat = 0;
            HueSat(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, hue, sat);
            float diff = std::fabs(hue - wantHue);
            diff = std::min(diff, 360.0f - diff);
            if (sat > wantSat * 0.4f && diff < 22.0f) return true;
        }
    return false;
}

class ScreenshotTest : public engine::test::EngineFixture {
protected:
    ~ScreenshotTest() override {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    /// Runs the app in a window of kWidth x kHeight for `frames` frames with
    /// `options`, on an empty save, and reads its screenshot. Skips the test
    /// when no X server can be started.
    void Shoot(const std::string& options, int frames, engine::ImageRgba& image,
               int width = kWidth, int height = kHeight, fs::path data = {}) {
        if (data.empty()) data = engine::test::DataDir();
        MakeDir();
        const fs::path shot = dir_ / "shot.png";
        const std::string app = std::string("'") + BRAWLER_APP_PATH + "' --windowed " +
                                std::to_string(width) + "x" + std::to_string(height) +
                                " --frames " + std::to_string(frames) + " " + options +
                                " --screenshot '" + shot.string() + "' --save '" +
                                (dir_ / "prefs.db").string() + "' --data '" +
                                data.string() + "'";
        const engine::test::DisplayRun run =
            engine::test::RunUnderVirtualDisplay(app, 1280, 720, dir_ / "app.log");
        if (run.skipped) GTEST_SKIP() << run.reason;
        const std::string& output = run.output;
        ASSERT_EQ(run.status, 0) << "The app failed under the virtual X server:\n" << output;

        ASSERT_TRUE(engine::ImageFile::Read(shot, image)) << output;
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, height);
    }

    /// The test's scratch folder, made once and removed with the test.
    const fs::path& MakeDir() {
        if (dir_.empty()) {
            dir_ = fs::temp_directory_path() /
                   ("brawler-screenshot-" + std::to_string(::getpid()));
            fs::remove_all(dir_);
            fs::create_directories(dir_);
        }
        return dir_;
    }

    /// A data folder that is the game's, but for `scene` written as `doc`.
    fs::path DataWithScene(const std::string& scene, const engine::Json& doc) {
        const fs::path data = MakeDir() / "data";
        fs::create_directories(data / "scenes");
        const fs::path source = engine::test::DataDir();
        for (const auto& entry : fs::directory_iterator(source))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), data / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(source / "scenes"))
            if (entry.path().filename() != scene + ".json")
                fs::create_symlink(entry.path(), data / "scenes" / entry.path().filename());
        std::ofstream(data / "scenes" / (scene + ".json")) << doc.dump();
        return data;
    }

    /// Where a world point shows in the picture through the main camera of
    /// the headless replay; false when it is off the picture.
    static bool PixelOf(const engine::Vector3& world, int& x, int& y, int width = kWidth,
                        int height = kHeight) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        x = static_cast<int>(std::lround(s.x));
        y = height - 1 - static_cast<int>(std::lround(s.y));
        return s.z > 0.0f && x >= 2 && y >= 2 && x < width - 2 && y < height - 2;
    }

    /// The windowed run of the composed game, headless: the app's seed, an
    /// empty save, the picture's size.
    void ReplayGame(int frames, int width, int height) {
        engine::Random::InitState(kAppSeed);
        engine::PlayerPrefs::UseStore(nullptr);
        engine::DataPath::SetRoot(engine::test::DataDir());
        Brawnex::App::Bootstrap();
        engine::Screen::SetSize(width, height);
        ASSERT_TRUE(Brawnex::App::LoadGameScene());
        RunFrames(frames, 1.0f / 60.0f);
    }

    struct Parts {
        int seen = 0;
        int match = 0;
        Color colour;  // the last seen part's
    };
    /// The centres of the clearly coloured parts under `root`: those on the
    /// picture and not `hidden`, and of them those that show their hue.
    static Parts LookAtParts(const engine::ImageRgba& image, engine::GameObject& root,
                             const std::function<bool(const engine::Vector3&)>& hidden = {}) {
        Parts parts;
        for (auto* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
            const auto material = r->sharedMaterial();
            if (!material) continue;
            const Color c = material->color();
            float hue = 0, sat = 0;
            HueSat(c.r, c.g, c.b, hue, sat);
            if (sat < 0.3f) continue;  // too grey to tell by hue
            const engine::Vector3 centre = r->bounds().center;
            int x = 0, y = 0;
            if (!PixelOf(centre, x, y) || (hidden && hidden(centre))) continue;
            ++parts.seen;
            parts.colour = c;
            if (ShowsColour(image, x, y, c)) ++parts.match;
        }
        return parts;
    }

private:
    fs::path dir_;
};

TEST_F(ScreenshotTest, WindowShowsTheFloorTheFighterTheirShadowAndTheTitle) {
    engine::ImageRgba image;
    Shoot(std::string("--scene ") + kScene, kFrames, image);
    if (IsSkipped() || HasFatalFailure()) return;

    // Not blank: many distinct colours.
    std::vector<uint32_t> colours;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) {
            const Color32 p = image.At(x, y);
            colours.push_back((uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b);
        }
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_GT(colours.size(), 50u) << "the picture is nearly uniform";

    // The same scene headless, to know where things are.
    engine::DataPath::SetRoot(engine::test::DataDir());
    Brawnex::RegisterGameTypes();
    engine::Screen::SetSize(kWidth, kHeight);
    ASSERT_TRUE(engine::SceneManager::LoadScene(kScene).IsValid());
    RunFrames(kFrames, 1.0f / 60.0f);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);

    // The floor: points of it in front of the fighter and to its sides.
    engine::GameObject* floor = engine::GameObject::Find(kFloor);
    ASSERT_NE(floor, nullptr);
    const Color floorColour = floor->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    int floorSeen = 0, floorMatch = 0;
    for (float wx : {-2.5f, -1.2f, 1.2f, 2.5f})
        for (float wz : {-2.0f, -1.0f, 2.5f}) {
            int x = 0, y = 0;
            if (!PixelOf({wx, 0.0f, wz}, x, y)) continue;
            ++floorSeen;
            if (ShowsColour(image, x, y, floorColour)) ++floorMatch;
        }
    ASSERT_GE(floorSeen, 6);
    EXPECT_GE(floorMatch * 10, floorSeen * 8) << floorMatch << " of " << floorSeen
                                              << " floor points show the floor's colour";

    // The fighter: the centre of each of its coloured parts.
    engine::GameObject* fighter = engine::GameObject::Find(kFighterRoot);
    ASSERT_NE(fighter, nullptr);
    const Parts parts = LookAtParts(image, *fighter);
    const int partsSeen = parts.seen, partsMatch = parts.match;
    const Color partColour = parts.colour;
    ASSERT_GE(partsSeen, 8);
    EXPECT_GE(partsMatch * 10, partsSeen * 7) << partsMatch << " of " << partsSeen
                                              << " fighter parts show their colour";
    // The check tells colours apart: the floor does not pass for the fighter.
    int floorAsFighter = 0;
    for (float wx : {-2.5f, -1.2f, 1.2f, 2.5f})
        for (float wz : {-2.0f, -1.0f, 2.5f}) {
            int x = 0, y = 0;
            if (PixelOf({wx, 0.0f, wz}, x, y) && ShowsColour(image, x, y, partColour))
                ++floorAsFighter;
        }
    EXPECT_LE(floorAsFighter * 10, floorSeen * 2);

    // Shadowed: where the sun casts the chest's shadow on the floor, the
    // floor is darker than beside it.
    auto brightness = [&](int x, int y) {
        const Color32 p = image.At(x, y);
        return (p.r + p.g + p.b) / 3.0f;
    };
    const engine::Light* sun = engine::Light::MainDirectional();
    engine::GameObject* chest = engine::GameObject::Find(kChest);
    ASSERT_NE(sun, nullptr);
    ASSERT_NE(chest, nullptr);
    const engine::Vector3 l = sun->transform()->forward();
    const engine::Vector3 c = chest->transform()->position();
    const engine::Vector3 shadow = c - l * (c.y / l.y);
    const engine::Vector3 lit = shadow + engine::Vector3(-1.5f, 0.0f, 0.0f) * (shadow.x > 0 ? 1 : -1);
    int sx = 0, sy = 0, lx = 0, ly = 0;
    ASSERT_TRUE(PixelOf(shadow, sx, sy));
    ASSERT_TRUE(PixelOf(lit, lx, ly));
    EXPECT_LT(brightness(sx, sy), 0.8f * brightness(lx, ly))
        << "no shadow at " << sx << "," << sy;

    // UI text: the title panel holds light text pixels on its dark ground.
    engine::GameObject* panel = engine::GameObject::Find("TitlePanel");
    ASSERT_NE(panel, nullptr);
    const auto corners = panel->GetComponent<engine::RectTransform>()->worldCorners();
    int light = 0, dark = 0;
    for (int y = kHeight - 1 - int(corners[1].y); y < kHeight - 1 - int(corners[0].y); ++y)
        for (int x = int(corners[0].x); x < int(corners[2].x); ++x) {
            if (brightness(x, y) > 200) ++light;
            if (brightness(x, y) < 80) ++dark;
        }
    EXPECT_GT(light, 150) << "no text in the title panel";
    EXPECT_GT(dark, light * 2);
}

// The first run composes the game scene and the fight tutorial begins its
// battle in the tutorial room, whose floor is a grey slab with its top at
// y = 0 over x -6..6, z -6..3 (walls around, the pit beyond z = 3).
TEST_F(ScreenshotTest, TheTutorialBattleShowsThePlayerInTheMiddleTheLitFloorAndTheFighters) {
    engine::ImageRgba image;
    Shoot("", kBattleFrames, image);
    if (IsSkipped() || HasFatalFailure()) return;

    ReplayGame(kBattleFrames, kWidth, kHeight);
    if (HasFatalFailure()) return;
    engine::DiContainer& game =
        *engine::SceneContext::FindByName(Brawnex::App::kGameScene)->Container();
    auto battle = game.Resolve<Brawnex::IBattleService>();
    ASSERT_TRUE(battle->IsBattle());
    Brawnex::Characters::ICharacterEntity* player = battle->PlayerFighter();
    ASSERT_NE(player, nullptr);
    auto controller = game.Resolve<Brawnex::CameraController>();
    ASSERT_NE(dynamic_cast<Brawnex::CameraStateGameplay*>(controller->CameraState()), nullptr)
        << "the battle camera follows the player";
    ASSERT_EQ(engine::Camera::main(), controller->Camera());

    // The camera looks at the player's fighter.
    const auto* target = dynamic_cast<const Brawnex::Characters::ICameraTarget*>(player);
    ASSERT_NE(target, nullptr);
    int px = 0, py = 0;
    ASSERT_TRUE(PixelOf(target->CameraTargetPosition(), px, py));
    EXPECT_NEAR(px, kWidth / 2, kWidth / 10);
    EXPECT_NEAR(py, kHeight / 2, kHeight / 6);

    std::vector<Brawnex::Characters::ICharacterEntity*> fighters{player};
    for (const auto& other : battle->OtherFighters()) fighters.push_back(other.get());
    ASSERT_EQ(fighters.size(), 3u) << "the player and the two tutorial bots";

    // The floor, away from the fighters and their shadows and out of the
    // walls' shadows: lit grey, unlike the blue of the sky and the dark of a
    // screen-wide overlay.
    auto nearAFighter = [&](float x, float z) {
        for (auto* f : fighters) {
            const engine::Vector3 p = f->RootObject()->transform()->position();
            if (std::hypot(p.x - x, p.z - z) < 2.0f) return true;
        }
        return false;
    };
    int floorSeen = 0, floorLit = 0;
    std::vector<engine::Vector3> floorPoints;
    for (float wx : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f})
        for (float wz : {-2.5f, -1.0f, 0.5f, 2.0f}) {
            int x = 0, y = 0;
            if (nearAFighter(wx, wz) || !PixelOf({wx, 0.0f, wz}, x, y)) continue;
            floorPoints.push_back({wx, 0.0f, wz});
            ++floorSeen;
            const Color32 p = image.At(x, y);
            float hue = 0, sat = 0;
            HueSat(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, hue, sat);
            if (sat < 0.3f && (p.r + p.g + p.b) / 3.0f > 90.0f) ++floorLit;
        }
    ASSERT_GE(floorSeen, 8);
    EXPECT_GE(floorLit * 10, floorSeen * 8)
        << floorLit << " of " << floorSeen << " floor points show the lit floor";

    // Every fighter: the centres of its coloured parts that no wall hides.
    const int environment = (1 << 0) | (1 << 9);  // walls and floors
    const engine::Vector3 eye = engine::Camera::main()->transform()->position();
    auto behindAWall = [&](const engine::Vector3& point) {
        const engine::Vector3 ray = point - eye;
        return engine::Physics::Raycast(eye, ray.normalized(), ray.magnitude() - 0.05f, environment,
                                        engine::Physics::QTI::Ignore);
    };
    Color partColour;
    for (auto* fighter : fighters) {
        const Parts parts = LookAtParts(image, *fighter->RootObject(), behindAWall);
        partColour = parts.colour;
        EXPECT_GE(parts.seen, 4) << fighter->RootObject()->name();
        EXPECT_GE(parts.match * 10, parts.seen * 7)
            << parts.match << " of " << parts.seen << " parts of " << fighter->RootObject()->name()
            << " show their colour";
    }
    // The check tells colours apart: the floor does not pass for a fighter.
    int floorAsFighter = 0;
    for (const engine::Vector3& point : floorPoints) {
        int x = 0, y = 0;
        if (PixelOf(point, x, y) && ShowsColour(image, x, y, partColour)) ++floorAsFighter;
    }
    EXPECT_LE(floorAsFighter * 10, floorSeen * 2);
    engine::PlayerPrefs::UseStore(nullptr);
}

// The tutorial battle on a portrait phone screen, once the countdown is over:
// over each fighter's head its panel with its nickname and a green health
// bar with the number, the stick at rest at the bottom left and the drop
// button, blocked while the player holds nothing, at the bottom right.
TEST_F(ScreenshotTest, TheTutorialBattleHudShowsAHeadPanelOverEachFighterAndTheStick) {
    constexpr int kPhoneWidth = 540;
    constexpr int kPhoneHeight = 960;
    constexpr int kHudFrames = 300;
    engine::ImageRgba image;
    Shoot("", kHudFrames, image, kPhoneWidth, kPhoneHeight);
    if (IsSkipped() || HasFatalFailure()) return;

    ReplayGame(kHudFrames, kPhoneWidth, kPhoneHeight);
    if (HasFatalFailure()) return;
    engine::DiContainer& game =
        *engine::SceneContext::FindByName(Brawnex::App::kGameScene)->Container();
    auto battle = game.Resolve<Brawnex::IBattleService>();
    ASSERT_TRUE(battle->IsBattle());
    ASSERT_FALSE(battle->IsBattlePaused()) << "the countdown is over";
    std::vector<Brawnex::Characters::ICharacterEntity*> fighters{battle->PlayerFighter()};
    for (const auto& other : battle->OtherFighters()) fighters.push_back(other.get());
    ASSERT_EQ(fighters.size(), 3u);
    ASSERT_NE(fighters[0], nullptr);

    auto light = [](Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    auto green = [](Color32 p) { return engine::test::HasHue(p, 120.0f, 35.0f); };
    const auto panels = engine::Object::FindObjectsOfType<Brawnex::UI::CharacterInfoPanelControl>();
    for (auto* fighter : fighters) {
        const std::string nickname = fighter->CharacterNicknameComponent()->Nickname();
        SCOPED_TRACE(nickname);
        auto panel = std::find_if(panels.begin(), panels.end(),
                                  [&](auto* p) { return p->Character() == fighter; });
        ASSERT_NE(panel, panels.end()) << "no head panel";
        EXPECT_EQ((*panel)->nicknameText->text(), nickname);
        const float health = fighter->CharacterLiveComponent()->Health();
        EXPECT_EQ((*panel)->healthText->text(), std::to_string(static_cast<int>(health)));

        // The head's pixel; the panel's bar and nickname above it.
        auto& body =
            dynamic_cast<Brawnex::Characters::IDataHoldable<Brawnex::Characters::CharacterPhysicalData>&>(
                *fighter);
        int hx = 0, hy = 0;
        ASSERT_TRUE(PixelOf(body.Data().CharacterHead()->transform()->position(), hx, hy,
                            kPhoneWidth, kPhoneHeight));
        const engine::test::PixelBox bar =
            engine::test::PixelBoxOf(*(*panel)->barTransform, kPhoneWidth, kPhoneHeight);
        const engine::test::PixelBox name = engine::test::PixelBoxOf(
            *(*panel)->nicknameText->GetComponent<engine::RectTransform>(), kPhoneWidth,
            kPhoneHeight);
        ASSERT_FALSE(bar.empty());
        EXPECT_LT(bar.y1, hy) << "the bar is above the head";
        EXPECT_GT(hy - bar.y1, 10);
        EXPECT_LT(hy - bar.y1, kPhoneHeight / 6);
        EXPECT_NEAR(bar.centerX(), hx, bar.width() / 2.0f);
        EXPECT_LE(name.y1, bar.y0 + 2) << "the nickname is over the bar";
        EXPECT_GT(engine::test::ShareOf(image, bar, green), 0.3f) << "the full health bar is green";
        EXPECT_GT(engine::test::ShareOf(image, bar, light), 0.015f) << "the health number";
        EXPECT_GT(engine::test::ShareOf(image, name, light), 0.05f) << "the nickname";
    }

    // The stick rests left of the drop button in the lower half: a light
    // knob in a ring; the drop button shows its blocked (red) sprite.
    engine::test::PixelBox stick, knob, drop;
    ASSERT_TRUE(engine::test::FindPixelBox("Stick", kPhoneWidth, kPhoneHeight, stick));
    ASSERT_TRUE(engine::test::FindPixelBox("StickKnob", kPhoneWidth, kPhoneHeight, knob));
    ASSERT_TRUE(engine::test::FindPixelBox("DropButton", kPhoneWidth, kPhoneHeight, drop));
    EXPECT_GT(stick.y0, kPhoneHeight / 2);
    EXPECT_LT(stick.x1, drop.x0);
    EXPECT_GT(stick.width(), kPhoneWidth / 6);
    EXPECT_LT(stick.width(), kPhoneWidth / 2);
    EXPECT_GT(engine::test::ShareOf(image, knob, light), 0.35f) << "the knob";
    EXPECT_GT(engine::test::ShareOf(image, drop,
                                    [](Color32 p) { return engine::test::HasHue(p, 0.0f, 20.0f); }),
              0.02f)
        << "the blocked drop button";
    engine::PlayerPrefs::UseStore(nullptr);
}

TEST_F(ScreenshotTest, TheSpaceStationLaserShowsAcrossTheVent) {
    // The arena as shipped, with a camera looking at the vent wall.
    engine::DataPath::SetRoot(engine::test::DataDir());
    engine::Json scene;
    ASSERT_TRUE(engine::DataPath::ReadJson("scenes/SpaceStation.json", "Scene", scene));
    std::vector<engine::Vector3> beam;
    for (const auto& object : scene["objects"])
        if (object.value("name", "") == "VentLaser")
            for (const auto& component : object["components"])
                if (component["type"] == "Engine.LineRenderer")
                    for (const auto& p : component["fields"]["positions"])
                        beam.push_back({p["x"].get<float>(), p["y"].get<float>(),
                                        p["z"].get<float>()});
    ASSERT_EQ(beam.size(), 2u) << "the vent's laser line";
    const engine::Vector3 eye{0, 7, -6};
    const engine::Vector3 euler{25, 0, 0};
    auto vec = [](const engine::Vector3& v) {
        return engine::Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
    };
    const engine::Json camera{{"type", "Engine.Camera"}, {"fields", engine::Json::object()}};
    scene["objects"].push_back({{"id", 100000},
                                {"name", "Main Camera"},
                                {"tag", "MainCamera"},
                                {"transform", {{"position", vec(eye)}, {"euler", vec(euler)}}},
                                {"components", engine::Json::array({camera})}});
    const fs::path data = DataWithScene("SpaceStation", scene);

    constexpr int kW = 1280, kH = 720;
    engine::ImageRgba image;
    Shoot("--scene SpaceStation", 30, image, kW, kH, data);
    if (IsSkipped() || HasFatalFailure()) return;

    engine::Screen::SetSize(kW, kH);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition(eye);
    cameraObject->transform()->SetEulerAngles(euler);
    cameraObject->AddComponent<engine::Camera>();
    const auto laser = engine::Material::Load("LaserBeam");
    ASSERT_NE(laser, nullptr);
    // Along the middle of the beam, clear of the lamps at its ends.
    for (float t : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
        const engine::Vector3 point = beam[0] + (beam[1] - beam[0]) * t;
        int x = 0, y = 0;
        ASSERT_TRUE(PixelOf(point, x, y, kW, kH)) << t;
        EXPECT_TRUE(ShowsColour(image, x, y, laser->color()))
            << "no laser at " << x << "," << y << " (t " << t << ")";
    }
}

TEST_F(ScreenshotTest, TheClassroomRobotTeachersVisionConeLiesOnTheFloorWhileItSearches) {
    // Seed 1: the robot teacher cleans for 4 s, then searches with its cone
    // open; at frame 420 (7 s) the cone is fully open over the brown floor,
    // lime while it sees nobody and turning red while it watches a
    // knocked-out fighter (this battle's, by then). Nothing else in the room
    // has either strong hue over so much of the picture: before the search
    // it is about 1400 pixels (the fighters' shirts).
    constexpr int kW = 1280, kH = 720;
    engine::ImageRgba image;
    Shoot("--match --arena Classroom --seed 1", 420, image, kW, kH);
    if (IsSkipped() || HasFatalFailure()) return;
    int cone = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const engine::Color32 p = image.At(x, y);
            cone += (engine::test::HasHue(p, 75.0f, 20.0f, 0.5f) ||
                     engine::test::HasHue(p, 5.0f, 15.0f, 0.5f))
                        ? 1
                        : 0;
        }
    EXPECT_GT(cone, kW * kH / 20) << "no vision cone on the floor";
}

/// An arena as shipped (the train held in the station), shot from a camera
/// over it; each point shows its material.
class ArenaScreenshotTest : public ScreenshotTest {
protected:
    void ShootArena(const char* name, const engine::Vector3& eye, const engine::Vector3& euler,
                    const std::vector<std::pair<engine::Vector3, const char*>>& expected) {
        engine::DataPath::SetRoot(engine::test::DataDir());
        auto vec = [](const engine::Vector3& v) {
            return engine::Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
        };
        engine::Json scene;
        ASSERT_TRUE(
            engine::DataPath::ReadJson(std::string("scenes/") + name + ".json", "Scene", scene));
        for (auto& object : scene["objects"]) {
            for (auto& component : object["components"])
                if (component["type"] == "Brawnex.World.TrainController") {
                    auto& f = component["fields"];
                    f["startDelayTime"] = 0.0f;
                    f["timeBetweenTrains"] = 0.0f;
                    f["moveDuration"] = 1000.0f;
                }
            const std::string objectName = object.value("name", "");
            if (objectName == "TrainStart" || objectName == "TrainEnd")
                object["transform"]["position"]["x"] = 0.0f;
        }
        const engine::Json camera{{"type", "Engine.Camera"}, {"fields", engine::Json::object()}};
        scene["objects"].push_back({{"id", 100000},
                                    {"name", "Main Camera"},
                                    {"tag", "MainCamera"},
                                    {"transform", {{"position", vec(eye)}, {"euler", vec(euler)}}},
                                    {"components", engine::Json::array({camera})}});
        const fs::path data = DataWithScene(name, scene);

        constexpr int kW = 1280, kH = 720;
        engine::ImageRgba image;
        Shoot(std::string("--scene ") + name, 40, image, kW, kH, data);
        if (IsSkipped() || HasFatalFailure()) return;

        engine::Screen::SetSize(kW, kH);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(eye);
        cameraObject->transform()->SetEulerAngles(euler);
        cameraObject->AddComponent<engine::Camera>();
        for (const auto& [point, material] : expected) {
            const auto look = engine::Material::Load(material);
            ASSERT_NE(look, nullptr) << material;
            int x = 0, y = 0;
            ASSERT_TRUE(PixelOf(point, x, y, kW, kH)) << material;
            EXPECT_TRUE(ShowsColour(image, x, y, look->color()))
                << "no " << material << " at " << x << "," << y;
        }
    }
};

TEST_F(ArenaScreenshotTest, TheTwoTrucksShowOnTheRoad) {
    ShootArena("Trucks", {0, 14, -16}, {40, 0, 0},
               {{{-3.05f, 0, -2}, "TruckRed"},
                {{-3.05f, 0, 3}, "TruckRed"},
                {{3.05f, 0, -2}, "TruckYellow"},
                {{3.05f, 0, 3}, "TruckYellow"}});
}

TEST_F(ArenaScreenshotTest, TheTrainShowsInTheStation) {
    ShootArena("Metropolitan", {0, 9, -9}, {30, 0, 0},
               {{{-6, 0.3f, 5.86f}, "TrainBody"},
                {{0, 0.3f, 5.86f}, "TrainBody"},
                {{6, 0.3f, 5.86f}, "TrainBody"}});
}

}  // namespace
