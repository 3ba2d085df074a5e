/*
 * Exercises small scene components by feeding them input, settings or events and reading back what
 * they leave behind: positions, scales, stick values, animator parameters, clicks and logged
 * errors. A shared base fixture fixes the screen size and builds rectangles; derived fixtures add
 * a canvas with a covered button, and an animator wired to its event handler. Component fields are
 * filled in right after the component is added, before the first frame runs, because start-up
 * reads some of them. Touches are queued first and take effect when a following frame runs, so
 * each queued touch is followed by one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/json/Json.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/scene/AnimationCompleteHandler.h"
#include "services/scene/AnimationHandler.h"
#include "services/scene/CircularScroller.h"
#include "services/scene/ObjectRotation.h"
#include "services/scene/OnScreenArea.h"
#include "services/scene/RandomEvent.h"
#include "services/scene/ScrollAreaRaycaster.h"
#include "services/scene/UiCameraPerspectiveResizer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "ui/framework/contracts/IAnimatableWindow.h"

namespace Brawnex::test {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class SceneUtility : public engine::test::EngineFixture {
protected:
    // The scroll area below covers exactly this size and the resizer test uses it as its reference
    // resolution, so changing it here means changing the numbers there.
    SceneUtility() { engine::Screen::SetSize(1080, 1920); }

    // A frame advances time by 0.02 s: the tests below count 15 frames as 0.3 s and 50 frames as
    // one second.
    void Frame() { RunFrames(1); }

    /// An element of `size` with its lower left corner at `position` under `parent`.
    static RectTransform* MakeRect(const std::string& name, engine::Component* parent,
                                   Vector2 position, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        auto* rt = go->AddComponent<RectTransform>();
        // With false the element keeps its local values instead of its world placement. A null
        // parent leaves it at the root, where its anchored position serves directly as its world
        // position.
        if (parent) go->transform()->SetParent(parent->transform(), false);
        // Both anchors and the pivot sit at the lower left corner. Because the anchors coincide,
        // the size delta is the full size of the element, and the anchored position is the offset
        // of its corner from the parent's corner.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
};

// ---- RandomEvent -------------------------------------------------------------------

TEST_F(SceneUtility, RandomEventRollsAgainstTheProbability) {
    int half = 0;
    for (int i = 0; i < 1000; ++i) {
        // The ends of the range must be certain and not merely likely, so they are checked on each
        // of the 1000 rolls: probability 1 may not fail once, and a value just below 0 may not
        // succeed once.
        EXPECT_TRUE(RandomEvent::GetRandomEvent(1.0f));
        EXPECT_FALSE(RandomEvent::GetRandomEvent(-0.01f));
        half += RandomEvent::GetRandomEvent(0.5f);
    }
    // A fair roll gives 500 hits with a standard deviation of about 16 (the root of 1000 * 0.5 *
    // 0.5). The bounds lie 70 away, more than four deviations, so a chance failure is very rare
    // while a skewed roll still shows.
    EXPECT_GT(half, 430);
    EXPECT_LT(half, 570);
}

// ---- OnScreenArea ------------------------------------------------------------------

TEST_F(SceneUtility, OnScreenAreaSendsTheClampedDragAsAStick) {
    const auto savedRoot = engine::DataPath::Root();
    // The asset path is relative to the data root, so the root has to point at the test data while
    // the asset loads.
    engine::DataPath::SetRoot(engine::test::DataDir());
    auto asset = engine::InputActionAsset::Load("input/PlayerInputActions.json");
    ASSERT_NE(asset, nullptr);
    engine::InputAction* move = asset->FindAction("Player/Move");
    engine::DataPath::SetRoot(savedRoot);
    // The action is read back at the end of the chain, so the asset has to be enabled before any
    // touch is sent.
    asset->Enable();

    auto* area = GameObject::Create("Area")->AddComponent<OnScreenArea>();
    area->SetControlPath("<Gamepad>/leftStick");
    area->SetMovementRange(100);

    engine::InputSystem::QueueTouch(0, engine::TouchPhase::Began, {300, 300});
    Frame();
    // The press only sets the origin of the drag; the stick stays centred until the finger moves.
    EXPECT_EQ(area->StickValue(), Vector2(0, 0));
    engine::InputSystem::QueueTouch(0, engine::TouchPhase::Moved, {330, 340});
    Frame();
    // The offset from the press is (30, 40). Divided by the range of 100 it gives (0.3, 0.4),
    // which has length 0.5 and needs no clamping.
    EXPECT_EQ(area->StickValue(), Vector2(0.3f, 0.4f));
    // Twice the range: clamped to length 1.
    engine::InputSystem::QueueTouch(0, engine::TouchPhase::Moved, {300, 100});
    Frame();
    // The offset is measured from the press at (300, 300) and not from the last position: (0,
    // -200) / 100 is (0, -2), cut to length 1.
    EXPECT_EQ(area->StickValue(), Vector2(0, -1));
    Frame();  // the control is written through the input queue: one frame later
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, -1));

    engine::InputSystem::QueueTouch(0, engine::TouchPhase::Ended, {300, 100});
    // One frame lets the area see the finger lift, and the second carries the centred value
    // through the input queue to the action.
    RunFrames(2);
    EXPECT_EQ(area->StickValue(), Vector2(0, 0));
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, 0));

    // A new press starts from where it lands.
    engine::InputSystem::QueueTouch(1, engine::TouchPhase::Began, {800, 800});
    Frame();
    engine::InputSystem::QueueTouch(1, engine::TouchPhase::Moved, {850, 800});
    Frame();
    // The origin is now (800, 800), so 50 units to the right are 50 / 100. An origin kept from the
    // first finger would give a clamped diagonal instead.
    EXPECT_EQ(area->StickValue(), Vector2(0.5f, 0));
    // Disabled mid-drag, the stick lets go.
    area->SetEnabled(false);
    // No frame runs in between: disabling must reset the stick by itself, since the finger is
    // still down and no end of touch will arrive.
    EXPECT_EQ(area->StickValue(), Vector2(0, 0));
}

// ---- ScrollAreaRaycaster -------------------------------------------------------------

class ScrollAreaTap : public SceneUtility {
protected:
    // A scroll area over the whole canvas; above it (drawn later) a content
    // group that lets raycasts through, holding one button.
    ScrollAreaTap() {
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        auto* raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
        RectTransform* area = MakeRect("ScrollArea", raycaster, {0, 0}, {1080, 1920});
        area->gameObject()->AddComponent<engine::Image>();
        RectTransform* content = MakeRect("Content", raycaster, {0, 0}, {1080, 1920});
        group = content->gameObject()->AddComponent<engine::CanvasGroup>();
        // The group covers the area but lets rays pass, so an ordinary press lands on the area and
        // the button below the group cannot be hit directly. Only the tap component can bring the
        // click to it.
        group->SetBlocksRaycasts(false);
        RectTransform* buttonRect = MakeRect("Button", content, {400, 400}, {200, 100});
        buttonRect->gameObject()->AddComponent<engine::Image>();
        button = buttonRect->gameObject()->AddComponent<engine::Button>();
        // The listener counts instead of setting a flag, so a tap that clicks twice is noticed as
        // well.
        button->onClick.AddListener([this] { ++clicks; });

        tapper = area->gameObject()->AddComponent<ScrollAreaRaycaster>();
        tapper->graphicRaycaster = raycaster;
        tapper->canvasGroup = group;
        // A press counts as a tap only while it stays short and nearly still: the tests place one
        // gesture inside both limits and one beyond each of them.
        tapper->delay = 0.2f;
        tapper->maxDeltaThreshold = 20;
        // Gives the new components a frame of their own before the first touch arrives.
        Frame();
    }

    void Press(Vector2 at) {
        engine::InputSystem::QueueTouch(0, engine::TouchPhase::Began, at);
        Frame();
    }
    void Release(Vector2 at) {
        engine::InputSystem::QueueTouch(0, engine::TouchPhase::Ended, at);
        Frame();
    }

    engine::CanvasGroup* group = nullptr;
    engine::Button* button = nullptr;
    ScrollAreaRaycaster* tapper = nullptr;
    int clicks = 0;
};

// The finger moves by (5, 2), about 5.4 units against a limit of 20, and is up again a frame or
// two later, well within 0.2 s. The group must let rays through again afterwards, or the content
// would block scrolling.
TEST_F(ScrollAreaTap, AQuickTapClicksTheButtonUnderTheAreaOnce) {
    Press({500, 450});
    Release({505, 452});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(group->blocksRaycasts());
}

TEST_F(ScrollAreaTap, ALongPressOrADragClicksNothing) {
    Press({500, 450});
    // The finger does not move here, so only the time of 0.3 s against a delay of 0.2 s can rule
    // the click out.
    RunFrames(15);  // 0.3 s
    Release({500, 450});
    EXPECT_EQ(clicks, 0);

    // This gesture takes three frames, about 0.06 s, and so is short enough for a tap. Only the
    // distance of 50 units against the limit of 20 rules it out.
    Press({500, 450});
    engine::InputSystem::QueueTouch(0, engine::TouchPhase::Moved, {500, 500});
    Frame();
    Release({500, 500});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(group->blocksRaycasts());
}

// ---- AnimationHandler ----------------------------------------------------------------

constexpr const char* kController = R"({
  "parameters": [{"name": "Level", "type": "Int"}, {"name": "Grounded", "type": "Bool"},
                 {"name": "Speed", "type": "Float"}, {"name": "Hit", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}, {"name": "Hurt"}],
              "anyStateTransitions": [{"to": "Hurt", "canTransitionToSelf": false,
                                       "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]
})";

/// Sets a locale whose decimal mark is a comma (the C++ global locale) while alive.
class CommaDecimalLocale {
public:
    // The current global locale is copied before the body replaces it, so the destructor can put
    // back whatever was set.
    CommaDecimalLocale() : saved_(std::locale()) {
        struct Comma : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
        };
        // The locale takes ownership of the facet and deletes it with its last copy, so there is
        // no matching delete. Streams created from here on use the comma unless they are given a
        // locale of their own.
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    }
    // Restoring in the destructor also covers a test that returns early; otherwise later tests in
    // the process would format and parse numbers with a comma.
    ~CommaDecimalLocale() { std::locale::global(saved_); }

private:
    std::locale saved_;
};

class AnimationEvents : public SceneUtility {
protected:
    AnimationEvents() {
        auto controller =
            engine::AnimatorController::FromJson(engine::Json::parse(kController), "test");
        body = GameObject::Create("Body")->AddComponent<engine::Animator>();
        body->SetRuntimeAnimatorController(controller);
        handler = GameObject::Create("Handler")->AddComponent<AnimationHandler>();
        // The two lists are parallel: the key at an index names the animator at the same index. An
        // event text begins with such a key, as in Body_Level_3 for key, parameter and value.
        handler->animatorKeys = {"Body"};
        handler->animatorValues = {body};
        Frame();  // Start builds the map
    }

    engine::Animator* body = nullptr;
    AnimationHandler* handler = nullptr;
};

// The comma locale is active throughout, so 1.5 must parse and 2,5 must fail whatever the global
// decimal mark is.
TEST_F(AnimationEvents, EventTextsSetParametersOrLogTheirError) {
    CommaDecimalLocale comma;
    handler->OnAnimationEventSetInt("Body_Level_3");
    handler->OnAnimationEventSetFloat("Body_Speed_1.5");
    // Reached as animation events too.
    engine::AnimationEvent event;
    // This one goes through the dispatch by function name, so it also checks that the handler
    // recognises the name and reports the event as handled.
    event.functionName = "OnAnimationEventSetBool";
    event.stringParameter = "Body_Grounded_true";
    EXPECT_TRUE(handler->HandleAnimationEvent(event));
    EXPECT_EQ(body->GetInteger("Level"), 3);
    EXPECT_FLOAT_EQ(body->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(body->GetBool("Grounded"));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);

    using Set = void (*)(AnimationHandler&, const std::string&);
    // Lambdas without captures convert to plain function pointers, which lets the table below hold
    // the four setters in one column.
    const Set setInt = [](AnimationHandler& h, const std::string& t) {
        h.OnAnimationEventSetInt(t);
    };
    const Set setBool = [](AnimationHandler& h, const std::string& t) {
        h.OnAnimationEventSetBool(t);
    };
    const Set setFloat = [](AnimationHandler& h, const std::string& t) {
        h.OnAnimationEventSetFloat(t);
    };
    const Set setTrigger = [](AnimationHandler& h, const std::string& t) {
        h.OnAnimationEventSetTrigger(t);
    };
    struct Case {
        Set set;
        const char* text;
        const char* error;
    };
    // The first three texts have the wrong number of parts: two, four and two. A trigger needs a
    // third part too, although its content is not used. The other texts have three parts and fail
    // later, first on the unknown key and then on a value that does not parse.
    const Case cases[] = {
        {setBool, "Body_Grounded", "Incorrect event data!"},
        {setInt, "Body_Level_1_2", "Incorrect event data!"},
        {setTrigger, "Body_Hit", "Incorrect event data!"},
        {setInt, "Head_Level_1", "AnimationHandler does not contains animator Head"},
        {setInt, "Body_Level_x", "Can't parse Int32 from Event Data!"},
        {setBool, "Body_Grounded_yes", "Can't parse Boolean from Event Data!"},
        {setFloat, "Body_Speed_2,5", "Can't parse Single from Event Data!"},
    };
    for (const Case& c : cases) {
        // Clearing per case makes the count of one error belong to this text alone.
        log().Clear();
        c.set(*handler, c.text);
        EXPECT_EQ(log().Count(LogLevel::Error), 1u) << c.text;
        EXPECT_TRUE(log().Contains(LogLevel::Error, c.error)) << c.text;
    }
    // Nothing changed.
    EXPECT_EQ(body->GetInteger("Level"), 3);
    // The failed events named Level, Speed and Grounded, so values from the successful events
    // above must still stand.
    EXPECT_FLOAT_EQ(body->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(body->GetBool("Grounded"));

    // The third part only satisfies the format. The frame is needed because the trigger is
    // consumed when the animator updates and takes the transition from any state to Hurt.
    handler->OnAnimationEventSetTrigger("Body_Hit_ignored");
    Frame();
    EXPECT_TRUE(body->GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
}

// Two keys face one animator. The whole map stays empty, so even Body, which has an animator at
// its own index, is reported as unknown and Level keeps its default of 0.
TEST_F(AnimationEvents, KeysAndAnimatorsOfDifferentCountsMapNothing) {
    auto* other = GameObject::Create("Other")->AddComponent<AnimationHandler>();
    other->animatorKeys = {"Body", "Legs"};
    other->animatorValues = {body};
    Frame();
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Animations keys and values has different elements count!"));
    other->OnAnimationEventSetInt("Body_Level_2");
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "AnimationHandler does not contains animator Body"));
    EXPECT_EQ(body->GetInteger("Level"), 0);
}

// ---- AnimationCompleteHandler --------------------------------------------------------

class CompletingWindow : public engine::MonoBehaviour, public UI::IAnimatableWindow {
public:
    // Both calls go into one list, so a single comparison checks their order and that neither came
    // twice.
    void OnShowComplete() override { calls.push_back("show"); }
    void OnHideComplete() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

// The handler is called directly, without a running state machine. It gets only the animator, so
// the window has to sit on the same game object to be found.
TEST_F(SceneUtility, AnimationCompleteHandlerCompletesTheWindowsShowOrHide) {
    GameObject* go = GameObject::Create("Window");
    auto* animator = go->AddComponent<engine::Animator>();
    auto* window = go->AddComponent<CompletingWindow>();
    AnimationCompleteHandler handler;
    // None comes last: it must log an error and add no third entry to the calls.
    for (AnimationType type : {AnimationType::Show, AnimationType::Hide, AnimationType::None}) {
        handler.animationType = type;
        handler.OnStateExit(*animator, engine::AnimatorStateInfo(), 0);
    }
    EXPECT_EQ(window->calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Animation Type <b>None</b> is not supported!"));
}

// ---- UiCameraPerspectiveResizer --------------------------------------------------------

TEST_F(SceneUtility, PerspectiveResizerScalesByTheGeometricMeanOfTheRatios) {
    // The result is the root of the product of the two axis ratios. Here that is 2160 / 1080 = 2
    // times 1920 / 1920 = 1, so sqrt(2); below, both ratios are 0.5 and the root of 0.25 is 0.5
    // again.
    EXPECT_FLOAT_EQ(UiCameraPerspectiveResizer::GeometricScreenRatio({2160, 1920}, {1080, 1920}),
                    std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(UiCameraPerspectiveResizer::GeometricScreenRatio({540, 960}, {1080, 1920}),
                    0.5f);

    RectTransform* target = MakeRect("Target", nullptr, {0, 0}, {100, 100});
    auto* resizer = GameObject::Create("Resizer")->AddComponent<UiCameraPerspectiveResizer>();
    resizer->referenceResolution = {1080, 1920};
    resizer->referenceScale = 1.2f;
    resizer->targetRectTransform = target;
    engine::Screen::SetSize(2160, 1920);
    Frame();
    // The reference scale of 1.2 is multiplied by the ratio, about 1.697 in all. Depth takes no
    // part, so z stays at 1.
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 1.2f * std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(target->transform()->localScale().z, 1.0f);
    // Below the reference scale the reference scale holds.
    engine::Screen::SetSize(540, 960);
    Frame();
    // The product would be 1.2 * 0.5 = 0.6. The value also has to come down from 1.697, which
    // shows that a later change of screen size is picked up and not just the size at start.
    EXPECT_FLOAT_EQ(target->transform()->localScale().y, 1.2f);
}

// ---- ObjectRotation ----------------------------------------------------------------

TEST_F(SceneUtility, ObjectRotationSpinsInItsSpace) {
    // Has to come before the collider and the rigidbody are added further down.
    engine::RegisterPhysicsComponents();
    auto make = [](const char* name, ObjectRotation::SpaceEnum space) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));  // x axis points up
        auto* rotation = go->AddComponent<ObjectRotation>();
        // 90 degrees per second about x, so the 50 frames below make a quarter turn, where the two
        // spaces give clearly different directions.
        rotation->rotateVector = {90, 0, 0};
        rotation->rotateSpace = space;
        return go;
    };
    GameObject* local = make("Local", ObjectRotation::SpaceEnum::Local);
    GameObject* world = make("World", ObjectRotation::SpaceEnum::World);
    GameObject* spun = make("Body", ObjectRotation::SpaceEnum::Rigidbody);
    spun->AddComponent<engine::SphereCollider>();
    auto* body = spun->AddComponent<engine::Rigidbody>();
    // Without gravity the body does not fall during the second, and the spin is all that acts on
    // it.
    body->SetUseGravity(false);
    // The value 7 matches none of the spaces, which leads to the error message that names the
    // number.
    GameObject* bad = make("Bad", static_cast<ObjectRotation::SpaceEnum>(7));
    RunFrames(50);  // one second

    // About its own x axis (world up) forward turns to world +x; about the
    // world x axis it turns to world -y.
    const Vector3 localForward = local->transform()->forward();
    const Vector3 worldForward = world->transform()->forward();
    EXPECT_NEAR(localForward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(worldForward.y, -1.0f, 1e-3f);
    // After 50 frames the velocity is still the vector times a single frame, so it is set anew at
    // each step and does not add up. It lies on the world x axis even though the object itself is
    // turned.
    EXPECT_NEAR(body->angularVelocity().x, 90 * kFrame, 1e-3f);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Unknown coordinate type 7"));
    (void)bad;
}

// ---- CircularScroller -----------------------------------------------------------------

TEST_F(SceneUtility, CircularScrollerLaysElementsFromTheStartBorder) {
    RectTransform* rect = MakeRect("Scroller", nullptr, {0, 0}, {200, 400});
    // The position is set again after the pivot because it now places the centre: 200 by 400
    // around (100, 300) spans x from 0 to 200 and y from 100 to 500.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({100, 300});
    auto* scroller = rect->gameObject()->AddComponent<CircularScroller>();
    scroller->rectTransform = rect;
    std::vector<CircularScrollElement*> elements;
    for (Vector2 size : {Vector2(60, 20), Vector2(40, 30), Vector2(10, 10)}) {
        RectTransform* e = MakeRect("Element", nullptr, {0, 0}, size);
        elements.push_back(e->gameObject()->AddComponent<CircularScrollElement>());
        scroller->scrollElements.push_back(elements.back());
    }
    // The index follows from the list alone and is available before the scroller is initialised.
    EXPECT_EQ(scroller->LastIndex(), 2);

    scroller->Initialize();  // vertical
    // Vertical scrolling starts at the middle of the top edge and ends at the middle of the bottom
    // edge.
    EXPECT_EQ(scroller->StartBorder(), Vector2(100, 500));
    EXPECT_EQ(scroller->EndBorder(), Vector2(100, 100));
    EXPECT_EQ(elements[0]->Position(), Vector2(100, 500));
    EXPECT_EQ(elements[1]->Position(), Vector2(100, 470));  // half the first one's width
    // Each step is half the width of the element before it, even when the layout runs downwards:
    // 500 - 60 / 2 = 470, then 470 - 40 / 2 = 450.
    EXPECT_EQ(elements[2]->Position(), Vector2(100, 450));
    elements[2]->LocalMoveElement(-15);
    EXPECT_EQ(elements[2]->Position(), Vector2(100, 435));

    // Changing the direction moves the borders to the left and right edges but does not lay the
    // elements out again.
    scroller->ChangeDirection(CircularScrollDirection::Horizontal);
    EXPECT_EQ(scroller->StartBorder(), Vector2(0, 300));
    EXPECT_EQ(scroller->EndBorder(), Vector2(200, 300));
    elements[2]->LocalMoveElement(5);
    // The move now acts on x, 100 + 5, while y keeps the 435 from the vertical move.
    EXPECT_EQ(elements[2]->Position(), Vector2(105, 435));
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Brawnex::test
