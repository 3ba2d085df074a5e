#pragma once
// The roulette reel: a strip of reward icons scrolled past the arrow on a
// CircularScrollingList. RefreshRouletteSkinContainer builds a believable
// strip around a reward drawn (and granted) beforehand: every reward of the
// roulette's batch (a skin group expanded into one entry per skin), less the
// reward, the near miss and excluded skins, picked at random up to
// maxElementsCount - 2, then the pair of the reward and a near miss of
// another rarity in random order. Each frame the reel speeds up along its
// curve, counts loops, slows down, homes on the reward's icon and stops
// within SCROLLING_STOPPED_DISTANCE_PERCENT of the arrow;
// completeRouletteRollActionDelay seconds later (unscaled) it raises
// OnCompleteRouletteSpin. Speeds are distances per frame.
//
// Made by the roulette window's template; RouletteCanvasWindowElementController
// starts it. Main thread only. A batch without a reward of another rarity
// gives no near miss (logged; the strip ends with the reward alone); a reward
// without an icon template is logged and skipped, and a strip without the
// reward's icon completes at once.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "library/containers/SerializableDictionary.h"
#include "services/audio/SoundType.h"
#include "services/economy/CurrencyType.h"
#include "services/economy/RouletteType.h"
#include "services/roulette/RouletteRewardCollectionBatch.h"
#include "services/time/ConditionalRuntimeEvent.h"
#include "services/wardrobe/IWardrobeService.h"
#include "services/wardrobe/SkinData.h"
#include "ui/framework/CircularScrollingList.h"
#include "ui/screens/roulette/RouletteArrow.h"
#include "ui/screens/roulette/RouletteCurrencyRewardIconController.h"
#include "ui/screens/roulette/RouletteSkinRewardIconController.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI {

class RouletteRewardIconContainerControl : public engine::MonoBehaviour {
public:
    using Reward = std::shared_ptr<Roulette::RouletteReward>;
    using Batches =
        Module::General::SerializableDictionary<Roulette::RouletteType,
                                                Roulette::RouletteRewardCollectionBatch>;
    using Wardrobe = Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>;
    using UiSoundManager = Audio::IUiSoundManager<Audio::SoundType>;

    static constexpr int MINIMAL_ICONS_COUNT = 3;
    static constexpr float SCROLLING_STOPPED_DISTANCE_PERCENT = 0.01f;

    /// Both optional: without a wardrobe skin groups give no entries, without
    /// sounds the reel is silent.
    void Construct(engine::Optional<Wardrobe> wardrobeService,
                   engine::Optional<UiSoundManager> uiSoundManager);

    /// Builds a new strip around `reward` from the batch of `rouletteType`
    /// (None reads as Free) and starts a spin; without a reward it only
    /// clears the strip.
    void RefreshRouletteSkinContainer(Roulette::RouletteType rouletteType, Reward reward,
                                      const Batches& rewards);
    engine::Event<>& OnCompleteRouletteSpin() { return onCompleteRouletteSpin; }

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Read by tests and the window.
    const std::vector<engine::Ref<RouletteRewardIconController>>& RewardIcons() const {
        return rewardIcons;
    }
    RouletteRewardIconController* RewardIcon() const { return rewardIcon.get(); }
    RouletteRewardIconController* ObservableRewardIcon() const { return observableRewardIcon.get(); }
    const Reward& IntrigueEffectCandidateReward() const { return intrigueEffectCandidateReward; }
    const Reward& ObservableReward() const { return observableReward; }
    bool IsRotationComplete() const { return isRotationComplete; }
    int Loops() const { return loops; }
    float RotationSpeed() const { return rotationSpeed; }

