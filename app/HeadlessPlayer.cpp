#include "app/HeadlessPlayer.h"

#include "app/MatchAutopilot.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Button.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/results/CompleteBattleCanvasWindowElement.h"
#include "ui/screens/windows/DefeatCanvasWindow.h"
#include "ui/screens/windows/VictoryCanvasWindow.h"
#include "ui/screens/windows/VictoryTutorialCanvasWindow.h"

namespace Brawnex::App {

HeadlessPlayer::HeadlessPlayer(std::string_view sceneName) {
    engine::SceneContext* scene = engine::SceneContext::FindByName(sceneName);
    if (!scene || !scene->IsBuilt()) return;
    engine::DiContainer& game = *scene->Container();
    MatchAutopilot::Install(game);
    canvas_ = game.TryResolve<UI::ICanvasService>();
}

void HeadlessPlayer::Update() {
    const std::shared_ptr<UI::ICanvasService> canvas = canvas_.lock();
    UI::CanvasWindow* active = canvas ? canvas->ActiveWindow() : nullptr;
    // One press per showing: the window stays up while the transition runs.
    if (active != pressed_) pressed_ = nullptr;
    if (!active || active == pressed_ || !active->IsActive()) return;
    engine::Button* button = nullptr;
    if (auto* tutorial = dynamic_cast<UI::VictoryTutorialCanvasWindow*>(active)) {
        if (tutorial->CanClick()) button = tutorial->tapButton.get();
    } else if (dynamic_cast<UI::VictoryCanvasWindow*>(active) ||
               dynamic_cast<UI::DefeatCanvasWindow*>(active)) {
        if (auto* part = active->GetCanvasWindowElement<UI::CompleteBattleCanvasWindowElement>())
            button = part->returnButton.get();
    }
    if (!button) return;
    pressed_ = active;
    button->onClick.Invoke();
    ++continues_;
}

}  // namespace Brawnex::App
