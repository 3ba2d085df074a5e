/*
 * Builds a strip of reward icons around a reward already drawn and moves it until that reward's
 * icon rests at the arrow. RefreshRouletteSkinContainer fills the strip and resets speed and loop
 * count; Update then moves it frame by frame through phases chosen by the loop count, and
 * CompleteRotation ends the spin and raises the event after a delay. The phases share loops,
 * rotationSpeed, rewardIcon and observableRewardIcon, and isRotationComplete keeps Update idle.
 * Construct must come before the first spin, because it saves the top speed that the spin
 * overwrites.
 */
#include "ui/screens/roulette/RouletteRewardIconContainerControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "services/roulette/CurrencyReward.h"
#include "services/roulette/SkinReward.h"
#include "services/scene/RandomEvent.h"

namespace Brawnex::UI {

using Roulette::CurrencyReward;
using Roulette::RouletteType;
using Roulette::SkinReward;

namespace {

// A null reward gives null, as dynamic_cast does, so callers needn't check first.
const SkinReward* AsSkin(const Roulette::RouletteReward* r) {
    return dynamic_cast<const SkinReward*>(r);
}

// Compares skin names alone, not groups. A null or a currency on either side gives false.
bool SameSkin(const Roulette::RouletteReward* a, const Roulette::RouletteReward* b) {
    const SkinReward* sa = AsSkin(a);
    const SkinReward* sb = AsSkin(b);
    return sa && sb && sa->GeneratedSkinData().skinName == sb->GeneratedSkinData().skinName;
}

// The numeric value of the reward type serves as the rank: a larger value counts as the higher
// rarity in CreateIcons.
float Rarity(const Roulette::RouletteReward& r) {
    return static_cast<float>(r.RouletteRewardType());
}

}  // namespace

bool RouletteRewardIconContainerControl::Matches(const Roulette::RouletteReward* a,
                                                 const Roulette::RouletteReward* b) {
    // Two nulls don't match either, so an unset observable reward can't claim an icon.
    if (!a || !b) return false;
    if (SameSkin(a, b)) return true;
    const auto* ca = dynamic_cast<const CurrencyReward*>(a);
    const auto* cb = dynamic_cast<const CurrencyReward*>(b);
    return ca && cb && ca->CurrencyValue() == cb->CurrencyValue();
}

void RouletteRewardIconContainerControl::Construct(engine::Optional<Wardrobe> wardrobe,
                                                   engine::Optional<UiSoundManager> sounds) {
    wardrobeService = wardrobe.Get();
    uiSoundManager = sounds.Get();
    startRollConditionalRuntimeEvent = std::make_unique<Services::ConditionalRuntimeEvent>();
    loopRollConditionalRuntimeEvent = std::make_unique<Services::ConditionalRuntimeEvent>();
    endRollConditionalRuntimeEvent = std::make_unique<Services::ConditionalRuntimeEvent>();
    // rotationSpeed holds the editor's top speed only until a spin sets it to zero and uses it as
    // the current speed, so the value is saved here for the acceleration phase.
    maxRotationSpeed = rotationSpeed;
}

void RouletteRewardIconContainerControl::OnEnable() {
    loops = 0;
    isRotationComplete = false;
}

void RouletteRewardIconContainerControl::OnDestroy() {
    // The delayed call captures this; killing it keeps it from running on a destroyed control.
    rouletteCompleteRollTween.Kill();
}

// ---- A. Starting a spin ---------------------------------------------------------

void RouletteRewardIconContainerControl::RefreshRouletteSkinContainer(RouletteType rouletteType,
                                                                      Reward drawn,
                                                                      const Batches& rewards) {
    // Stored before anything is built, because the rarity split, the exclusion, the pair and the
    // icon matching all read the member.
    reward = std::move(drawn);
    if (!reward) {
        // Nothing was drawn (the generator has logged why): no strip, no spin.
        RemoveOldIcons();
        isRotationComplete = true;
        return;
    }
    loops = 0;
    rotationSpeed = 0.0f;
    accelerationFactor = 0.0f;
    if (rouletteType == RouletteType::None) rouletteType = RouletteType::Free;
    const Roulette::RouletteRewardCollectionBatch* batch = nullptr;
    for (const auto& entry : rewards)
        if (entry.Key == rouletteType) batch = &entry.Value;
    if (!batch) {
        engine::Debug::LogError("Not found roulette rewards for roulette type <b>" +
                                std::string(engine::EnumName(rouletteType)) + "</b>");
        // Static because batch keeps a pointer to it after this block. An empty batch still gives
        // a strip: with no near miss to choose, it holds the drawn reward alone.
        static const Roulette::RouletteRewardCollectionBatch empty;
        batch = &empty;
    }
    UpdateSkinIcons(*batch);
    if (uiSoundManager) uiSoundManager->PlaySound(chargeRouletteSoundType, false);
    // Armed after the resets above, since the conditions read accelerationFactor and loops; values
    // left from the last spin could meet them at once.
    ArmSoundTriggers();
    // Happens when CreateIcon found no template for the reward. Completing here still raises the
    // event after the delay, so a listener isn't left waiting on a reel that Update won't move.
    if (!rewardIcon) {
        engine::Debug::LogError("The roulette reel has no icon of its reward; the spin ends at once.");
        CompleteRotation();
    }
}

void RouletteRewardIconContainerControl::ArmSoundTriggers() {
    // Construct makes the three events together, so one check covers them all.
    if (!startRollConditionalRuntimeEvent) return;
    // accelerationFactor grows by the frame time, so the start sound becomes due after about 0.2 s
    // of motion and the looping one after about 0.7 s.
    startRollConditionalRuntimeEvent->Setup([this] { return accelerationFactor > 0.2f; },
                                            [this] {
                                                if (uiSoundManager)
                                                    uiSoundManager->PlaySound(beginRollSoundType, false);
                                            });
    loopRollConditionalRuntimeEvent->Setup([this] { return accelerationFactor > 0.7f; },
                                           [this] {
                                               if (uiSoundManager)
                                                   uiSoundManager->PlaySound(loopRollSoundType, true);
                                           });
    // With loopsMax 3 this holds from the first counted loop on, while the reel still runs on its
    // curve; with 2 or less it holds from the start.
    endRollConditionalRuntimeEvent->Setup([this] { return loops >= loopsMax - 2; },
                                          [this] {
                                              if (!uiSoundManager) return;
                                              uiSoundManager->StopSound(loopRollSoundType, true);
                                              uiSoundManager->PlaySound(endRollSoundType, false);
                                          });
}

// ---- B. Building the strip ------------------------------------------------------

void RouletteRewardIconContainerControl::UpdateSkinIcons(
    const Roulette::RouletteRewardCollectionBatch& batch) {
    // The order matters: old icons leave before new ones are added, the width needs the new count,
    // and the list is initialized once its boxes and their spacing are set.
    RemoveOldIcons();
    CreateIcons(batch);
    elementsCount = static_cast<int>(rewardIcons.size());
    SetParentWidth();
    if (CircularScrollingList* list = scrollingList.get()) {
        // A template 200 wide with a gap of 20 puts boxes 220 apart. With no template or a zero
        // width the list keeps the distance it had.
        if (baseSkinIconTemplate && baseSkinIconTemplate->rect().width > 0.0f)
            list->boxDistance = baseSkinIconTemplate->rect().width + offsetBetweenMapIcons;
        list->Initialize();
    }
}

void RouletteRewardIconContainerControl::RemoveOldIcons() {
    for (auto it = rewardIcons.rbegin(); it != rewardIcons.rend(); ++it)
        if (RouletteRewardIconController* icon = it->get())
            engine::Object::Destroy(icon->gameObject());
    rewardIcons.clear();
    rewardIcon = nullptr;
    observableRewardIcon = nullptr;
    // The list holds the rectangles of the icons just destroyed, so it has to drop them too.
    if (CircularScrollingList* list = scrollingList.get()) list->ClearBoxes();
}

// Collects the candidates, splits them by rarity against the drawn reward, then lays out the
// random fill followed by the pair. If the reward ranks 2, an entry of rank 3 goes to greater, one
// of rank 1 to less, and one of rank 2 to neither, though all three go to the fill pool.
void RouletteRewardIconContainerControl::CreateIcons(
    const Roulette::RouletteRewardCollectionBatch& batch) {
    std::vector<Reward> all, greater, less;
    all.reserve(100);
    greater.reserve(100);
    less.reserve(100);
    stripRewards_.clear();
    const float rewardRarity = reward ? Rarity(*reward) : 0.0f;
    auto classify = [&](const Reward& entry, const Roulette::RouletteReward& by) {
        if (Rarity(by) > rewardRarity) greater.push_back(entry);
        else if (Rarity(by) < rewardRarity) less.push_back(entry);
    };
    for (const auto& collection : batch.rewardCollections) {
        for (const Reward& r : collection.Value.Rewards()) {
            if (!r) continue;
            if (const SkinReward* group = AsSkin(r.get())) {
                // Without a wardrobe an empty catalogue stands in, kept alive by the const
                // reference, so a skin group ends in the not-found branch below.
                const auto& database = wardrobeService ? wardrobeService->SkinsDatabase()
                                                       : Wardrobe::Catalogue{};
                auto found = database.find(group->SkinGroup());
                if (found == database.end()) {
                    engine::Debug::LogError("Not found skin group <b>" + group->SkinGroup() +
                                            "</b> in the wardrobe for the roulette reel");
                    continue;
                }
                for (const auto& [name, skin] : found->second) {
                    // A new object per skin leaves the batch's own group reward unchanged, as that
                    // one is shared through its pointer.
                    auto entry = std::make_shared<SkinReward>(group->SkinGroup());
                    entry->SetGeneratedSkinData(skin);
                    entry->SetExcludeSkinsData(group->ExcludeSkinsData());
                    stripRewards_.push_back(entry);
                    all.push_back(entry);
                    // The skin is ranked by the group reward it came from, not by the new entry.
                    classify(entry, *r);
                }
            } else {
                all.push_back(r);
                classify(r, *r);
            }
        }
    }
    // The near miss has to be chosen first, because the exclusion also removes it from the fill
    // pool.
    GenerateIntrigueEffectCandidate(greater, less);
    ExcludeWrongRewards(all);
    // CompleteRotation moved this pin out of its icon, so destroying the old icons didn't take it
    // along.
    if (engine::Transform* old = pin.get()) engine::Object::Destroy(old->gameObject());
    pin = nullptr;

    std::vector<Reward> strip = GenerateRandomRewards(all);
    for (Reward& r : GenerateRewardAndIntrigueEffectCandidatePair()) strip.push_back(std::move(r));
    for (const Reward& r : strip) {
        RouletteRewardIconController* icon = CreateIcon(r);
        if (!icon) continue;
        // A later match replaces an earlier one. Since the pair stands at the end, its icon wins
        // over a fill entry with the same currency amount, which the exclusion lets through.
        if (Matches(r.get(), observableReward.get())) observableRewardIcon = icon;
        if (Matches(r.get(), reward.get())) rewardIcon = icon;
    }
}

// C. The near miss: an entry of another rarity.
void RouletteRewardIconContainerControl::GenerateIntrigueEffectCandidate(
    const std::vector<Reward>& greater, const std::vector<Reward>& less) {
    // Cleared first so that a candidate of the last spin can't survive the early return; null
    // tells the pair step to use the reward alone.
    intrigueEffectCandidateReward = nullptr;
    if (greater.empty() && less.empty()) {
        engine::Debug::LogError(
            "The roulette rewards hold no reward of another rarity than the drawn one; the reel "
            "shows no near miss.");
        return;
    }
    // An empty list is never chosen, which keeps the index below in range. With four greater
    // entries and no lesser ones, greater is taken without a roll; the probability counts only
    // when both have entries.
    const bool useGreater =
        less.empty() ||
        (!greater.empty() && RandomEvent::GetRandomEvent(intrigueEffectGreaterCandidateProbability));
    const std::vector<Reward>& from = useGreater ? greater : less;
    intrigueEffectCandidateReward = from[engine::Random::Range(0, static_cast<int>(from.size()))];
}

// D. No fill entry repeats the pair's skins or shows an excluded skin.
void RouletteRewardIconContainerControl::ExcludeWrongRewards(std::vector<Reward>& all) const {
    std::erase_if(all, [this](const Reward& e) {
        if (const SkinReward* skin = AsSkin(e.get())) {
            const auto& excluded = skin->ExcludeSkinsData();
            if (std::find(excluded.begin(), excluded.end(), skin->GeneratedSkinData().skinName) !=
                excluded.end())
                return true;
            if (SameSkin(e.get(), reward.get())) return true;
            if (SameSkin(e.get(), intrigueEffectCandidateReward.get())) return true;
        }
        // Compares pointers, not amounts. A currency entry is dropped only if it is the very
        // object drawn or chosen as near miss, so another one of equal amount stays.
        return e == reward || e == intrigueEffectCandidateReward;
    });
}

// E. At most maxElementsCount - 2 distinct entries, in the order first drawn.
std::vector<RouletteRewardIconContainerControl::Reward>
RouletteRewardIconContainerControl::GenerateRandomRewards(const std::vector<Reward>& all) const {
    const int count = static_cast<int>(all.size());
    // With maxElementsCount 12, ten places are left for the fill; a pool of 6 gives 6, and a
    // maximum below 2 gives none.
    const int n = maxElementsCount - 2 < 0 ? 0 : std::min(maxElementsCount - 2, count);
    std::vector<Reward> picked;
    std::vector<bool> taken(all.size(), false);
    // Draws again when an index is taken. This ends because n is at most count and an index is
    // taken once; with an empty pool n is 0 and nothing is drawn.
    while (static_cast<int>(picked.size()) < n) {
        const int i = engine::Random::Range(0, count);
        if (taken[i]) continue;
        taken[i] = true;
        picked.push_back(all[i]);
    }
    return picked;
}

// F. The observable reward is always the second of the pair.
std::vector<RouletteRewardIconContainerControl::Reward>
RouletteRewardIconContainerControl::GenerateRewardAndIntrigueEffectCandidatePair() {
    // With no near miss the reward itself is observed, so Update takes the branch that homes on
    // its pin.
    if (!intrigueEffectCandidateReward) {
        observableReward = reward;
        return {reward};
    }
    // An even chance decides which of the two comes last, and with it how Update ends the spin:
    // homing on the reward's pin first, or heading straight for the reward's icon with the near
    // miss right behind it.
    if (RandomEvent::GetRandomEvent(0.5f)) {
        observableReward = reward;
        return {intrigueEffectCandidateReward, reward};
    }
    observableReward = intrigueEffectCandidateReward;
    return {reward, intrigueEffectCandidateReward};
}

// Copies the template that fits the reward, by skin group or currency type, and adds the copy to
// both rewardIcons and the list. Null means that no icon was made; CreateIcons then goes on with
// the next reward.
RouletteRewardIconController* RouletteRewardIconContainerControl::CreateIcon(const Reward& r) {
    RouletteRewardIconController* prototype = nullptr;
    if (const SkinReward* skin = AsSkin(r.get())) {
        engine::Ref<RouletteSkinRewardIconController> found;
        if (!skinRewardIconControllers.TryGetValue(skin->SkinGroup(), found) || !found) {
            engine::Debug::LogError("Not found roulette icon template for skin group <b>" +
                                    skin->SkinGroup() + "</b>");
            return nullptr;
        }
        prototype = found.get();
    } else if (const auto* currency = dynamic_cast<const CurrencyReward*>(r.get())) {
        engine::Ref<RouletteCurrencyRewardIconController> found;
        if (!currencyRewardIconControllers.TryGetValue(currency->CurrencyType(), found) ||
            !found) {
            engine::Debug::LogError("Not found roulette icon template for currency <b>" +
                                    std::string(engine::EnumName(currency->CurrencyType())) +
                                    "</b>");
            return nullptr;
        }
        prototype = found.get();
    } else {
        return nullptr;
    }
    engine::Transform* parent = rewardIconsParent ? rewardIconsParent->transform() : transform();
    auto* icon = engine::Object::Instantiate(prototype, parent, false);
    if (!icon) return nullptr;
    icon->gameObject()->SetActive(true);
    icon->SetReward(r);
    rewardIcons.emplace_back(icon);
    if (CircularScrollingList* list = scrollingList.get())
        list->AddBox(engine::RectTransform::Of(icon->gameObject()));
    return icon;
}

void RouletteRewardIconContainerControl::SetParentWidth() {
    engine::RectTransform* parent = rewardIconsParent.get();
    if (!parent) return;
    const float templateWidth = baseSkinIconTemplate ? baseSkinIconTemplate->rect().width : 0.0f;
    // Twelve icons count as 11 widths and gaps: 200 * 11 + 11 * 20 = 2420 for a template of 200
    // and a gap of 20. Two icons are raised to 3, giving 660. Only icons actually made are
    // counted, as elementsCount comes from rewardIcons.
    const int a = elementsCount < MINIMAL_ICONS_COUNT ? MINIMAL_ICONS_COUNT : elementsCount - 1;
    parent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                      templateWidth * a + a * offsetBetweenMapIcons);
}

