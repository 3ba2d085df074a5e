#pragma once
// The match search's fighter counter part: resets the icon row (and shows the
// search icon on a first stage) when the window begins to show, starts the
// count when it has shown and stops it when it has hidden. The search times
// are in hundredths of a second.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/screens/battle/LoadingFighterIconContainerVisual.h"
#include "ui/screens/battle/PlayerCounterCanvasWindowElementController.h"

namespace Brawnex::UI {

class PlayerCounterCanvasWindowElement : public CanvasWindowElement {
public:
    void ConstructPlayerCounterController(PlayerCounterCanvasWindowElementController& controller) {
        playerCounterController = &controller;
    }
    static constexpr auto InjectMethods =
        std::tuple{&PlayerCounterCanvasWindowElement::ConstructPlayerCounterController};

    PlayerCounterCanvasWindowElementController* PlayerCounterController() const {
        return playerCounterController;
    }

    void OnCanvasWindowShowBegin() override {
        if (!playerCounterController) return;
        if (LoadingFighterIconContainerVisual* icons = fighterContainerIcons.get())
            playerCounterController->InitializePlayerCounterVisual(*icons, minimalSearchTime,
                                                                   maximumSearchTime);
        playerCounterController->SetPlayerCounter();
        if (engine::GameObject* icon = searchIcon.get())
            icon->SetActive(playerCounterController->IsSearchingRequiared());
    }
    void OnCanvasWindowShowEnd() override {
        if (playerCounterController) playerCounterController->StartCounterWork();
    }
    void OnCanvasWindowHideEnd() override {
        if (playerCounterController) playerCounterController->KillTweens();
    }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("fighterContainerIcons", fighterContainerIcons);
        v("minimalSearchTime", minimalSearchTime);
        v("maximumSearchTime", maximumSearchTime);
        v("searchIcon", searchIcon);
    }

    engine::Ref<LoadingFighterIconContainerVisual> fighterContainerIcons;
    /// Hundredths of a second.
    float minimalSearchTime = 50.0f;
    float maximumSearchTime = 250.0f;
    /// Shown while searching (first stage only).
    engine::Ref<engine::GameObject> searchIcon;

private:
    PlayerCounterCanvasWindowElementController* playerCounterController = nullptr;
};

}  // namespace Brawnex::UI
