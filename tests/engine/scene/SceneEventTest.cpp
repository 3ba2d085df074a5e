// Scene events wired in files: calls of every argument kind in file order
// before the run-time listeners, overloads and base-class methods, the load
// errors, prefab copies calling into themselves, write and read back, and
// targets that go away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// Base class that gives the door a method and a field to inherit. The label prefixes each logged
// call, so the call list shows which object was reached; it stays at the question mark when a
// scene sets none.
class EventMechanism : public MonoBehaviour {
public:
    std::string label = "?";
    void Halt() { Log("Halt"); }
    void Log(const std::string& what) { Calls().push_back(label + "." + what); }

    template <class V>
    void Fields(V& v) {
        // The base class goes first, then the own field under the name used in scene files. The
        // door declares no Fields of its own, so it loads and saves its label through this one.
        MonoBehaviour::Fields(v);
        v("label", label);
    }
};

// Offers one method for each kind of argument a wired call can carry, and logs the value received
// so that a wrong conversion shows in the call list.
class EventDoor : public EventMechanism {
public:
    void Open() { Log("Open"); }
    void SetOpen(bool open) { Log(open ? "SetOpen true" : "SetOpen false"); }
    void SetLevel(int level) { Log("SetLevel " + std::to_string(level)); }
    // std::to_string writes six decimals, so 0.25 becomes 0.250000 and the first four characters
    // give 0.25.
    void SetSpeed(float speed) { Log("SetSpeed " + std::to_string(speed).substr(0, 4)); }
    void Say(const std::string& text) { Log("Say " + text); }
    void MoveTo(Transform* point) { Log("MoveTo " + (point ? point->name() : "null")); }
    void Follow(EventDoor* other) { Log("Follow " + (other ? other->label : "null")); }
    void Toggle() { Log("Toggle"); }
    // Shares its name with the method above, so a wired call has to be matched by its argument as
    // well as its name.
    void Toggle(bool on) { Log(on ? "Toggle true" : "Toggle false"); }
    // Destroys the object this method is running on, so nothing may touch the door after the call.
    void Vanish() { Object::DestroyImmediate(gameObject()); }
};

// Holds the events under test, one without an argument and one that passes an int. The names given
// in Fields are the ones that load errors quote.
class EventPlate : public MonoBehaviour {
public:
    SceneEvent<> OnPressed;
    SceneEvent<int> OnCount;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("OnPressed", OnPressed);
        v("OnCount", OnCount);
    }
};

class SceneEvents : public SceneFixture {
protected:
    SceneEvents() {
        RegisterComponent<EventMechanism, MonoBehaviour>("Tests.Scene.EventMechanism")
            .EventMethod("Halt", &EventMechanism::Halt);
        // Naming the mechanism as the base lets a door answer to Halt without registering it
        // again. Toggle is overloaded, so its address alone would be ambiguous; the function type
        // in angle brackets picks the overload.
        RegisterComponent<EventDoor, EventMechanism>("Tests.Scene.EventDoor")
            .EventMethod("Open", &EventDoor::Open)
            .EventMethod("SetOpen", &EventDoor::SetOpen)
            .EventMethod("SetLevel", &EventDoor::SetLevel)
            .EventMethod("SetSpeed", &EventDoor::SetSpeed)
            .EventMethod("Say", &EventDoor::Say)
            .EventMethod("MoveTo", &EventDoor::MoveTo)
            .EventMethod("Follow", &EventDoor::Follow)
            .EventMethod<void()>("Toggle", &EventDoor::Toggle)
            .EventMethod<void(bool)>("Toggle", &EventDoor::Toggle)
            .EventMethod("Vanish", &EventDoor::Vanish);
        RegisterComponent<EventPlate, MonoBehaviour>("Tests.Scene.EventPlate");
    }

    // Returns null when no plate is in the scene, so the tests assert on the result before using
    // it.
    static EventPlate* Plate() { return Object::FindObjectOfType<EventPlate>(); }
};