// ---- G. Motion ---------------------------------------------------------------------

float RouletteRewardIconContainerControl::ArrowX() const {
    return rouletteArrow ? rouletteArrow->transform()->position().x : 0.0f;
}

void RouletteRewardIconContainerControl::Update() {
    CircularScrollingList* list = scrollingList.get();
    // rewardIcon is null before the first strip and after a strip is cleared, so the reel stands
    // still then.
    if (!list || isRotationComplete || !rewardIcon) return;
    SetArrowPin();
    const float dt = engine::Time::deltaTime();
    accelerationFactor = std::clamp(accelerationFactor + dt, 0.0f, 1.0f);
    const float arrowX = ArrowX();
    // Turns distances into fractions of the gap between list and arrow: with a gap of 400, an icon
    // 4 units away is at 0.01, just at the stopping limit.
    maxDistance = std::fabs(list->transform()->position().x - arrowX);
    // A list centred on the arrow would give no scale: distances stay in units.
    const float scale = maxDistance > 1e-4f ? maxDistance : 1.0f;
    const float ease = std::clamp(dt, 0.0f, 1.0f);
    // With loopsMax 3, loops 0 and 1 follow the curve, loop 2 eases towards slowDownRotationSpeed
    // and everything after it towards minRotationSpeed. At speed 40 and a frame of 0.02 s, the
    // first easing step gives 40 + (12 - 40) * 0.02 = 39.44.
    if (loops < loopsMax - 1)
        rotationSpeed = rotationSpeedAccelerationCurve.Evaluate(accelerationFactor) * maxRotationSpeed;
    else if (loops == loopsMax - 1)
        rotationSpeed += (slowDownRotationSpeed - rotationSpeed) * ease;
    else
        rotationSpeed += (minRotationSpeed - rotationSpeed) * ease;

    if (loops < loopsMax) {
        MoveStrip(-rotationSpeed);
        CheckLoopComplete();
        return;
    }
    // Signed, and read anew at each call, so the check at the end sees the icon's position after
    // the move.
    auto distanceToRewardIcon = [&] {
        return (rewardIcon->transform()->position().x - arrowX) / scale;
    };
    // When the reward comes last, the reel first brings its pin to the arrow and then settles on
    // the icon itself.
    if (observableReward == reward) {
        if (RouletteRewardIconController* observable = observableRewardIcon.get()) {
            scrollTarget = observable->PinTransform() ? observable->PinTransform()
                                                      : observable->transform();
            const float d =
                (scrollTarget->position().x + intrigueEffectPinOffset.x - arrowX) / scale;
            if (std::fabs(d) > SCROLLING_STOPPED_DISTANCE_PERCENT) {
                // The speed shrinks with the distance but stays between stopRotationSpeed and the
                // current speed. At speed 6, a distance of 0.5 gives 3, while 0.1 gives 0.6,
                // raised to 1 so that the reel doesn't stall short of the pin.
                float s = rotationSpeed * std::fabs(d);
                s = s < stopRotationSpeed ? stopRotationSpeed : std::min(s, rotationSpeed);
                MoveStrip(-s);
            } else {
                // Dropping the icon ends the first stage; from the next frame on the settling step
                // below runs instead.
                observableRewardIcon = nullptr;
            }
            return;
        }
        // The sign follows the side the icon is on, so an overshoot is pulled back. With
        // slowDownRotationSpeed 12, a distance of 0.1 moves the strip by -0.6, and the steps get
        // smaller as the icon nears the arrow.
        MoveStrip(distanceToRewardIcon() * slowDownRotationSpeed * -0.5f);
    } else {
        // Here the strip keeps one direction: the step is the speed times the distance, at most
        // the full speed, and never below zero.
        MoveStrip(-std::max(0.0f, std::min(rotationSpeed * std::fabs(distanceToRewardIcon()),
                                           rotationSpeed)));
    }
    if (std::fabs(distanceToRewardIcon()) <= SCROLLING_STOPPED_DISTANCE_PERCENT) CompleteRotation();
}