    /// Same skin by name, or same currency amount (the type is not compared).
    static bool Matches(const Roulette::RouletteReward* a, const Roulette::RouletteReward* b);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("baseSkinIconTemplate", baseSkinIconTemplate);
        v("skinRewardIconControllers", skinRewardIconControllers);
        v("currencyRewardIconControllers", currencyRewardIconControllers);
        v("rewardIconsParent", rewardIconsParent);
        v("rouletteArrow", rouletteArrow);
        v("scrollingList", scrollingList);
        v("completeRouletteRollActionDelay", completeRouletteRollActionDelay);
        v("maxElementsCount", maxElementsCount);
        v("loopsMax", loopsMax);
        v("rotationSpeed", rotationSpeed);
        v("slowDownRotationSpeed", slowDownRotationSpeed);
        v("minRotationSpeed", minRotationSpeed);
        v("stopRotationSpeed", stopRotationSpeed);
        v("rotationSpeedAccelerationCurve", rotationSpeedAccelerationCurve);
        v("offsetBetweenMapIcons", offsetBetweenMapIcons);
        v("intrigueEffectGreaterCandidateProbability", intrigueEffectGreaterCandidateProbability);
        v("intrigueEffectPinOffset", intrigueEffectPinOffset);
        v("chargeRouletteSoundType", chargeRouletteSoundType);
        v("beginRollSoundType", beginRollSoundType);
        v("loopRollSoundType", loopRollSoundType);
        v("endRollSoundType", endRollSoundType);
    }

    /// Read for its rectangle's width only.
    engine::Ref<engine::RectTransform> baseSkinIconTemplate;
    Module::General::SerializableDictionary<std::string,
                                            engine::Ref<RouletteSkinRewardIconController>>
        skinRewardIconControllers;
    Module::General::SerializableDictionary<Currency::CurrencyType,
                                            engine::Ref<RouletteCurrencyRewardIconController>>
        currencyRewardIconControllers;
    engine::Ref<engine::RectTransform> rewardIconsParent;
    engine::Ref<RouletteArrow> rouletteArrow;
    engine::Ref<CircularScrollingList> scrollingList;
    /// s, unscaled.
    float completeRouletteRollActionDelay = 3.0f;
    /// Icons per strip: the random fill plus the pair.
    int maxElementsCount = 12;
    int loopsMax = 3;
    /// Editor value: the top speed (units per frame); at run time the current speed.
    float rotationSpeed = 40.0f;
    /// Units per frame eased towards during the last loop; also scales the final creep.
    float slowDownRotationSpeed = 12.0f;
    /// Units per frame eased towards once every loop is done.
    float minRotationSpeed = 6.0f;
    /// Lowest units per frame while homing on the observable reward's pin.
    float stopRotationSpeed = 1.0f;
    /// Speed fraction (0..1) over the acceleration factor (0..1).
    engine::AnimationCurve rotationSpeedAccelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Units between two icons.
    float offsetBetweenMapIcons = 20.0f;
    /// 0..1: the chance that the near miss is of a higher rarity.
    float intrigueEffectGreaterCandidateProbability = 0.5f;
    /// Added to the homing point; only x is used (units).
    engine::Vector2 intrigueEffectPinOffset{0.0f, 0.0f};
    Audio::SoundType chargeRouletteSoundType = Audio::SoundType::None;
    Audio::SoundType beginRollSoundType = Audio::SoundType::None;
    Audio::SoundType loopRollSoundType = Audio::SoundType::None;
    Audio::SoundType endRollSoundType = Audio::SoundType::None;

private:
    void UpdateSkinIcons(const Roulette::RouletteRewardCollectionBatch& batch);
    void RemoveOldIcons();
    void CreateIcons(const Roulette::RouletteRewardCollectionBatch& batch);
    void GenerateIntrigueEffectCandidate(const std::vector<Reward>& greater,
                                         const std::vector<Reward>& less);
    void ExcludeWrongRewards(std::vector<Reward>& all) const;
    std::vector<Reward> GenerateRandomRewards(const std::vector<Reward>& all) const;
    std::vector<Reward> GenerateRewardAndIntrigueEffectCandidatePair();
    RouletteRewardIconController* CreateIcon(const Reward& reward);
    void SetParentWidth();
    void ArmSoundTriggers();

    void SetArrowPin();
    void MoveStrip(float distance);
    void CheckLoopComplete();
    void CompleteRotation();
    float ArrowX() const;

    engine::Event<> onCompleteRouletteSpin;
    engine::Tween rouletteCompleteRollTween;
    std::vector<engine::Ref<RouletteRewardIconController>> rewardIcons;
    std::shared_ptr<Wardrobe> wardrobeService;
    engine::Ref<RouletteRewardIconController> observableRewardIcon;
    engine::Ref<RouletteRewardIconController> rewardIcon;
    Reward reward;
    Reward intrigueEffectCandidateReward;
    Reward observableReward;
    /// The per-skin entries made while expanding groups live with the strip.
    std::vector<Reward> stripRewards_;
    bool isLoopRegistred = false;
    bool isRotationComplete = false;
    bool isSpinning_ = false;
    int loops = 0;
    int elementsCount = 0;
    float maxRotationSpeed = 0.0f;
    float accelerationFactor = 0.0f;
    engine::Ref<engine::Transform> scrollTarget;
    float maxDistance = 0.0f;
    engine::Ref<engine::Transform> pin;
    std::shared_ptr<UiSoundManager> uiSoundManager;
    std::unique_ptr<Services::ConditionalRuntimeEvent> startRollConditionalRuntimeEvent;
    std::unique_ptr<Services::ConditionalRuntimeEvent> loopRollConditionalRuntimeEvent;
    std::unique_ptr<Services::ConditionalRuntimeEvent> endRollConditionalRuntimeEvent;
};

}  // namespace Brawnex::UI