TEST_F(SceneEvents, WiredCallsRunInFileOrderBeforeTheListeners) {
    SceneManager::LoadScene("SceneTestEvents");
    EventPlate* plate = Plate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(log().Texts(LogLevel::Error), Lines{});
    EXPECT_EQ(plate->OnPressed.GetPersistentEventCount(), 10);
    EXPECT_EQ(plate->OnPressed.GetPersistentMethodName(1), "SetOpen");
    EXPECT_EQ(plate->OnPressed.GetPersistentTarget(1), Object::FindObjectOfType<EventDoor>());
    // Listeners added at run time are kept apart from the ten wired calls and run after them.
    plate->OnPressed.AddListener([] { Calls().push_back("listener"); });
    TakeCalls();

    plate->OnPressed.Invoke();
    EXPECT_EQ(TakeCalls(),
              (Lines{"door.Open", "door.SetOpen false", "door.SetLevel 3", "door.SetSpeed 0.25",
                     "door.Say hello", "door.MoveTo Point", "door.Follow door", "door.Toggle",
                     "door.Toggle true", "door.Halt", "listener"}));

    // The fixed argument goes to the wired call, the event's own to listeners.
    int heard = 0;
    // The file stores 7 for the wired call, so invoking with 5 gives SetLevel 7 while the listener
    // hears 5.
    const EventHandle handle = plate->OnCount.AddListener([&](int n) { heard = n; });
    plate->OnCount.Invoke(5);
    EXPECT_EQ(TakeCalls(), (Lines{"door.SetLevel 7"}));
    EXPECT_EQ(heard, 5);
    plate->OnCount.RemoveListener(handle);
    plate->OnCount.RemoveAllListeners();
    // A different number from before: had a listener survived the two removals, it would have
    // changed the remembered 5 to 6.
    plate->OnCount.Invoke(6);
    EXPECT_EQ(TakeCalls(), (Lines{"door.SetLevel 7"}));  // wired calls stay
    EXPECT_EQ(heard, 5);
}

TEST_F(SceneEvents, UnresolvableCallsAreReportedAndLeftOut) {
    SceneManager::LoadScene("SceneTestBadEvents");
    EventPlate* plate = Plate();
    ASSERT_NE(plate, nullptr);
    // The prefix stops inside the quoted field name, so that each expected message can add its own
    // call index and, where needed, the key within that call.
    const std::string at =
        "scenes/SceneTestBadEvents.json, object \"Plate\", component Tests.Scene.EventPlate: "
        "field \"OnPressed";
    // Messages are compared in file order and in full. A method must match by name and argument
    // type: SetLevel exists but takes an int, so asking for it with a bool is an error just like
    // the misspelt name.
    EXPECT_EQ(
        log().Texts(LogLevel::Error),
        (Lines{at + "[0]\": \"Door\": Tests.Scene.EventDoor has no scene event method \"Opn\" "
                    "without an argument; the call is skipped",
               at + "[1]\": \"Door\": Tests.Scene.EventDoor has no scene event method "
                    "\"SetLevel\" taking bool; the call is skipped",
               at + "[2]\": component type \"Tests.Scene.Missing\" is not registered; the call "
                    "to \"Open\" is skipped",
               at + "[3]\": \"Wall\" has no Tests.Scene.EventDoor; the call to \"Open\" is "
                    "skipped",
               at + "[4].object\": \"Wall\" has no Tests.Scene.EventDoor; the call is skipped",
               at + "[5].target\": no object or component has id 99; the reference stays empty",
               at + "[6].target\": a scene event call needs a target; the call to \"Open\" is "
                    "skipped",
               at + "[7].int\": expected an integer, found a text; the default is kept",
               at + "[8]\": a scene event call has one argument at most; the call to \"Open\" "
                    "is skipped",
               "scenes/SceneTestBadEvents.json, object \"Plate\", component "
               "Tests.Scene.EventPlate: field \"OnCount\": expected a list of calls, found an "
               "object; the default is kept"}));
    // The one good call loaded.
    ASSERT_EQ(plate->OnPressed.GetPersistentEventCount(), 1);
    TakeCalls();
    plate->OnPressed.Invoke();
    // The door in this scene has no label, so the default shows.
    EXPECT_EQ(TakeCalls(), (Lines{"?.Open"}));
}

