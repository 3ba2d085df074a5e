#pragma once
// The main menu's button bar: the store, wardrobe, weapon-stock and league
// buttons wired to the navigation controller, the roulette button (which
// wires itself), the tap-to-start panel and the attention badges on the
// buttons. It is the one switch that locks or unlocks
// them all; unlocked when its window starts to show, locked once it has
// hidden.

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/items/IItemStockService.h"
#include "services/items/ItemData.h"
#include "services/items/ItemSaveData.h"
#include "services/wardrobe/IWardrobeService.h"
#include "services/wardrobe/SkinData.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/ExpendableElementsTarget.h"
#include "ui/screens/contracts/ILeagueAvailableRewards.h"
#include "ui/screens/main_menu/AdRewardSkinButtonController.h"
#include "ui/screens/main_menu/AttentionPopup.h"
#include "ui/screens/main_menu/LeagueProgressPanel.h"
#include "ui/screens/main_menu/MainMenuRouletteButtonController.h"
#include "ui/screens/main_menu/TapToStartMessagePanelControl.h"

namespace Brawnex::UI {

class ChangeMenuButtonsWindowElementController;

class ChangeMenuButtonsWindowElement : public CanvasWindowElement {
public:
    using Wardrobe = Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>;
    using ItemStock = Items::IItemStockService<Items::ItemData, Items::ItemSaveData>;

    void ConstructControllers(ChangeMenuButtonsWindowElementController& changeMenuButtonsController,
                              engine::Optional<ILeagueAvailableRewards> leagueController,
                              engine::Optional<Wardrobe> wardrobe,
                              engine::Optional<ItemStock> itemStock);
    static constexpr auto InjectMethods =
        std::tuple{&ChangeMenuButtonsWindowElement::ConstructControllers};

    void Initialize() override;
    void DeInitialize() override;
    /// Unlocks the bar and refreshes the badges and the league panel's rewards.
    void ShowWindowElement() override;
    /// Locks the bar.
    void HideWindowElement() override;
    /// Then the league panel's bars.
    void OnCanvasWindowShowBegin() override;
    void OnCanvasWindowHideEnd() override { HideWindowElement(); }

    /// Every navigation button's interactable flag and the tap-to-start panel.
    void SetElementsStatus(bool isActive);
    void UpdateAttentionPopupsStatus();
    /// The start area's click.
    void OnStartGame();

    UI::LeagueProgressPanel* LeagueProgressPanel() const { return leagueProgressPanel.get(); }
    /// The league panel's loss drain (nothing without the panel; `onComplete` still runs).
    void DropProgressSliderByTime(int cups, int droppedCups, std::function<void()> onComplete);
    TapToStartMessagePanelControl* TapToStartPanel() const { return tapToStartPanel.get(); }
    engine::RectTransform* LeagueButtonRectTransform() const {
        return leagueButtonTutorialPoint.get();
    }
    engine::RectTransform* TapToStartRectTransform() const;
    std::function<void()> OpenLeagueWindowAction();
    std::function<void()> StartGameAction();
    /// League rewards the cups have reached and the player has not taken.
    bool IsAvailableLeagueRewards() const;
    /// Reached league rewards the player has not seen yet.
    bool IsAnyLeagueRewardsAvailable() const;
    /// Every skin / weapon has been looked at (true when there is no wardrobe
    /// or stock to ask).
    bool IsAllSkinsViewed() const;
    bool IsAllItemsViewed() const;

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("storeButton", storeButton);
        v("wardrobeButton", wardrobeButton);
        v("weaponStockButton", weaponStockButton);
        v("leagueButton", leagueButton);
        v("leagueCentralProgressBarButton", leagueCentralProgressBarButton);
        v("leagueCentralTakeRewardButton", leagueCentralTakeRewardButton);
        v("startGameButton", startGameButton);
        v("leagueProgressPanel", leagueProgressPanel);
        v("tapToStartPanel", tapToStartPanel);
        v("leagueButtonTutorialPoint", leagueButtonTutorialPoint);
        v("adShopAttentionPopup", adShopAttentionPopup);
        v("wardrobeAttentionPopup", wardrobeAttentionPopup);
        v("weaponsAttentionPopup", weaponsAttentionPopup);
        v("leagueAttentionPopup", leagueAttentionPopup);
        v("adRewardSkinButton", adRewardSkinButton);
        v("rouletteButton", rouletteButton);
    }

    engine::Ref<engine::Button> storeButton;
    engine::Ref<engine::Button> wardrobeButton;
    engine::Ref<engine::Button> weaponStockButton;
    engine::Ref<engine::Button> leagueButton;
    engine::Ref<engine::Button> leagueCentralProgressBarButton;
    engine::Ref<engine::Button> leagueCentralTakeRewardButton;
    /// The tap-to-start area; its click runs OnStartGame.
    engine::Ref<engine::Button> startGameButton;
    /// Where the cups fly after a battle.
    engine::Ref<UI::LeagueProgressPanel> leagueProgressPanel;
    engine::Ref<TapToStartMessagePanelControl> tapToStartPanel;
    engine::Ref<engine::RectTransform> leagueButtonTutorialPoint;
    engine::Ref<AttentionPopup> adShopAttentionPopup;
    engine::Ref<AttentionPopup> wardrobeAttentionPopup;
    engine::Ref<AttentionPopup> weaponsAttentionPopup;
    engine::Ref<AttentionPopup> leagueAttentionPopup;
    /// The free-skin offer's button (its popup hides it once the skin is taken).
    engine::Ref<AdRewardSkinButtonController> adRewardSkinButton;
    /// The roulette button (it wires itself); locked and unlocked with the bar.
    engine::Ref<MainMenuRouletteButtonController> rouletteButton;

private:
    ChangeMenuButtonsWindowElementController* changeMenuButtonsController = nullptr;
    std::shared_ptr<ILeagueAvailableRewards> leagueController;
    std::shared_ptr<Wardrobe> wardrobe_;
    std::shared_ptr<ItemStock> itemStock_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> wired_;
};

}  // namespace Brawnex::UI