// Runs each moving frame, since the icon nearest to the arrow changes as the strip passes. The
// arrow's interaction point is measured if it has one, else the arrow itself.
void RouletteRewardIconContainerControl::SetArrowPin() {
    RouletteArrow* arrow = rouletteArrow.get();
    if (!arrow) return;
    engine::Transform* point = arrow->InteractPointTransform();
    const float x = point ? point->position().x : arrow->transform()->position().x;
    RouletteRewardIconController* nearest = nullptr;
    float best = 0.0f;
    for (const auto& ref : rewardIcons) {
        RouletteRewardIconController* icon = ref.get();
        if (!icon) continue;
        const float d = std::fabs(icon->transform()->position().x - x);
        // On a tie the later icon wins.
        if (!nearest || d <= best) {
            nearest = icon;
            best = d;
        }
    }
    if (nearest) arrow->SetupCurrentPin(nearest->PinTransform());
}

void RouletteRewardIconContainerControl::MoveStrip(float distance) {
    if (CircularScrollingList* list = scrollingList.get()) list->Move(distance);
}

// H. A loop each time the middle box passes to the arrow's negative side.
void RouletteRewardIconContainerControl::CheckLoopComplete() {
    // Needs no null check because Update, the one caller, has already returned if there is no
    // list.
    CircularScrollingList* list = scrollingList.get();
    const auto& boxes = list->ListBoxes();
    if (boxes.empty() || !boxes[boxes.size() / 2]) return;
    if (boxes[boxes.size() / 2]->transform()->position().x - ArrowX() >= 0.0f) {
        // The flag makes one pass count once: it is set when the middle box goes beyond the arrow
        // and cleared when the box is back at the arrow or on its positive side. Without it, loops
        // would grow in each frame spent beyond the arrow.
        isLoopRegistred = false;
    } else if (!isLoopRegistred) {
        ++loops;
        isLoopRegistred = true;
    }
}

