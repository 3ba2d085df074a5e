/*
 * Notes the frame and game time at which a scene's canvas service first shows the main menu,
 * listening to its window event until destroyed.
 */
#include "app/MainMenuWatch.h"

#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/windows/MainMenuCanvasWindow.h"

namespace Brawnex::App {

MainMenuWatch::MainMenuWatch(std::string_view sceneName) {
    engine::SceneContext* context = engine::SceneContext::FindByName(sceneName);
    if (!context || !context->Container()) return;
    std::shared_ptr<UI::ICanvasService> canvas =
        context->Container()->TryResolve<UI::ICanvasService>();
    if (!canvas) return;
    canvas_ = canvas;
    handle_ = canvas->OnShowWindow().Subscribe(
        [this](UI::CanvasWindow& window) { OnShowWindow(window); });
    // A window shown before the subscription raised no event here, so the active one goes through
    // the same handler.
    if (UI::CanvasWindow* active = canvas->ActiveWindow()) OnShowWindow(*active);
}

MainMenuWatch::~MainMenuWatch() {
    if (auto canvas = canvas_.lock()) canvas->OnShowWindow().Unsubscribe(handle_);
}

void MainMenuWatch::OnShowWindow(UI::CanvasWindow& window) {
    // Once a frame is recorded, later showings of the menu leave it unchanged.
    if (Shown() || !dynamic_cast<UI::MainMenuCanvasWindow*>(&window)) return;
    frame_ = engine::Time::frameCount();
    time_ = engine::Time::time();
}

}  // namespace Brawnex::App
