#pragma once
// A canvas service for tests below the UI layer: its events exist and never
// fire, showing and hiding only tell the test's hooks, and its look-ups find
// only the windows a test adds. It reports the canvas built only when a test
// says so.

#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/framework/CanvasWindow.h"
#include "ui/framework/contracts/ICanvasService.h"

namespace Brawnex::UI::test {

class StubCanvasService final : public ICanvasService {
public:
    engine::Event<CanvasWindow&>& OnShowWindow() override { return show; }
    engine::Event<CanvasWindow&>& OnShowPopup() override { return popup; }
    engine::Event<CanvasWindow&>& OnHidePopup() override { return popup; }
    engine::Canvas* RootCanvas() const override { return rootCanvas; }
    ITransitionController* TransitionController() const override { return nullptr; }
    CanvasWindow* ActiveWindow() const override { return nullptr; }
    bool IsCanvasInitialized() const override { return initialized; }
    using ICanvasService::HideWindow;
    using ICanvasService::ShowWindow;
    void ShowWindow(CanvasWindow& window, bool immediately) override {
        if (onShowWindow) onShowWindow(window, immediately);
    }
    void HideWindow(CanvasWindow& window, bool immediately) override {
        if (onHideWindow) onHideWindow(window, immediately);
    }
    void ShowPopup(CanvasWindow&, bool) override {}
    void HidePopup() override {}
    CanvasWindow* FindWindow(std::type_index type) const override {
        for (const auto& [key, window] : windows)
            if (key == type) return window;
        return nullptr;
    }
    CanvasWindow* GetWindow(std::type_index type) const override { return FindWindow(type); }
    ICanvasWindowEvents* FindWindowEvents(std::type_index type) const override {
        return FindWindow(type);
    }

    /// A window of type T on a new object, found by the exact type Key (a
    /// fake stands in for the window class Key).
    template <class T, class Key = T>
    T* Add(const char* name = "Window") {
        T* window = engine::GameObject::Create(name)->AddComponent<T>();
        windows.emplace_back(typeid(Key), window);
        return window;
    }

    bool initialized = false;
    engine::Canvas* rootCanvas = nullptr;
    /// Told of every ShowWindow / HideWindow, with its flag.
    std::function<void(CanvasWindow&, bool immediately)> onShowWindow, onHideWindow;
    std::vector<std::pair<std::type_index, CanvasWindow*>> windows;

private:
    engine::Event<CanvasWindow&> show;
    engine::Event<CanvasWindow&> popup;
};

}  // namespace Brawnex::UI::test
