// The options popup as the game draws it under a virtual X server, in
// English and with `--lang ru`: a tap on the menu's gear opens it with its
// switches, the language button, the name field and the version label, its
// texts in the language asked for. Where each part shows, and what its texts
// say, is found by running the same start headless in this process.

#include <gtest/gtest.h>

#include <string>

#include "app/GameStart.h"
#include "app/GameTypes.h"
#include "app/WindowRequest.h"
#include "engine/core/Application.h"
#include "engine/core/DataPath.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/draw/ImageFile.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "tests/app/AppRunner.h"
#include "tests/app/MenuScreenFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBoxes.h"
#include "tests/support/TestData.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/main_menu/OptionsCanvasWindowElement.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::App::test {
namespace {

using engine::Color32;
using engine::test::DisplayRun;
using engine::test::HasHue;
using engine::test::PixelBox;
using engine::test::ShareOf;

constexpr int kWidth = 540, kHeight = 960, kFrames = 50, kTapFrame = 20;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kBlue = 212;

class OptionsScreenTest : public MenuScreenFixture {
protected:
    OptionsScreenTest() : MenuScreenFixture(kFrames) {}
    static PixelBox Box(const std::string& name) {
        return engine::test::ExpectPixelBox(name, kWidth, kHeight);
    }
    static std::string TextOf(engine::GameObject* root, const std::string& name) {
        for (auto* t : root->GetComponentsInChildren<engine::Text>())
            if (t->gameObject()->name() == name) return t->text();
        return "<none>";
    }
};

TEST_F(OptionsScreenTest, TheGearOpensTheOptionsPopupInTheLanguageAskedFor) {
    // The start --window gives, headless: a fresh progress with the tutorials done.
    engine::Random::InitState(1);
    engine::PlayerPrefs::UseStore(nullptr);
    engine::DataPath::SetRoot(engine::test::DataDir());
    RegisterGameTypes();
    CompleteTutorials();
    Bootstrap();
    engine::Screen::SetSize(kWidth, kHeight);
    ASSERT_TRUE(LoadGameScene());
    engine::DiContainer& game = *engine::SceneContext::FindByName(kGameScene)->Container();
    WindowRequest request(kGameScene, typeid(UI::MainMenuCanvasWindow));
    for (int i = 0; i < kTapFrame; ++i) {
        request.BeforeFrame();
        engine().RunFrame(kFrame);
    }
    ASSERT_TRUE(request.Shown());
    auto* menu = game.Resolve<UI::ICanvasService>()->GetWindow<UI::MainMenuCanvasWindow>();
    auto* options = menu->GetCanvasWindowElement<UI::OptionsCanvasWindowElement>();
    ASSERT_NE(options, nullptr);
    const PixelBox gear = Box("OptionsButton");
    options->optionsPopupButton->onClick.Invoke();
    RunFrames(kFrames - kTapFrame, kFrame);
    engine::GameObject* popup = options->optionsPopupPanel->gameObject();
    ASSERT_TRUE(popup->activeInHierarchy());
    const PixelBox header = Box("Header"), switches = Box("Switches"),
                   language = Box("LanguageButton"), name = Box("NameField");
    EXPECT_EQ(TextOf(popup, "Title"), "Settings");
    EXPECT_EQ(TextOf(popup, "Version"), "ver. " + engine::Application::version());
    EXPECT_EQ(TextOf(popup, "Text"), "Player");
    engine::LocalizationManager::Get().SetCurrentLanguage("ru");
    EXPECT_EQ(TextOf(popup, "Title"), "Настройки");
    EXPECT_EQ(TextOf(popup, "Label"), "Русский");
    EXPECT_EQ(TextOf(popup, "Caption"), "Музыка");
    EXPECT_TRUE(engine().Service<engine::UrlOpener>().requests().empty());

    const std::string tap = "--tap " + engine::test::TapPoint(gear) + "@" +
                            std::to_string(kTapFrame);
    const engine::ImageRgba english = Shoot(tap, "options-en.png", /*withSave=*/false);
    if (skipped_) GTEST_SKIP() << "no X server";
    if (HasFatalFailure()) return;
    EXPECT_NE(output_.find("lands on UI/Canvas/MainMenuCanvasWindow(Clone)/OptionsButton"),
              std::string::npos)
        << output_;
    const engine::ImageRgba russian = Shoot(tap + " --lang ru", "options-ru.png", /*withSave=*/false);
    if (HasFatalFailure()) return;

    auto white = [](Color32 p) { return p.r > 225 && p.g > 225 && p.b > 225; };
    auto cream = [](Color32 p) { return p.r > 220 && p.g > 210 && p.b > 190 && p.b < 245; };
    for (const engine::ImageRgba* image : {&english, &russian}) {
        // The header's title in white letters on blue, the blue switches and
        // language button, the dark name field on the cream frame.
        EXPECT_GT(ShareOf(*image, header, white), 0.03f);
        EXPECT_GT(ShareOf(*image, header, [](Color32 p) { return HasHue(p, kBlue); }), 0.3f);
        EXPECT_GT(ShareOf(*image, switches, [](Color32 p) { return HasHue(p, kBlue); }), 0.15f);
        EXPECT_GT(ShareOf(*image, language, white), 0.025f);
        EXPECT_GT(ShareOf(*image, switches, cream), 0.2f);
        EXPECT_GT(ShareOf(*image, name, [](Color32 p) { return p.r < 60 && p.b < 90; }), 0.4f);
    }
    // The Cyrillic title is drawn, and differs from the English one.
    long differing = 0;
    for (int y = header.y0; y < header.y1; ++y)
        for (int x = header.x0; x < header.x1; ++x) {
            const Color32 a = english.At(x, y), b = russian.At(x, y);
            if (white(a) != white(b)) ++differing;
        }
    EXPECT_GT(differing, header.width() * header.height() / 50);
}

}  // namespace
}  // namespace Brawnex::App::test
