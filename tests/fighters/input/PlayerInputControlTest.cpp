// The player's input actions: the embedded asset's shape, what keys, touches
// and the mouse drive, the callback registry, and a broken asset.

#include "fighters/input/PlayerInputControl.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputTestSupport.h"

namespace Brawnex::test {
namespace {

using engine::InputActionType;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

// Checks the input wrapper from two sides: what its built-in asset declares, and what its actions
// report once device events have been queued. The tests that drive devices enable the character
// map first, queue events through InputSystem and call Frame() before they read a value or a
// recorded call. Each test builds its own wrapper, but the log of the fixture gathers the errors
// of everything in that test, so an error count is a running total. The last tests put two
// wrappers side by side and load assets that lack the expected actions.
class PlayerInputControlTest : public engine::test::InputFixture {};

TEST_F(PlayerInputControlTest, TheEmbeddedAssetHoldsTheCharacterControlMap) {
    PlayerInputControl input;
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(input.asset().name(), "InputControl");
    engine::InputActionMap& map = input.CharacterControl();
    EXPECT_EQ(map.name(), "CharacterControl");
    EXPECT_EQ(map.id(), "808532f5-f54a-4ea3-a751-ba2949d17845");

    using Row = std::tuple<std::string, InputActionType, std::string, std::string, bool>;
    // Each row holds name, type, expected control type, interactions and the initial state check.
    // The vectors are compared element by element, so the order of the actions in the asset is
    // checked too.
    const std::vector<Row> expected{
        {"Move", InputActionType::Value, "Vector2", "", true},
        {"ItemAction", InputActionType::Button, "Button", "", false},
        {"ScreenPressed", InputActionType::PassThrough, "", "Press", false},
        {"SecondScreenPressed", InputActionType::PassThrough, "", "Press", false},
        {"PrimaryScreenCoordinates", InputActionType::Value, "Vector2", "", true},
        {"SecondScreenCoordinates", InputActionType::Value, "Vector2", "", true}};
    std::vector<Row> actual;
    for (engine::InputAction* a : input)
        actual.emplace_back(a->name(), a->type(), a->expectedControlType(), a->interactions(),
                            a->initialStateCheck());
    EXPECT_EQ(actual, expected);
    auto actions = input.CharacterControl();
    // Addresses are compared, not contents: the named accessor and the lookup by id must lead to
    // the very same action object.
    EXPECT_EQ(&actions.Move(), input.FindAction("7df57c82-7503-464e-8481-9206774e8b99"));
    EXPECT_EQ(&actions.SecondScreenCoordinates(),
              input.FindAction("c3bb4ff7-d01d-46ee-a0bf-147f693b1334"));
    EXPECT_TRUE(input.Contains(actions.ItemAction()));

    // Bindings by action: the gamepad stick and the two key composites move;
    // every binding has an id and no group.
    std::vector<size_t> counts;
    int composites = 0, parts = 0;
    for (engine::InputAction* a : input) {
        counts.push_back(a->bindings().size());
        for (const engine::InputBinding& b : a->bindings()) {
            composites += b.isComposite;
            parts += b.isPartOfComposite;
            EXPECT_FALSE(b.id.empty());
            EXPECT_TRUE(b.groups.empty());
        }
    }
    // Move has 11 bindings: one for the stick, and for each of the two key composites a header and
    // four parts, so 1 + 2 * 5. The six counts add up to the 19 bindings checked below.
    EXPECT_EQ(counts, (std::vector<size_t>{11, 2, 2, 1, 2, 1}));
    EXPECT_EQ(composites, 2);
    EXPECT_EQ(parts, 8);
    EXPECT_EQ(input.bindings().size(), 19u);
    // Headers and parts share one flat list. The arrows' header sits at index 6, after the stick
    // and the five WASD entries, and its parts fill 7 to 10.
    EXPECT_EQ(actions.Move().bindings()[6].name, "2D Vector ARROWS");
    EXPECT_EQ(actions.Move().bindings()[10].path, "<Keyboard>/rightArrow");
    EXPECT_EQ(actions.SecondScreenPressed().bindings()[0].path, "<Touchscreen>/touch1");

    const engine::InputControlScheme* main = input.MainScheme();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->bindingGroup, "Main");
    // Stops the test here if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(main->devices.size(), 4u);
    EXPECT_EQ(main->devices[1].devicePath, "<Touchscreen>");
    EXPECT_FALSE(main->devices[3].isOptional || main->devices[3].isOR);
    EXPECT_EQ(input.MainScheme(), main);
}

TEST_F(PlayerInputControlTest, KeysTouchesAndTheMouseDriveTheActions) {
    PlayerInputControl input;
    auto actions = input.CharacterControl();
    actions.Enable();

    // W and D together: the up-and-right value of the WASD composite; the
    // arrows give the same through theirs.
    engine::InputSystem::QueueKey(Key::W, true);
    engine::InputSystem::QueueKey(Key::D, true);
    Frame();
    // Two keys at once would give (1, 1), which is longer than 1. The composite scales it to
    // length 1, so each part is 1 / sqrt(2), about 0.7071.
    const Vector2 upRight(0.70710678f, 0.70710678f);
    EXPECT_EQ(actions.Move().ReadValue<Vector2>(), upRight);
    // WASD must be back at zero before the arrows are pressed, or the same diagonal could still
    // come from the first composite.
    engine::InputSystem::QueueKey(Key::W, false);
    engine::InputSystem::QueueKey(Key::D, false);
    Frame();
    EXPECT_EQ(actions.Move().ReadValue<Vector2>(), Vector2::zero());
    engine::InputSystem::QueueKey(Key::UpArrow, true);
    engine::InputSystem::QueueKey(Key::RightArrow, true);
    Frame();
    EXPECT_EQ(actions.Move().ReadValue<Vector2>(), upRight);
    // No frame follows these releases directly; they are taken in by the next Frame(), together
    // with the first touch.
    engine::InputSystem::QueueKey(Key::UpArrow, false);
    engine::InputSystem::QueueKey(Key::RightArrow, false);

    // A touch press starts the item action and the screen press; a second
    // finger drives the second screen press and its coordinates.
    engine::InputSystem::QueueTouch(1, TouchPhase::Began, {100, 200});
    Frame();
    EXPECT_TRUE(actions.ItemAction().WasPressedThisFrame());
    EXPECT_TRUE(actions.ScreenPressed().inProgress());
    EXPECT_EQ(actions.PrimaryScreenCoordinates().ReadValue<Vector2>(), Vector2(100, 200));
    // SecondScreenPressed is bound to touch1, and touches count from 0, so one finger alone leaves
    // it idle.
    EXPECT_FALSE(actions.SecondScreenPressed().inProgress());
    engine::InputSystem::QueueTouch(2, TouchPhase::Began, {300, 50});
    Frame();
    EXPECT_TRUE(actions.SecondScreenPressed().inProgress());
    EXPECT_EQ(actions.SecondScreenCoordinates().ReadValue<Vector2>(), Vector2(300, 50));
    // The second finger must not overwrite the position of the first, which is still down.
    EXPECT_EQ(actions.PrimaryScreenCoordinates().ReadValue<Vector2>(), Vector2(100, 200));
    // Both fingers are lifted before the mouse part. ScreenPressed answers to touch as well, so a
    // finger still down could make the mouse check pass by itself.
    engine::InputSystem::QueueTouch(2, TouchPhase::Ended, {300, 50});
    engine::InputSystem::QueueTouch(1, TouchPhase::Ended, {100, 200});
    Frame();
    Frame();

    // The mouse: its press is a screen press, its position the coordinates.
    engine::InputSystem::QueueMousePosition({640, 360});
    engine::InputSystem::QueueMouseButton(engine::MouseButton::Left, true);
    Frame();
    EXPECT_TRUE(actions.ScreenPressed().inProgress());
    EXPECT_EQ(actions.PrimaryScreenCoordinates().ReadValue<Vector2>(), Vector2(640, 360));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

/// Counts the calls of each handler.
struct Receiver : PlayerInputControl::ICharacterControlActions {
    // One list for all actions, in the order of arrival, so a test can check both how many calls
    // came and their sequence.
    std::vector<std::string> calls;
    void OnMove(const PlayerInputControl::CallbackContext& c) override { Note("Move", c); }
    void OnItemAction(const PlayerInputControl::CallbackContext& c) override {
        Note("ItemAction", c);
    }
    void OnScreenPressed(const PlayerInputControl::CallbackContext& c) override {
        Note("ScreenPressed", c);
    }
    void OnSecondScreenPressed(const PlayerInputControl::CallbackContext& c) override {
        Note("SecondScreenPressed", c);
    }
    void OnPrimaryScreenCoordinates(const PlayerInputControl::CallbackContext& c) override {
        Note("PrimaryScreenCoordinates", c);
    }
    void OnSecondScreenCoordinates(const PlayerInputControl::CallbackContext& c) override {
        Note("SecondScreenCoordinates", c);
    }
    // Asks only for started and performed; whatever is neither is noted as canceled.
    void Note(const char* action, const PlayerInputControl::CallbackContext& c) {
        calls.push_back(std::string(action) + (c.started() ? " started"
                                               : c.performed() ? " performed"
                                                               : " canceled"));
    }
};

TEST_F(PlayerInputControlTest, CallbacksAreRegisteredOncePerReceiver) {
    PlayerInputControl input;
    auto actions = input.CharacterControl();
    actions.Enable();
    Receiver a, b;
    actions.AddCallbacks(&a);
    actions.AddCallbacks(&a);  // harmless
    // A null receiver is accepted and must not disturb the ones already registered.
    actions.AddCallbacks(nullptr);
    actions.AddCallbacks(&b);

    engine::InputSystem::QueueKey(Key::W, true);
    Frame();
    // One key press makes exactly two calls. Had the second AddCallbacks(&a) counted, there would
    // be four here.
    EXPECT_EQ(a.calls, (std::vector<std::string>{"Move started", "Move performed"}));
    EXPECT_EQ(b.calls, a.calls);

    // Removing one leaves the other; setting replaces every receiver.
    actions.RemoveCallbacks(&b);
    // Removing a receiver that is no longer registered changes nothing.
    actions.RemoveCallbacks(&b);
    engine::InputSystem::QueueKey(Key::W, false);
    Frame();
    EXPECT_EQ(a.calls.back(), "Move canceled");
    // The release reached only `a`, which now holds three calls; `b` stays at the two from the
    // first press.
    EXPECT_EQ(b.calls.size(), 2u);
    actions.SetCallbacks(&b);
    engine::InputSystem::QueueKey(Key::D, true);
    Frame();
    // SetCallbacks dropped `a`, so it stays at three, while `b` gains started and performed: 2 + 2
    // = 4.
    EXPECT_EQ(a.calls.size(), 3u);
    EXPECT_EQ(b.calls.size(), 4u);
}

TEST_F(PlayerInputControlTest, EachWrapperOwnsItsAsset) {
    PlayerInputControl first, second;
    first.CharacterControl().Enable();
    second.CharacterControl().Enable();
    // Both wrappers come from the same text, so their actions share names and ids. Contains must
    // still tell them apart by object.
    EXPECT_FALSE(first.Contains(second.CharacterControl().Move()));
    second.CharacterControl().Disable();
    EXPECT_TRUE(first.CharacterControl().enabled());
    EXPECT_FALSE(second.CharacterControl().enabled());
    engine::InputSystem::QueueKey(Key::S, true);
    Frame();
    // S alone gives (0, -1), already of length 1. The second wrapper sees the same key but is
    // disabled, so it reads zero.
    EXPECT_EQ(first.CharacterControl().Move().ReadValue<Vector2>(), Vector2(0, -1));
    EXPECT_EQ(second.CharacterControl().Move().ReadValue<Vector2>(), Vector2::zero());
}

TEST_F(PlayerInputControlTest, ABrokenAssetIsReportedAndLeavesEmptyActions) {
    // The map exists but declares only Move, so five of the six actions are not found, and each
    // one is reported during construction.
    PlayerInputControl input(R"({"name": "InputControl", "maps": [{"name": "CharacterControl",
        "actions": [{"name": "Move", "type": "Value"}], "bindings": []}]})");
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 5u);  // the five missing actions
    // The missing scheme is reported when it is asked for, not at construction, which is why the
    // error count rises from 5 to 6 only now.
    EXPECT_EQ(input.MainScheme(), nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 6u);
    auto actions = input.CharacterControl();
    // Enabling and reading must work with the missing actions as well: they have no bindings and
    // read as zero.
    actions.Enable();
    Frame();
    EXPECT_EQ(actions.PrimaryScreenCoordinates().ReadValue<Vector2>(), Vector2::zero());
    EXPECT_EQ(actions.Move().ReadValue<Vector2>(), Vector2::zero());

    PlayerInputControl notAnAsset("[1, 2]");
    // The text is valid JSON but an array instead of an object. The map still ends up with all six
    // actions, so the accessors have something to return.
    EXPECT_EQ(notAnAsset.CharacterControl().Get().actions().size(), 6u);
}

}  // namespace
}  // namespace Brawnex::test
