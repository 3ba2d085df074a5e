/*
 * Turns what a tutorial asks of its windows, canvas service, analytics and camera into lines of
 * text in one shared Trace, so a test can compare the order of calls across them. The caller owns
 * the Trace, which has to outlive the fakes because they hold references or pointers to it.
 * FakeCanvasService builds the windows, hands them the trace and logs shows and hides; the
 * analytics and camera fakes take the trace in their constructors. Input runs the other way: a
 * popup's actions are stored when it opens, and the test fires them through the Tap methods or the
 * stored video action.
 */
#pragma once
// Fakes for the game tutorials: the tutorial window, the main menu and the
// league window as contract windows that write what is asked of them to a
// shared trace; a canvas service that pools them under the screens' window
// types; analytics and camera that record their calls.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "analytics/contracts/GameAnalyticsTutorialAnalyticsController.h"
#include "analytics/contracts/TutorialAnalyticsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/EnumNames.h"
#include "engine/tween/Tween.h"
#include "tests/support/ui/StubCanvasService.h"
#include "ui/framework/CanvasWindow.h"
#include "ui/framework/windows/StartBattleTimerCanvasWindow.h"
#include "ui/screens/contracts/ILeagueTutorialWindow.h"
#include "ui/screens/contracts/IMainMenuTutorialWindow.h"
#include "ui/screens/contracts/ITutorialCanvasWindow.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"
#include "ui/screens/windows/TutorialCanvasWindow.h"
#include "world/contracts/camera/ICameraController.h"
#include "tests/support/analytics/AnalyticsStubs.h"

namespace Brawnex::Tutorial::test {

using Trace = std::vector<std::string>;

// %g drops trailing zeros, so {10, 20, 0} becomes "(10,20,0)" and {1, 0.5f, -3} becomes
// "(1,0.5,-3)". Expected trace lines have to use this short form; %g keeps six significant digits,
// so three floats fit the buffer.
inline std::string At(const engine::Vector3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g,%g,%g)", p.x, p.y, p.z);
    return text;
}

/// The tutorial window: popups recorded, a hide that is not immediate closes
/// after `closeDelay` unscaled seconds.
class FakeTutorialWindow final : public UI::CanvasWindow, public UI::ITutorialCanvasWindow {
public:
    bool IsOpened() const override { return opened; }
    // This overload takes a 2D position. It borrows the 3D format with z set to 0 and adds a
    // percent sign, so {50, 25} reads "(50,25,0) %" and can be told apart from the Vector3
    // overload in the trace.
    void OpenFingerPopupWindow(const UI::FingerPopupParameters& p, engine::Vector2 at) override {
        Open(p);
        Record("finger \"" + p.messageText + "\" at " + At({at.x, at.y, 0}) + " %");
    }
    void OpenFingerPopupWindow(const UI::FingerPopupParameters& p, engine::Vector3 at) override {
        Open(p);
        Record("finger \"" + p.messageText + "\" at " + At(at));
    }
    // The action is kept in `video` and not run here; a test calls it to act as the end of the
    // video. The flag and the second string are ignored, so the trace shows the message alone.
    void OpenVideoPopupWindow(bool, const std::string& message, const std::string&,
                              std::function<void()> action) override {
        Show(true);
        opened = true;
        video = std::move(action);
        Record("video \"" + message + "\"");
    }
    void SetOverlayVisible(bool visible) override {
        Record(visible ? "overlay on" : "overlay off");
    }
    void RefreshFingerPopupPosition(engine::Vector3 at) override { Record("finger to " + At(at)); }
    void BackgroundFingerShow() override { Record("finger fade-in"); }
    void Hide(bool immediately, Callback callback) override {
        Record(immediately ? "tutorial hide" : "tutorial hide later");
        // The flag is cleared and the close recorded before the callback runs, so a callback that
        // opens the next popup finds this window closed and its own `opened = true` is not
        // overwritten.
        auto close = [this, callback] {
            opened = false;
            Record("tutorial closed");
            if (callback) callback();
        };
        if (immediately)
            close();
        else
            engine::Tween::DelayedCall(closeDelay, close);
    }
    void TapFinger() {
        Record("tap finger");
        // The action is copied first because it may open another popup, which assigns `popup` and
        // would replace the function while it is running. A popup without an action still leaves
        // the "tap finger" line.
        if (auto tap = popup.fingerTapAction) tap();
    }
    // Unlike TapFinger this writes no line of its own; what appears in the trace comes from the
    // action.
    void TapBackground() {
        if (auto tap = popup.backgroundTapAction) tap();
    }

