// Clips animating UI properties: a canvas group's alpha, a graphic's colour,
// a rectangle's anchored position and size, an image's fill and an object's
// active state, sampled and blended as transform curves are.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {
namespace {

constexpr const char* kController = R"({
  "clips": [
    {"name": "Appear", "length": 1,
     "curves": [
       {"path": "", "property": "CanvasGroup.alpha", "tangents": "linear",
        "keys": [[0, 0], [1, 1]]},
       {"path": "Panel", "property": "Graphic.color", "tangents": "linear",
        "keys": [[0, 1, 0, 0, 1], [1, 0, 0, 1, 0.5]]},
       {"path": "Panel", "property": "RectTransform.anchoredPosition", "tangents": "linear",
        "keys": [[0, 0, -200], [1, 100, 0]]},
       {"path": "Panel", "property": "RectTransform.sizeDelta.x", "tangents": "linear",
        "keys": [[0, 50], [1, 150]]},
       {"path": "Panel", "property": "Image.fillAmount", "tangents": "linear",
        "keys": [[0, 0], [1, 1]]},
       {"path": "Panel/Badge", "property": "GameObject.active", "tangents": "constant",
        "keys": [[0, 0], [0.5, 1], [1, 1]]},
       {"path": "Label", "property": "Image.fillAmount", "keys": [[0, 0], [1, 1]]},
       {"path": "Label", "property": "localScale.x", "tangents": "linear",
        "keys": [[0, 1], [1, 2]]}]}
  ],
  "layers": [{"name": "Base Layer", "defaultState": "Rest",
              "states": [{"name": "Rest"}, {"name": "Appear", "clip": "Appear"}]}]
})";

class AnimUiProperties : public EngineFixture {
protected:
    AnimUiProperties() {
        RegisterAnimationComponents();
        RegisterUiComponents();
        window_ = GameObject::Create("Window");
        window_->AddComponent<RectTransform>();
        group_ = window_->AddComponent<CanvasGroup>();
        panel_ = GameObject::Create("Panel");
        panel_->transform()->SetParent(window_->transform(), false);
        rect_ = panel_->AddComponent<RectTransform>();
        rect_->SetSizeDelta({80, 40});
        image_ = panel_->AddComponent<Image>();
        image_->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        badge_ = GameObject::Create("Badge");
        badge_->transform()->SetParent(panel_->transform(), false);
        label_ = GameObject::Create("Label");
        label_->transform()->SetParent(window_->transform(), false);
        label_->AddComponent<Text>();  // a graphic, but no image to fill
        animator_ = window_->AddComponent<Animator>();
        animator_->SetRuntimeAnimatorController(
            AnimatorController::FromJson(Json::parse(kController), "test"));
    }

    GameObject* window_ = nullptr;
    GameObject* panel_ = nullptr;
    GameObject* badge_ = nullptr;
    GameObject* label_ = nullptr;
    CanvasGroup* group_ = nullptr;
    RectTransform* rect_ = nullptr;
    Image* image_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimUiProperties, AClipFadesColoursMovesSizesFillsAndSwitchesOnAsItPlays) {
    RunFrames(1, 0.25f);  // the rest state binds and keeps what the objects had
    EXPECT_FLOAT_EQ(group_->alpha(), 1.0f);
    EXPECT_TRUE(badge_->activeSelf());

    animator_->Play("Appear");
    struct Sample {
        float alpha, red, blue, colourAlpha, x, y, width, fill;
        bool badge;
    };
    const Sample samples[] = {
        {0.25f, 0.75f, 0.25f, 0.875f, 25, -150, 75, 0.25f, false},
        {0.5f, 0.5f, 0.5f, 0.75f, 50, -100, 100, 0.5f, true},
        {0.75f, 0.25f, 0.75f, 0.625f, 75, -50, 125, 0.75f, true},
        {1.0f, 0.0f, 1.0f, 0.5f, 100, 0, 150, 1.0f, true},
    };
    for (const Sample& s : samples) {
        RunFrames(1, 0.25f);
        SCOPED_TRACE(s.alpha);
        EXPECT_NEAR(group_->alpha(), s.alpha, 1e-4f);
        EXPECT_NEAR(image_->color().r, s.red, 1e-4f);
        EXPECT_NEAR(image_->color().b, s.blue, 1e-4f);
        EXPECT_NEAR(image_->color().a, s.colourAlpha, 1e-4f);
        EXPECT_NEAR(rect_->anchoredPosition().x, s.x, 1e-3f);
        EXPECT_NEAR(rect_->anchoredPosition().y, s.y, 1e-3f);
        EXPECT_NEAR(rect_->sizeDelta().x, s.width, 1e-3f);
        EXPECT_FLOAT_EQ(rect_->sizeDelta().y, 40.0f);  // not animated
        EXPECT_NEAR(image_->fillAmount(), s.fill, 1e-4f);
        EXPECT_EQ(badge_->activeSelf(), s.badge);
    }

    // Back in a state without the curves: the values the objects had.
    animator_->Play("Rest");
    RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(group_->alpha(), 1.0f);
    EXPECT_NEAR(image_->color().g, 0.4f, 1e-6f);
    EXPECT_NEAR(image_->color().b, 0.6f, 1e-6f);
    EXPECT_EQ(rect_->sizeDelta(), Vector2(80, 40));
    EXPECT_TRUE(badge_->activeSelf());
}

TEST_F(AnimUiProperties, ACrossFadeBlendsThemAsTransformsAndADestroyedTargetIsLeftAlone) {
    group_->SetAlpha(0.8f);  // what the rest state keeps
    animator_->Play("Appear", 0, 0.5f);
    RunFrames(1, 0.001f);
    EXPECT_NEAR(group_->alpha(), 0.5f, 0.01f);
    // Halfway through a one-second cross-fade to the rest state, the clip at
    // its end: halfway between the two states' values, for the UI values as
    // for the label's scale (1 at rest, 2 at the clip's end).
    animator_->CrossFadeInFixedTime("Rest", 1.0f);
    RunFrames(5, 0.1f);
    EXPECT_NEAR(label_->transform()->localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(group_->alpha(), 0.5f * 1.0f + 0.5f * 0.8f, 1e-4f);
    EXPECT_NEAR(image_->color().r, 0.5f * 0.0f + 0.5f * 0.2f, 1e-4f);

    Object::DestroyImmediate(image_);
    RunFrames(4, 0.25f);  // no access to the destroyed image
    EXPECT_NEAR(group_->alpha(), 0.8f, 1e-4f);  // the cross-fade is over
}

}  // namespace
}  // namespace engine::test
