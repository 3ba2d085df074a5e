#pragma once
// One upgrade button of the main menu: its status (see UpgradeButtonStatus),
// its look per status, its texts (level, action with the price, the value
// now and at the next level) and the purchase: coins through the currency
// service, or the free upgrade for a ticket (tested at the tap) or else a
// rewarded ad. A purchase resets the win and lose streaks, saves the level,
// records how it was paid and plays "Bought", whose events refresh the
// buttons (OnChangeParametersAnimation) and unblock them (OnCompleteAnimation).
// The subclasses say which parameter, its price and its values.

#include <memory>
#include <string>
#include <vector>

#include "ads/contracts/AdsPlacementsSettings.h"
#include "ads/contracts/IAdsService.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/math/Color.h"
#include "library/containers/SerializableDictionary.h"
#include "services/audio/SoundType.h"
#include "services/battle/IStatisticsService.h"
#include "services/battle/StatisticsData.h"
#include "services/economy/CurrencyType.h"
#include "ui/screens/upgrades/UpgradeButtonParameterType.h"
#include "ui/screens/upgrades/UpgradeButtonStatus.h"
#include "world/audio/IUiSoundManager.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine
namespace Brawnex::Characters {
class PlayerParametersProgressSaveState;
}
namespace Brawnex::Currency {
class ICurrencyService;
}
namespace Brawnex::Services {
class IPreferenceManager;
}

namespace Brawnex::UI {

class ICanvasService;
class UpgradeButtonCanvasWindowElementController;

class UpgradeButtonController : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;
    using Statistics = IStatisticsService<StatisticsData>;

    /// The look of one status.
    struct ButtonVisualData {
        /// "Sheet/Name" of the button's background.
        std::string buttonSprite;
        /// Term of the action text (one placeholder for the price when paid).
        std::string buttonStatusKey;
        /// Font materials by name (data/materials); empty keeps the text's.
        std::string parameterNameMaterial;
        engine::Color upgradeElementsColor = engine::Color::white();
        std::string levelParametersTextMaterial;  // held, not applied
        std::string nextLevelParametersTextMaterial;

        template <class V>
        void Fields(V& v) {
            v("buttonSprite", buttonSprite);
            v("buttonStatusKey", buttonStatusKey);
            v("parameterNameMaterial", parameterNameMaterial);
            v("upgradeElementsColor", upgradeElementsColor);
            v("levelParametersTextMaterial", levelParametersTextMaterial);
            v("nextLevelParametersTextMaterial", nextLevelParametersTextMaterial);
        }
    };

    struct SkillIconData {
        engine::Ref<engine::Image> skillIconImage;
        /// 0-1.
        float baseAlpha = 1.0f;

        template <class V>
        void Fields(V& v) {
            v("skillIconImage", skillIconImage);
            v("baseAlpha", baseAlpha);
        }
    };

    ~UpgradeButtonController() override;

    virtual int CostValue() const = 0;
    virtual UpgradeButtonParameterType upgradeButtonParameterButtonType() const {
        return UpgradeButtonParameterType::None;
    }
    /// Wires the click and the language change.
    virtual void Construct(engine::Optional<Services::IPreferenceManager> preferenceManager,
                           Currency::ICurrencyService& currencyService,
                           engine::Optional<UiSoundManager> uiSoundsManager,
                           ICanvasService& canvasService,
                           engine::Optional<Statistics> statisticsService,
                           UpgradeButtonCanvasWindowElementController& upgradeButtonsController,
                           engine::Optional<Services::Ads::IAdsService> adsService,
                           engine::Optional<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings);
    /// Level and action texts, then the value now and at the next level.
    virtual void UpdateInformationTexts();
    virtual int GetLevelProgress() = 0;
    virtual void SaveLevelProgress(int level) = 0;
    virtual void UpdateAnalytics() {}

    void Awake() override;
    void OnDestroy() override;

    bool IsEnoughCurrency() const;
    bool IsTicketUpdate() const;
    bool IsClickable() const;
    bool IsUpgradeFree() const;
    UpgradeButtonStatus ButtonStatus() const { return buttonStatus; }
    void UpdateButtonInteractableStatus(bool isFreeUpdate);
    void UpdateButtonVisualImmediately();
    void UpdateActionText();
    void UpdateLevelText();
    void OnUpgradeButtonClick();
    void OnChangeParametersAnimation();
    void OnCompleteAnimation();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("buttonStatuses", buttonStatuses);
        v("upgradeButton", upgradeButton);
        v("buttonSpriteImage", buttonSpriteImage);
        v("parameterNameText", parameterNameText);
        v("actionText", actionText);
        v("levelProgressText", levelProgressText);
        v("progressParameterText", progressParameterText);
        v("nextLevelProgressParameterText", nextLevelProgressParameterText);
        v("ringImage", ringImage);
        v("lightImage", lightImage);
        v("straightLightsImage", straightLightsImage);
        v("skillIconDatas", skillIconDatas);
        v("upgradeButtonAnimator", upgradeButtonAnimator);
        v("boughtAnimationName", boughtAnimationName);
        v("levelArrowLocKey", levelArrowLocKey);
        v("upgradeCurrencyType", upgradeCurrencyType);
    }

    /// Must hold all four statuses.
    Module::General::SerializableDictionary<UpgradeButtonStatus, ButtonVisualData> buttonStatuses;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Image> buttonSpriteImage;
    engine::Ref<engine::Text> parameterNameText;
    engine::Ref<engine::Text> actionText;
    engine::Ref<engine::Text> levelProgressText;
    engine::Ref<engine::Text> progressParameterText;
    engine::Ref<engine::Text> nextLevelProgressParameterText;
    engine::Ref<engine::Image> ringImage;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::Image> straightLightsImage;
    std::vector<SkillIconData> skillIconDatas;
    engine::Ref<engine::Animator> upgradeButtonAnimator;
    std::string boughtAnimationName = "Bought";
    /// Term of the level text, one placeholder for the level.
    std::string levelArrowLocKey;
    Currency::CurrencyType upgradeCurrencyType = Currency::CurrencyType::Coins;

    bool isInteractible = true;

protected:
    /// The parameter's value at `level` (health points, punch power).
    virtual int ParameterValue(int level) const = 0;
    /// The player's saved levels, loaded afresh (a new record without the
    /// preference manager); `SaveProgress` writes them back.
    std::shared_ptr<Characters::PlayerParametersProgressSaveState> LoadProgress();
    void SaveProgress(const std::shared_ptr<Characters::PlayerParametersProgressSaveState>& progress);

    Services::IPreferenceManager* preferenceManager = nullptr;
    Currency::ICurrencyService* currencyService = nullptr;

private:
    void OnUpgradeSuccess(bool success);
    const ButtonVisualData* Visual() const;

    UpgradeButtonStatus buttonStatus = UpgradeButtonStatus::NotEnoughMoney;
    std::shared_ptr<UiSoundManager> uiSoundsManager;
    ICanvasService* canvasService = nullptr;
    std::shared_ptr<Statistics> statisticsService;
    UpgradeButtonCanvasWindowElementController* upgradeButtonsController = nullptr;
    std::shared_ptr<Services::Ads::IAdsService> adsService;
    std::shared_ptr<Services::Ads::AdsPlacementsSettings> adsPlacementsSettings;
    engine::EventHandle click_{};
    engine::EventHandle languageChange_{};
    bool wired_ = false;
};

}  // namespace Brawnex::UI
