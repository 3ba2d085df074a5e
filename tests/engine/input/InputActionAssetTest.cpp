/*
 * These tests load input action assets from a file or from JSON text, feed device events through
 * them and check the values and presses that the actions report. Events are queued on InputSystem
 * and take effect when Frame runs, so each check on an action comes after a Frame call. The
 * remaining tests cover what loading keeps, skips or reports, and how control paths are resolved.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestSupport.h"

namespace engine::test {
namespace {

class InputActionAssetTest : public InputFixture {
protected:
    // A fatal assertion can't be used in a function that returns a value, so this one only records
    // the failure. Callers assert on the result again before using it.
    std::unique_ptr<InputActionAsset> LoadPlayer() {
        auto asset = InputActionAsset::Load("input/PlayerInputActions.json");
        EXPECT_NE(asset, nullptr);
        return asset;
    }
};

TEST_F(InputActionAssetTest, DefaultAssetDrivesThePlayerMap) {
    auto asset = LoadPlayer();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    InputAction* move = asset->FindAction("Player/Move");
    ASSERT_NE(move, nullptr);
    // A bare action name works without its map, and case is ignored: "move" finds Player/Move.
    EXPECT_EQ(asset->FindAction("move"), move);
    EXPECT_EQ(asset->FindAction(move->id()), move);
    EXPECT_EQ(asset->FindAction("Player/Fly"), nullptr);
    EXPECT_EQ(move->fullName(), "Player/Move");
    InputAction* press = asset->FindAction("Player/Press");
    InputAction* pointer = asset->FindAction("Player/PointerPosition");
    InputAction* second = asset->FindAction("Player/SecondTouch");
    ASSERT_TRUE(press && pointer && second);

    asset->FindActionMap("Player")->Enable();
    EXPECT_TRUE(asset->enabled());

    InputSystem::QueueKey(Key::UpArrow, true);
    InputSystem::QueueKey(Key::RightArrow, true);
    Frame();
    // Up and right together would give (1, 1); the composite scales it to length 1, so each part
    // is 1/√2, about 0.7071.
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0.70710678f, 0.70710678f));
    // These releases wait in the queue and are handled by the same Frame as the touch below.
    InputSystem::QueueKey(Key::UpArrow, false);
    InputSystem::QueueKey(Key::RightArrow, false);

    // The finger id 3 is just a label: the first finger down becomes the primary touch, whatever
    // its id.
    InputSystem::QueueTouch(3, TouchPhase::Began, {100, 200});
    Frame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2::zero());
    EXPECT_TRUE(press->WasPressedThisFrame());
    EXPECT_EQ(pointer->ReadValue<Vector2>(), Vector2(100, 200));
    EXPECT_FALSE(second->IsPressed());

    // A second finger is touch1: its action carries position and press.
    InputSystem::QueueTouch(4, TouchPhase::Began, {300, 50});
    Frame();
    EXPECT_TRUE(second->IsPressed());
    // The same action can be read as a bool for the press or as a Vector2 for the position.
    EXPECT_TRUE(second->ReadValue<bool>());
    EXPECT_EQ(second->ReadValue<Vector2>(), Vector2(300, 50));
    EXPECT_EQ(pointer->ReadValue<Vector2>(), Vector2(100, 200));  // still the primary touch

    asset->Disable();
    EXPECT_FALSE(asset->enabled());
}

TEST_F(InputActionAssetTest, ControlSchemeMaskRestrictsBindings) {
    auto asset = LoadPlayer();
    ASSERT_NE(asset, nullptr);
    const InputControlScheme* gamepad = asset->FindControlScheme("Gamepad");
    ASSERT_NE(gamepad, nullptr);
    ASSERT_EQ(gamepad->devices.size(), 1u);
    EXPECT_EQ(gamepad->devices[0].devicePath, "<Gamepad>");

    // The group name is taken from the scheme itself, so the mask matches whatever group its
    // bindings carry.
    asset->SetBindingMask(InputBinding::MaskByGroup(gamepad->bindingGroup));
    InputAction* move = asset->FindAction("Player/Move");
    asset->Enable();
    // W is pressed here and never released; the last check of this test relies on it still being
    // held.
    InputSystem::QueueKey(Key::W, true);
    Frame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2::zero());
    InputSystem::QueueStick({0, -0.5f});
    Frame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, -0.5f));

    // Lifting the mask while enabled brings the keyboard back.
    asset->SetBindingMask(std::nullopt);
    // Centring the stick leaves the held W as the one remaining input. No new key event is sent,
    // so (0, 1) shows that the restored binding reads the key's current state.
    InputSystem::QueueStick({});
    Frame();
    EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, 1));
}

TEST_F(InputActionAssetTest, JsonRoundTripKeepsMapsBindingsAndSchemes) {
    auto asset = LoadPlayer();
    ASSERT_NE(asset, nullptr);
    auto copy = InputActionAsset::FromJson(asset->ToJson());
    ASSERT_NE(copy, nullptr);
    // Comparing the JSON text of both assets covers everything that ToJson writes; the checks
    // below then look at the parsed structure itself.
    EXPECT_EQ(copy->ToJson(), asset->ToJson());
    const auto bindings = copy->FindActionMap("Player")->bindings();
    ASSERT_EQ(bindings.size(), 16u);
    // Order carries meaning here: a composite's head comes first and its parts follow it, so index
    // 1 is the head and index 2 its first part.
    EXPECT_TRUE(bindings[1].isComposite);
    EXPECT_EQ(bindings[1].name, "WASD");
    EXPECT_TRUE(bindings[2].isPartOfComposite);
    EXPECT_EQ(bindings[2].name, "up");
    EXPECT_EQ(copy->controlSchemes().size(), 3u);
}

TEST_F(InputActionAssetTest, BadAssetsAreReported) {
    // The second argument is the name used in the message; without one, as in the last asset of
    // this test, the message says "input asset".
    EXPECT_EQ(InputActionAsset::FromJson("[1, 2", "broken.json"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Input: broken.json is not a JSON object"));
    EXPECT_EQ(InputActionAsset::Load("input/Missing.json"), nullptr);
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "Input: cannot open action asset \"input/Missing.json\""));

    // One asset with three separate mistakes and one good binding: each mistake must be reported
    // and skipped without rejecting the rest.
    auto asset = InputActionAsset::FromJson(R"({
        "name": "Odd",
        "maps": [{"name": "M", "actions": [{"name": "A", "type": "Button"},
                                           {"name": "B", "type": "Sideways"}],
                  "bindings": [{"path": "<Keyboard>/a", "action": "Nobody"},
                               {"name": "up", "path": "<Keyboard>/w", "action": "A",
                                "isPartOfComposite": true},
                               {"path": "<Keyboard>/q", "action": "a"}]}]})");
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Input: action \"B\" in input asset has an unknown type; skipped"));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Input: binding \"<Keyboard>/a\" in map \"M\" names an unknown "
                               "action \"Nobody\""));
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Input: composite part \"up\" of action \"M/A\" follows no "
                               "composite; skipped"));
    InputAction* a = asset->FindAction("M/A");
    ASSERT_NE(a, nullptr);
    // Of the three bindings only the last is kept. It names the action as "a", which matches "A"
    // because case is ignored.
    ASSERT_EQ(a->bindings().size(), 1u);
    EXPECT_EQ(a->bindings()[0].path, "<Keyboard>/q");
}

TEST_F(InputActionAssetTest, ControlPathsResolveCaseInsensitively) {
    // Each row pairs a path with the canonical name of the first control it resolves to. Aliases
    // end up at the real control, such as <Gamepad>/a at buttonSouth, and the general <Pointer>
    // yields the mouse first.
    struct Case {
        const char* path;
        const char* canonical;  // of the first control; null: unknown
    } cases[] = {
        {"<Gamepad>/leftStick", "<Gamepad>/leftStick"},
        {"<gamepad>/LEFTSTICK/up", "<Gamepad>/leftStick/up"},
        {"<Gamepad>/buttonSouth", "<Gamepad>/buttonSouth"},
        {"<Gamepad>/a", "<Gamepad>/buttonSouth"},
        {"<Keyboard>/W", "<Keyboard>/w"},
        {"<Keyboard>/upArrow", "<Keyboard>/upArrow"},
        {"<Keyboard>/1", "<Keyboard>/1"},
        {"<Keyboard>/enter", "<Keyboard>/enter"},
        {"<Keyboard>/shift", "<Keyboard>/shift"},
        {"<Mouse>/press", "<Mouse>/leftButton"},
        {"<Mouse>/position", "<Mouse>/position"},
        {"<Touchscreen>/Press", "<Touchscreen>/primaryTouch/press"},
        {"<Touchscreen>/primaryTouch/position", "<Touchscreen>/primaryTouch/position"},
        {"<Touchscreen>/touch1/position", "<Touchscreen>/touch1/position"},
        {"<Touchscreen>/touch1", "<Touchscreen>/touch1"},
        {"<Pointer>/position", "<Mouse>/position"},
        {"<Keyboard>/wobble", nullptr},
        {"<Joystick>/trigger", nullptr},
        {"Gamepad/leftStick", nullptr},
        {"<Touchscreen>/touch12", nullptr},
    };
    for (const auto& c : cases) {
        // A new vector for each row, so controls from an earlier path can't be mistaken for this
        // one's result.
        std::vector<InputControlRef> controls;
        const bool ok = InputControlPath::Resolve(c.path, controls);
        EXPECT_EQ(ok, c.canonical != nullptr) << c.path;
        // front() needs a non-empty vector, so the name is compared only after a successful
        // resolve.
        if (ok) {
            EXPECT_EQ(InputControlPath::ToString(controls.front()), c.canonical) << c.path;
        }
    }
}

}  // namespace
}  // namespace engine::test