// I. Completion.
void RouletteRewardIconContainerControl::CompleteRotation() {
    // Set first so that Update leaves the strip alone while the delay runs.
    isRotationComplete = true;
    if (RouletteRewardIconController* icon = rewardIcon.get()) {
        icon->PlaySuccessAnimation();
        icon->transform()->SetSiblingIndex(static_cast<int>(rewardIcons.size()));
        if (engine::Transform* iconPin = icon->PinTransform()) {
            // Remembered because the pin leaves its icon here; the next CreateIcons destroys it
            // through this reference.
            pin = iconPin;
            engine::Transform* parent = rewardIconsParent ? rewardIconsParent->transform() : transform();
            iconPin->SetParent(parent, true);
            // One index below the icon's: with 12 icons the icon asks for 12 and the pin for 11.
            iconPin->SetSiblingIndex(static_cast<int>(rewardIcons.size()) - 1);
        }
    }
    // Drops a call still pending from an earlier completion, so that the event isn't raised twice.
    rouletteCompleteRollTween.Kill();
    rouletteCompleteRollTween = engine::Tween::DelayedCall(
        completeRouletteRollActionDelay,
        [this] {
            // Cleared before the event is raised, so a listener that completes another spin right
            // away keeps its new tween.
            rouletteCompleteRollTween = nullptr;
            onCompleteRouletteSpin.Invoke();
        },
        true);
}

}  // namespace Brawnex::UI