TEST_F(SceneEvents, APrefabCopyCallsIntoItselfWithoutTheSourcesListeners) {
    GameObject* asset = Resources::Load<GameObject>("SceneTestEventButton");
    ASSERT_NE(asset, nullptr);
    // This listener sits on the prefab asset itself; if instantiating copied it, extra entries
    // would appear in the call list below.
    asset->GetComponent<EventPlate>()->OnPressed.AddListener([] { Calls().push_back("asset"); });
    GameObject* a = Object::Instantiate(asset);
    GameObject* b = Object::Instantiate(asset);
    // Both copies have a child named Light, so MoveTo logs the same name for either. The labels
    // tell the two doors apart and prove that the wiring points into the right copy.
    a->transform()->Find("Light")->GetComponent<EventDoor>()->label = "a";
    b->transform()->Find("Light")->GetComponent<EventDoor>()->label = "b";
    TakeCalls();
    // The second copy is invoked first, so calls that went to the wrong copy would show up in the
    // wrong order.
    b->GetComponent<EventPlate>()->OnPressed.Invoke();
    a->GetComponent<EventPlate>()->OnPressed.Invoke();
    EXPECT_EQ(TakeCalls(), (Lines{"b.Open", "b.MoveTo Light", "a.Open", "a.MoveTo Light"}));
    EXPECT_EQ(a->GetComponent<EventPlate>()->OnPressed.GetListenerCount(), 0u);

    // A copy written out and read back keeps its wiring.
    const Json doc = SceneFile::Write({a});
    SceneFile copy("written");
    copy.SetDocument(doc);
    Scene scene = SceneManager::CreateScene("Copy");
    // Objects are built before the fields are read, because a field can refer to an object or
    // component that appears anywhere in the document.
    copy.BuildObjects(*scene.data());
    copy.ReadFields();
    ASSERT_EQ(copy.roots().size(), 1u);
    GameObject* read = copy.roots()[0];
    // Call 1 must point to the door just read, not to the door of the copy that was written out.
    EXPECT_EQ(read->GetComponent<EventPlate>()->OnPressed.GetPersistentTarget(1),
              read->transform()->Find("Light")->GetComponent<EventDoor>());
    TakeCalls();
    read->GetComponent<EventPlate>()->OnPressed.Invoke();
    // The label was saved as a field along with the wiring, which is why the new door also answers
    // as a.
    EXPECT_EQ(TakeCalls(), (Lines{"a.Open", "a.MoveTo Light"}));
    EXPECT_EQ(log().Texts(LogLevel::Error), Lines{});
}

TEST_F(SceneEvents, GoneTargetsAreSkippedAndACallMayDestroyTheEventsOwner) {
    GameObject* asset = Resources::Load<GameObject>("SceneTestEventButton");
    ASSERT_NE(asset, nullptr);
    GameObject* button = Object::Instantiate(asset);
    // The light carries the door that both wired calls target, so neither can run and just the
    // listener is left.
    Object::DestroyImmediate(button->transform()->Find("Light")->gameObject());
    button->GetComponent<EventPlate>()->OnPressed.AddListener([] { Calls().push_back("heard"); });
    TakeCalls();
    button->GetComponent<EventPlate>()->OnPressed.Invoke();
    EXPECT_EQ(TakeCalls(), (Lines{"heard"}));

    // A wired call that destroys the object holding the event.
    SceneEventBase none;
    // The event has no wired calls, so both indices are out of range; the getters answer with an
    // empty result and do not throw.
    EXPECT_EQ(none.GetPersistentMethodName(0), "");
    EXPECT_EQ(none.GetPersistentTarget(-1), nullptr);
    // Both calls target the very object that owns the event. The first destroys it, so the second
    // finds no door, and Invoke has to finish without relying on the plate or its event.
    Json wiring = Json::parse(R"({"objects": [
        {"id": 1, "name": "Button", "components": [
          {"type": "Tests.Scene.EventPlate", "fields": {"OnPressed": [
            {"target": 1, "type": "Tests.Scene.EventDoor", "method": "Vanish"},
            {"target": 1, "type": "Tests.Scene.EventDoor", "method": "Open"}]}},
          {"type": "Tests.Scene.EventDoor", "fields": {"label": "self"}}]}]})");
    SceneFile file("inline");
    file.SetDocument(std::move(wiring));
    Scene scene = SceneManager::CreateScene("Inline");
    file.BuildObjects(*scene.data());
    file.ReadFields();
    ASSERT_EQ(file.roots().size(), 1u);
    auto* plate = file.roots()[0]->GetComponent<EventPlate>();
    plate->OnPressed.AddListener([] { Calls().push_back("still heard"); });
    TakeCalls();
    // The plate is gone once this returns, so the raw pointer must not be used again. The listener
    // still runs after its event was destroyed.
    plate->OnPressed.Invoke();
    EXPECT_EQ(TakeCalls(), (Lines{"still heard"}));  // Open found its target gone
    // A target that has gone away is skipped silently, unlike a call that cannot be resolved at
    // load.
    EXPECT_TRUE(log().Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace engine::test