    // Has to be set before the first recorded call, as Record dereferences it directly;
    // FakeCanvasService::Add does this for pooled windows.
    Trace* trace = nullptr;
    bool opened = false;
    float closeDelay = 1.0f;
    // Parameters of the last finger popup. Hide does not reset them, so a tap after closing still
    // runs the last popup's actions.
    UI::FingerPopupParameters popup;
    std::function<void()> video;

private:
    void Open(const UI::FingerPopupParameters& p) {
        opened = true;
        popup = p;
        Show(true);
    }
    void Record(std::string line) { trace->push_back(std::move(line)); }
};

/// An element of a window the finger points at, at a fixed place.
inline engine::Transform* Element(const char* name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
}

// The getters that return actions write nothing themselves; a line appears when the returned
// action is run. That separates a tutorial fetching an action from the player triggering it. The
// completed flag is plain state and leaves no line in the trace.
class FakeMainMenu final : public UI::CanvasWindow, public UI::IMainMenuTutorialWindow {
public:
    engine::Transform* UpgradeButtonsParent() const override { return upgradeButtons; }
    engine::Transform* LeagueButtonTransform() const override { return leagueButton; }
    engine::Transform* StartGamePanelTransform() const override { return startPanel; }
    engine::Transform* MightUpgradeButtonTransform() const override { return mightButton; }
    std::function<void()> OpenLeagueAction() override { return Action("open league"); }
    std::function<void()> GetTutorialStartGameAction() override { return Action("start game"); }
    std::function<void()> GetTutorialMightParameterUpgradeAction() override {
        return [this] {
            ++upgrades;
            trace->push_back("upgrade power");
        };
    }
    bool IsTutorialCompleted() const override { return tutorialCompleted; }
    void SetIsTutorialCompleted(bool value) override { tutorialCompleted = value; }

    // Reads the object's own active flag, so an inactive parent does not change the answer.
    bool UpgradeButtonsShown() const { return upgradeButtons->gameObject()->activeSelf(); }

    Trace* trace = nullptr;
    // The elements are created with the window, so the engine has to be able to create objects by
    // then. Their positions differ from one another, which lets a traced finger position show
    // which element was pointed at.
    engine::Transform* upgradeButtons = Element("UpgradeButtons", {});
    engine::Transform* leagueButton = Element("LeagueButton", {10, 20, 0});
    engine::Transform* startPanel = Element("StartPanel", {0, -30, 0});
    engine::Transform* mightButton = Element("MightButton", {40, -10, 0});
    bool tutorialCompleted = false;
    int upgrades = 0;

private:
    // `what` is captured by copy, so the action can outlive this call, while `trace` is read
    // through `this` when the action runs; the menu has to exist then.
    std::function<void()> Action(std::string what) {
        return [this, what] { trace->push_back(what); };
    }
};

// The currency buttons start out interactable, and each call that sets them is traced even if the
// value stays the same, so repeated calls show up as repeated lines.
class FakeLeagueWindow final : public UI::CanvasWindow, public UI::ILeagueTutorialWindow {
public:
    engine::Transform* ReturnToMainMenuButtonTransform() const override { return returnButton; }
    std::function<void()> GetLeagueWindowCloseAction() override {
        return [this] { trace->push_back("close league"); };
    }
    void SetButtonsInteractableStatuses(bool value) override {
        currencyButtons = value;
        trace->push_back(value ? "currency buttons on" : "currency buttons off");
    }

    Trace* trace = nullptr;
    engine::Transform* returnButton = Element("ReturnButton", {-50, 60, 0});
    bool currencyButtons = true;
};

/// The stub canvas service with the fakes pooled under the window types the
/// tutorials look up; showing and hiding are written to the trace by the real
/// window class's short name.
struct FakeCanvasService {
    explicit FakeCanvasService(Trace& trace) : trace(trace) {
        tutorial = Add<FakeTutorialWindow, UI::TutorialCanvasWindow>("Tutorial");
        mainMenu = Add<FakeMainMenu, UI::MainMenuCanvasWindow>("MainMenu");
        league = Add<FakeLeagueWindow, UI::LeagueCanvasWindow>("League");
        Add<UI::CanvasWindow, UI::FighterPreviewCanvasWindow>("FighterPreview");
        Add<UI::CanvasWindow, UI::StartBattleTimerCanvasWindow>("StartBattleTimer");
        // Both hooks capture `this`, so the service has to stay at the address where it was built;
        // a copy's hooks would still refer to the original. `this->trace` names the member, since
        // plain `trace` would mean the constructor's parameter, which is not captured.
        service.onShowWindow = [this](UI::CanvasWindow& window, bool immediately) {
            this->trace.push_back("show " + window.name() + (immediately ? " at once" : ""));
        };
        service.onHideWindow = [this](UI::CanvasWindow& window, bool immediately) {
            this->trace.push_back("hide " + window.name() + (immediately ? " at once" : ""));
        };
    }

