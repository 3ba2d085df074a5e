/*
 * Plays through a game without input: the constructor installs the match autopilot in the scene's
 * container, and Update then presses the button that leads on from a result window. Each Update
 * looks at the active window afresh and presses at most one button.
 */
#include "app/HeadlessPlayer.h"

#include "app/MatchAutopilot.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/screens/results/CompleteBattleCanvasElement.h"
#include "ui/framework/windows/GameResultCanvasWindow.h"
#include "ui/screens/results/IntermediateCompleteBattleCanvasElement.h"
#include "ui/screens/windows/VictoryTutorialCanvasWindow.h"

namespace Brawnex::App {

HeadlessPlayer::HeadlessPlayer(std::string_view sceneName) {
    engine::SceneContext* scene = engine::SceneContext::FindByName(sceneName);
    // Without a built scene canvas_ stays empty, and every Update then does nothing.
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
    } else if (dynamic_cast<UI::GameResultCanvasWindow*>(active)) {
        // Between stages the next stage while one follows; else the x1
        // reward once it has appeared and takes taps.
        auto* part = active->GetCanvasWindowElement<UI::CompleteBattleCanvasElement>();
        // A missing element is harmless here: the cast of null gives null, both branches are
        // skipped and no button is chosen.
        auto* between = dynamic_cast<UI::IntermediateCompleteBattleCanvasElement*>(part);
        if (between && between->IsEnoughOfRounds())
            button = between->nextRoundButton.get();
        else if (part)
            button = part->getRewardButton.get();
        // A button that is hidden or not yet interactable counts as none for this frame.
        if (button && (!button->interactable() || !button->gameObject()->activeInHierarchy()))
            button = nullptr;
    }
    // Returning before pressed_ is set leaves the window unmarked, so the next Update tries it
    // again until its button is ready.
    if (!button) return;
    pressed_ = active;
    button->onClick.Invoke();
    ++continues_;
}

}  // namespace Brawnex::App
