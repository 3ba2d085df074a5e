/*
 * Builds a HUD in code and checks that it comes through two ways of copying unchanged:
 * Object::Instantiate, and a write to the scene file's JSON followed by a read. One checker runs
 * on the built HUD first and then on both copies, so a failure on a copy alone points to the
 * copying. Besides plain values it compares pointers between components, which must lead to
 * objects of the same copy.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectSystem.h"
#include "engine/core/SceneData.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/engine/UiTestSupport.h"

namespace engine::test {
namespace {

class UiSceneFile : public UiFixture {
protected:
    // Runs before the test body, so the UI components are registered by the time the HUD is
    // copied, written and read.
    UiSceneFile() { RegisterUiComponents(); }

    // A canvas with a button (image + label) and a slider with a fill.
    GameObject* BuildHud() {
        Canvas* canvas = MakeCanvas("Hud", 3);
        RectTransform* play =
            MakeRect("Play", canvas, {1, 0}, {1, 0}, {1, 0}, {-20, 40}, {240, 90});
        auto* image = play->gameObject()->AddComponent<Image>();
        image->SetSprite("TestIcons/Coin");
        image->SetType(Image::Type::Filled);
        image->SetFillAmount(0.25f);
        // No target graphic is set here, yet ExpectHud expects the image on the same object; the
        // image is already there when the button is added.
        play->gameObject()->AddComponent<Button>()->SetInteractable(false);
        Text* label = Make<Text>("Label", play);
        label->SetText("<b>Play</b>");
        label->SetFontSize(30);
        RectTransform* sliderRt = MakeRect("Volume", canvas);
        auto* slider = sliderRt->gameObject()->AddComponent<Slider>();
        RectTransform* fill = MakeRect("Fill", sliderRt);
        slider->SetFillRect(fill);
        // The maximum goes first, so that 2 is below it when the value is set.
        slider->SetMaxValue(5);
        slider->SetValue(2);
        return canvas->gameObject();
    }

    template <class T>
    static T* Find(GameObject* root, const char* path) {
        // The path is relative to the root, as in "Play/Label". Null means that either the object
        // or the component is absent.
        Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    static void ExpectHud(GameObject* root) {
        EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder(), 3);
        auto* play = Find<RectTransform>(root, "Play");
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->anchorMin(), Vector2(1, 0));
        EXPECT_EQ(play->pivot(), Vector2(1, 0));
        EXPECT_EQ(play->anchoredPosition(), Vector2(-20, 40));
        EXPECT_EQ(play->sizeDelta(), Vector2(240, 90));
        auto* image = Find<Image>(root, "Play");
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->name, "Coin");
        EXPECT_EQ(image->type(), Image::Type::Filled);
        EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
        auto* button = Find<Button>(root, "Play");
        EXPECT_FALSE(button->interactable());
        EXPECT_EQ(button->targetGraphic(), image);  // points into the same copy
        EXPECT_EQ(Find<Text>(root, "Play/Label")->text(), "<b>Play</b>");
        EXPECT_FLOAT_EQ(Find<Text>(root, "Play/Label")->fontSize(), 30);
        auto* slider = Find<Slider>(root, "Volume");
        EXPECT_FLOAT_EQ(slider->value(), 2);
        EXPECT_FLOAT_EQ(slider->maxValue(), 5);
        // Looked up under the same root, so a copy whose slider still pointed at the first HUD's
        // fill would fail.
        EXPECT_EQ(slider->fillRect(), Find<RectTransform>(root, "Volume/Fill"));
    }
};

TEST_F(UiSceneFile, UiHierarchiesSurviveInstantiateAndTheFileFormat) {
    GameObject* hud = BuildHud();
    ExpectHud(hud);

    GameObject* copy = Object::Instantiate(hud);
    ASSERT_NE(copy, nullptr);
    ExpectHud(copy);

    const Json text = SceneFile::Write({hud}, "ui/Hud.json");
    SceneFile file("ui/Hud.json");
    file.SetDocument(text);
    // The JSON is handed over in memory. Objects are built before fields are read, so a reference
    // such as the slider's fill rect has an object to point at.
    file.BuildObjects(ObjectSystem::Current()->staging());
    file.ReadFields();
    ASSERT_EQ(file.roots().size(), 1u);
    ExpectHud(file.roots()[0]);
    // The sprite has been used by three HUDs by now, yet the count stays at one; another error
    // from copying or reading would raise it.
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);  // the malformed test sprite, once
}

}  // namespace
}  // namespace engine::test
