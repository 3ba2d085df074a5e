/*
 * Checks which objects a pointer reaches and which events they then get, from raycast order over
 * several canvases to clicks, hovering, drags and an on-screen stick that feeds an input action.
 * Hits() asks the current EventSystem directly what lies under a point, while queued touches and
 * mouse input go through frames as in play. PointerRecorder components can share one log, so the
 * order between parent and child is checked along with the order on one object. Rectangles are
 * placed from their parent's lower left corner, which lets the tests use the same numbers as
 * screen points.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/engine/UiTestSupport.h"

namespace engine::test {
namespace {

/// Writes "<name>.<Event>" for each pointer event it gets.
class PointerRecorder : public UIBehaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // Belongs to the test, which must keep it alive while events can arrive. With null, names are
    // not written, but drag deltas are still stored.
    std::vector<std::string>* log = nullptr;
    std::vector<Vector2> dragDeltas;

    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData&) override { Add("Click"); }
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
    // Stores the movement as well, so dragDeltas has one entry for each "Drag" sent to this
    // object.
    void OnDrag(PointerEventData& e) override {
        Add("Drag");
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }

private:
    // The prefix is the object's name, which tells recorders with a common log apart, as in
    // "Inner.Down".
    void Add(const char* what) {
        if (log) log->push_back(name() + "." + what);
    }
};

class UiEventSystem : public UiFixture {
protected:
    UiEventSystem() { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    /// An image of `size` at `position` (lower left) under `parent`.
    Image* MakeImage(const std::string& name, Component* parent, Vector2 position, Vector2 size) {
        RectTransform* rt = MakeRect(name, parent, {0, 0}, {0, 0}, {0, 0}, position, size);
        return rt->gameObject()->AddComponent<Image>();
    }

    // Returns the names from topmost to bottommost, or an empty list when nothing is hit. It needs
    // no queued input, so a test can probe several points between frames.
    std::vector<std::string> Hits(Vector2 point) {
        PointerEventData data(EventSystem::current());
        data.position = point;
        std::vector<RaycastResult> results;
        EventSystem::current()->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.gameObject->name());
        return names;
    }

    // The caller picks the finger id, and press and release get a frame each.
    void Tap(int finger, Vector2 at) {
        InputSystem::QueueTouch(finger, TouchPhase::Began, at);
        Frame();
        InputSystem::QueueTouch(finger, TouchPhase::Ended, at);
        Frame();
    }
};

using Names = std::vector<std::string>;

TEST_F(UiEventSystem, RaycastOrderAcrossCanvasesAndGroups) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 5);
    MakeImage("BackFill", back, {0, 0}, {1080, 1920});
    MakeImage("BackButton", back, {100, 100}, {200, 200});
    Image* late = MakeImage("BackLate", back, {150, 150}, {50, 50});  // later sibling: on top
    late->SetRaycastTarget(false);
    // The panel has no graphic, so it never appears in the results; its image does. It covers 50
    // to 450 both ways, so (160, 160) is inside it and (600, 600) is not.
    RectTransform* panel = MakeRect("Panel", front, {0, 0}, {0, 0}, {0, 0}, {50, 50}, {400, 400});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    MakeImage("PanelImage", panel, {0, 0}, {400, 400});
    Frame();

    // The higher sorting order is on top whatever the creation order; inside
    // a canvas, later siblings are; raycast targets only.
    EXPECT_EQ(Hits({160, 160}), (Names{"PanelImage", "BackButton", "BackFill"}));
    EXPECT_EQ(Hits({600, 600}), (Names{"BackFill"}));

    // The group's setting reaches the image below it and takes effect in the next raycast, without
    // a frame in between.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(Hits({160, 160}), (Names{"BackButton", "BackFill"}));
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);  // still blocks, only disables controls
    EXPECT_EQ(Hits({160, 160}).front(), "PanelImage");

    // Below the back canvas's order of 0, the whole front canvas moves to the end of the list.
    front->SetSortingOrder(-1);
    EXPECT_EQ(Hits({160, 160}), (Names{"BackButton", "BackFill", "PanelImage"}));
    // A later sibling of BackButton, it comes first as soon as it is a raycast target.
    late->SetRaycastTarget(true);
    EXPECT_EQ(Hits({160, 160}).front(), "BackLate");
    front->gameObject()->SetActive(false);
    EXPECT_EQ(Hits({160, 160}), (Names{"BackLate", "BackButton", "BackFill"}));
}

TEST_F(UiEventSystem, ANestedCanvasSwitchedOffTakesNoPointers) {
    Canvas* window = MakeCanvas("Window", 10);
    MakeImage("Button", window, {100, 100}, {200, 200});
    Image* overlay = MakeImage("Overlay", window, {0, 0}, {1080, 1920});
    // The overlay gets a canvas and raycaster of its own inside the window, so this part can be
    // switched off alone.
    auto* part = overlay->gameObject()->AddComponent<Canvas>();
    overlay->gameObject()->AddComponent<GraphicRaycaster>();
    MakeImage("OverlayChild", overlay, {0, 0}, {1080, 1920});
    // The overlay and its child cover the whole button, yet with their canvas disabled neither is
    // hit, and the button below gets the pointer.
    part->SetEnabled(false);
    Frame();
    EXPECT_EQ(Hits({160, 160}), (Names{"Button"}));
    part->SetEnabled(true);
    Frame();
    EXPECT_EQ(Hits({160, 160}).front(), "OverlayChild");
}

// The game's root canvas lies on its camera's near plane, where a pointer's
// ray starts: it is hit there, and its rectangles map back to their pixels.
TEST_F(UiEventSystem, ACameraCanvasOnTheNearPlaneTakesTaps) {
    GameObject* eye = GameObject::Create("UiCamera");
    auto* camera = eye->AddComponent<Camera>();
    // Away from the origin, a mapping that left out the camera's position would miss the expected
    // pixels.
    eye->transform()->SetPosition({3, 2, -4});
    for (float distance : {camera->nearClipPlane(), 5.0f}) {
        // Adds the distance to failure messages, since both passes run the same checks.
        SCOPED_TRACE(distance);
        Canvas* canvas = MakeCanvas("Root");
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(distance);
        Image* image = MakeImage("Play", canvas, {100, 200}, {300, 100});
        auto* button = image->gameObject()->AddComponent<Button>();
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        Frame();
        EXPECT_EQ(Hits({250, 250}), (Names{"Play"}));
        // x = 50 lies left of the image, which starts at 100; a hit here would mean the rectangle
        // was mapped wrongly.
        EXPECT_TRUE(Hits({50, 250}).empty());
        Tap(1, {250, 250});
        EXPECT_EQ(clicks, 1);
        // Maps the rectangle back through the camera to pixels; the tolerance takes up float
        // rounding in the projection.
        const Rect r = RectTransformUtility::ScreenRect(image->rectTransform());
        EXPECT_NEAR(r.x, 100, 0.05f);
        EXPECT_NEAR(r.y, 200, 0.05f);
        EXPECT_NEAR(r.width, 300, 0.05f);
        EXPECT_NEAR(r.height, 100, 0.05f);
        // Destroyed at once, or the second pass would find two images named "Play". It also
        // removes the button while the counter its listener refers to still exists.
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(UiEventSystem, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    Canvas* canvas = MakeCanvas("Hud");
    Image* image = MakeImage("Play", canvas, {100, 100}, {200, 100});
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Adds 100 so that a failed removal would show: the first tap would then give 101 instead of
    // 1.
    const EventHandle other = button->onClick.AddListener([&] { clicks += 100; });
    button->onClick.RemoveListener(other);
    EXPECT_EQ(button->onClick.GetListenerCount(), 1u);

    Tap(1, {150, 150});
    EXPECT_EQ(clicks, 1);

    // Pressed on it, released elsewhere: no click.
    InputSystem::QueueTouch(2, TouchPhase::Began, {150, 150});
    Frame();
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(2));
    // Without an id, the query is true here too, with just a finger on the button.
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    InputSystem::QueueTouch(2, TouchPhase::Moved, {900, 900});
    InputSystem::QueueTouch(2, TouchPhase::Ended, {900, 900});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);

    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    // The group disables the button although the button's own flag is still on, and its selection
    // state shows it.
    group->SetInteractable(false);
    Tap(3, {150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    group->SetInteractable(true);
    // Now the group allows input and the button's own flag alone stops the click.
    button->SetInteractable(false);
    Tap(4, {150, 150});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // The button can be clicked again, so the count stays at 1 because no listener is left.
    button->onClick.RemoveAllListeners();
    Tap(5, {150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystem, PointerEventsInOrderWithDragDeltas) {
    Canvas* canvas = MakeCanvas("Hud");
    Image* outer = MakeImage("Outer", canvas, {0, 0}, {500, 500});
    // A child of Outer that covers 100 to 200, so the mouse at (150, 150) is over both.
    Image* inner = MakeImage("Inner", outer, {100, 100}, {100, 100});
    std::vector<std::string> log;
    auto* outerRec = outer->gameObject()->AddComponent<PointerRecorder>();
    auto* innerRec = inner->gameObject()->AddComponent<PointerRecorder>();
    outerRec->log = innerRec->log = &log;

    // The mouse hovers: enter from the outside in, exit only what it leaves.
    InputSystem::QueueMousePosition({50, 50});
    Frame();
    EXPECT_EQ(log, (Names{"Outer.Enter"}));
    log.clear();
    // Moving onto the child does not leave the parent, so no "Outer.Exit" is logged.
    InputSystem::QueueMousePosition({150, 150});
    Frame();
    EXPECT_EQ(log, (Names{"Inner.Enter"}));
    log.clear();

    // Press, drag past the threshold, release: the drag goes to the nearest
    // drag handler with this frame's movement.
    InputSystem::QueueMouseButton(MouseButton::Left, true);
    Frame();
    EXPECT_EQ(log, (Names{"Inner.Down"}));
    log.clear();
    InputSystem::QueueMousePosition({155, 150});  // inside the dead zone
    Frame();
    EXPECT_TRUE(log.empty());
    // Now 20 units from the press, the drag begins, and its first delta counts from the last
    // position: (170, 152) minus (155, 150) is (15, 2). The 5 units inside the dead zone are in no
    // delta.
    InputSystem::QueueMousePosition({170, 152});
    Frame();
    InputSystem::QueueMousePosition({175, 160});
    Frame();
    InputSystem::QueueMouseButton(MouseButton::Left, false);
    Frame();
    // BeginDrag and the first Drag come in the same frame. The release is still over Inner, so a
    // click follows even after a drag, and EndDrag comes last.
    EXPECT_EQ(log, (Names{"Inner.BeginDrag", "Inner.Drag", "Inner.Drag", "Inner.Up", "Inner.Click",
                          "Inner.EndDrag"}));
    EXPECT_EQ(innerRec->dragDeltas, (std::vector<Vector2>{{15, 2}, {5, 8}}));
    log.clear();

    InputSystem::QueueMousePosition({600, 600});
    Frame();
    // Leaving both at once exits the parent first, then the child.
    EXPECT_EQ(log, (Names{"Outer.Exit", "Inner.Exit"}));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(UiEventSystem, OnScreenStickDrivesMoveFromTouches) {
    // The asset path is relative to the data root, so this comes before the load.
    DataPath::SetRoot(DataDir());
    auto asset = InputActionAsset::Load("input/PlayerInputActions.json");
    ASSERT_NE(asset, nullptr);
    InputAction* move = asset->FindAction("Player/Move");
    // The action is read through its asset, which is enabled before any touch is sent.
    asset->Enable();

    // A touch zone over the lower left quarter with a floating knob.
    Canvas* canvas = MakeCanvas("Controls");
    Image* zone = MakeImage("Zone", canvas, {0, 0}, {540, 960});
    // Fully transparent, the zone is invisible but still takes the touches.
    zone->SetColor(Color::clear());
    RectTransform* knob =
        MakeRect("Knob", zone, {0, 0}, {0, 0}, {0.5f, 0.5f}, {270, 300}, {120, 120});
    auto* stick = zone->gameObject()->AddComponent<OnScreenStick>();
    stick->SetKnob(knob);
    stick->SetMovementRange(100);
    stick->SetBehaviour(VirtualStick::Behaviour::ExactPositionWithDynamicOrigin);
    Frame();

    InputSystem::QueueTouch(0, TouchPhase::Began, {200, 400});
    Frame();
    EXPECT_EQ(knob->anchoredPosition(), Vector2(200, 400));  // the stick came to the finger
    InputSystem::QueueTouch(0, TouchPhase::Moved, {260, 480});
    // The finger is (60, 80) from where it landed, which is 100 units, exactly the range. The knob
    // therefore stays under it, and dividing by 100 gives (0.6, 0.8).
    Frame();
    EXPECT_EQ(knob->anchoredPosition(), Vector2(260, 480));
    Frame();  // on-screen controls write through the queue: one frame later
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0.6f, 0.8f));

    InputSystem::QueueTouch(0, TouchPhase::Moved, {200, 100});  // past the range
    Frame();
    Frame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, -1));
    // The finger is 300 below the origin, which stays at the first touch, (200, 400). The offset
    // is cut to 100, so the knob stops at y = 300 and the value is a full -1.
    EXPECT_EQ(knob->anchoredPosition(), Vector2(200, 300));

    InputSystem::QueueTouch(0, TouchPhase::Ended, {200, 100});
    Frame();
    Frame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2::zero());
    EXPECT_EQ(knob->anchoredPosition(), Vector2(270, 300));  // back at rest
}

}  // namespace
}  // namespace engine::test
