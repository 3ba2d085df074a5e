#pragma once
// Tells when the game scene's canvas service first shows the main menu, for
// the run's summary line and the start-up benchmark. Made after the game
// scene has loaded; without its canvas service the menu never counts as shown.

#include <memory>
#include <string_view>

#include "engine/core/Event.h"

namespace Brawnex::UI {
class CanvasWindow;
class ICanvasService;
}  // namespace Brawnex::UI

namespace Brawnex::App {

class MainMenuWatch {
public:
    explicit MainMenuWatch(std::string_view sceneName);
    ~MainMenuWatch();
    MainMenuWatch(const MainMenuWatch&) = delete;
    MainMenuWatch& operator=(const MainMenuWatch&) = delete;

    bool Shown() const { return frame_ >= 0; }
    /// The engine frame in which the menu first showed; -1 before.
    int Frame() const { return frame_; }
    /// Game seconds since the start (Time::time) when it first showed.
    float Time() const { return time_; }

private:
    void OnShowWindow(UI::CanvasWindow& window);

    std::weak_ptr<UI::ICanvasService> canvas_;
    engine::EventHandle handle_{};
    int frame_ = -1;
    float time_ = 0.0f;
};

}  // namespace Brawnex::App
