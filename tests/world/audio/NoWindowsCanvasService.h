/*
 * Stands in for the canvas service with inert answers: showing or hiding a window or popup does
 * nothing and raises no event. Listeners can still subscribe, and they are called only when
 * someone invokes the event directly. Code that uses this service must cope with a null root
 * canvas, transition controller and active window.
 */
#pragma once
// A canvas service with no windows, for the sound system's tests below the UI
// layer: its events exist, its window look-ups find nothing.

#include "ui/framework/contracts/ICanvasService.h"

namespace Brawnex::Audio::test {

class NoWindowsCanvasService final : public UI::ICanvasService {
public:
    engine::Event<UI::CanvasWindow&>& OnShowWindow() override { return show; }
    engine::Event<UI::CanvasWindow&>& OnShowPopup() override { return popup; }
    engine::Event<UI::CanvasWindow&>& OnHidePopup() override { return popup; }
    engine::Canvas* RootCanvas() const override { return nullptr; }
    UI::ITransitionController* TransitionController() const override { return nullptr; }
    UI::CanvasWindow* ActiveWindow() const override { return nullptr; }
    bool IsCanvasInitialized() const override { return false; }
    using ICanvasService::HideWindow;
    using ICanvasService::ShowWindow;
    // These overrides would hide the other ShowWindow and HideWindow overloads of the interface;
    // the using declarations above keep them callable on this type.
    void ShowWindow(UI::CanvasWindow&, bool) override {}
    void HideWindow(UI::CanvasWindow&, bool) override {}
    void ShowPopup(UI::CanvasWindow&, bool) override {}
    void HidePopup() override {}
    UI::CanvasWindow* FindWindow(std::type_index) const override { return nullptr; }
    engine::MonoBehaviour* FindWindowBehaviour(std::type_index) const override { return nullptr; }
    UI::CanvasWindow* GetWindow(std::type_index) const override { return nullptr; }

private:
    engine::Event<UI::CanvasWindow&> show;
    engine::Event<UI::CanvasWindow&> popup;
};

}  // namespace Brawnex::Audio::test