    UI::test::StubCanvasService service;
    Trace& trace;
    FakeTutorialWindow* tutorial = nullptr;
    FakeMainMenu* mainMenu = nullptr;
    FakeLeagueWindow* league = nullptr;

private:
    template <class Fake, class Real>
    Fake* Add(const char* name) {
        Fake* window = service.Add<Fake, Real>(name);
        // The check is made at compile time for each fake: the tutorial, menu and league windows
        // have a `trace` member and receive the address, while the plain CanvasWindow entries are
        // pooled without one.
        if constexpr (requires { window->trace; }) window->trace = &trace;
        return window;
    }
};

/// Both tutorial analytics controllers, writing "step <name>" and
/// "progress <name> <status>" lines.
class FakeTutorialAnalytics final : public ::Brawnex::test::AnalyticsServiceStub {
public:
    using Status = Services::Analytics::GAProgressionStatus;
    // Both controllers write to the same trace, so a step and a progress line sent for one event
    // keep their relative order.
    explicit FakeTutorialAnalytics(Trace& trace) : steps(trace), progression(trace) {}

    // The step names are literals of this fake and don't always follow the method names:
    // SendEventOpenLeague writes "step league", whereas the matching progression event writes
    // "openLeague".
    struct Steps final : ::Brawnex::test::ControllerStub<Services::Analytics::TutorialAnalyticsController> {
        explicit Steps(Trace& t) : trace(t) {}
        void SendEventTutorialStart() override { trace.push_back("step start"); }
        void SendEventVictoryInArena() override { trace.push_back("step victoryinarena"); }
        void SendEventOpenLeague() override { trace.push_back("step league"); }
        void SendEventOpenMainMenuAfterLeague() override { trace.push_back("step main_menu"); }
        void SendEventUpgradeStrengthParameter() override { trace.push_back("step upgrade"); }
        void SendEventBeginSecondBattle() override { trace.push_back("step second_battle"); }
        Trace& trace;
    };
    struct Progression final
        : ::Brawnex::test::ControllerStub<Services::Analytics::GameAnalyticsTutorialAnalyticsController> {
        explicit Progression(Trace& t) : trace(t) {}
        // Joins the step and the status's enumerator name, so one step sent with two statuses
        // gives two distinct lines.
        void Send(const char* step, Status status) {
            trace.push_back(std::string("progress ") + step + " " + engine::EnumName(status));
        }
        void SendEventTutorialStartTutor(Status s) override { Send("start_tutor", s); }
        void SendEventTutorialCameToArena(Status s) override { Send("cameToArena", s); }
        void SendEventTutorialOpenArena(Status s) override { Send("openArena", s); }
        void SendEventTutorialGoToMenu(Status s) override { Send("goToMenu", s); }
        void SendEventTutorialLeague(Status s) override { Send("openLeague", s); }
        void SendEventTutorialMainMenu(Status s) override { Send("returnMenu", s); }
        void SendEventTutorialUpgradeStrength(Status s) override { Send("upgradeStrength", s); }
        Trace& trace;
    };

    Steps steps;
    Progression progression;

protected:
    Services::Analytics::IAnalyticsController* GetAnalyticsControllerByType(
        std::type_index type) override {
        // A controller is found by its contract type or by the fake's own type, and the exact type
        // has to match. Other types get null. The pointers refer to members, so the caller must
        // not delete them or keep them beyond this object.
        if (type == typeid(Steps)) return &steps;
        if (type == typeid(Progression)) return &progression;
        if (type == typeid(Services::Analytics::TutorialAnalyticsController)) return &steps;
        if (type == typeid(Services::Analytics::GameAnalyticsTutorialAnalyticsController))
            return &progression;
        return nullptr;
    }
};

// Records each requested state by its enumerator name, including a repeat of the current one, and
// moves no real camera.
class FakeCamera final : public ICameraController {
public:
    explicit FakeCamera(Trace& trace) : trace(trace) {}
    void ChangeCameraState(CameraStates state) override {
        trace.push_back("camera " + engine::EnumName(state));
    }
    Trace& trace;
};

}  // namespace Brawnex::Tutorial::test
