/*
 * Turns a skin reward into either an opened skin or a currency payback. HandleReward collects the
 * skins that may be drawn, picks one, stores the pick and the duplicate flag on the reward, then
 * calls the wardrobe service or PayBack, never both.
 */
#include "services/roulette/SkinRouletteRewardHandler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::Roulette {

void SkinRouletteRewardHandler::HandleReward(SkinReward& reward) {
    using Services::Wardrobe::SkinData;
    const auto& database = wardrobeService.SkinsDatabase();
    auto group = database.find(reward.SkinGroup());

    // A uniform pick among the skins not excluded, in catalogue order: the
    // same odds as drawing among all until one is not excluded, and bounded.
    std::vector<const SkinData*> drawable;
    // The list holds pointers into the wardrobe's database, so the database must not change before
    // the pick is used.
    if (group != database.end()) {
        const auto& excluded = reward.ExcludeSkinsData();
        for (const auto& [name, skin] : group->second)
            if (std::find(excluded.begin(), excluded.end(), name) == excluded.end())
                drawable.push_back(&skin);
    }
    if (drawable.empty()) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Skin group <b>{0}</b> has no skin to draw; the payback is given instead!",
            reward.SkinGroup()));
        reward.SetGeneratedSkinData(SkinData{});
        // Marked as a duplicate although no skin was drawn, so readers of the flag see the payback
        // case, with an empty SkinData.
        reward.SetIsDuplicate(true);
        PayBack(reward);
        return;
    }

    // Relies on the upper bound being excluded: for 3 skins the valid indexes are 0, 1 and 2.
    const int index = engine::Random::Range(0, static_cast<int>(drawable.size()));
    const SkinData& skin = *drawable[static_cast<size_t>(index)];
    reward.SetGeneratedSkinData(skin);
    // Ownership is asked before the skin is opened; asked afterwards, a new skin would count as a
    // duplicate.
    reward.SetIsDuplicate(wardrobeService.IsSkinOpened(reward.SkinGroup(), skin.skinName));
    if (reward.IsDuplicate())
        PayBack(reward);
    else
        wardrobeService.SetSkinStatusOpen(reward.SkinGroup(), skin.skinName);
}

void SkinRouletteRewardHandler::PayBack(const SkinReward& reward) {
    currencyService.AddCurrencyValue(std::vector<Currency::CurrencyValue>{
        {reward.CurrencyPaybackType(), static_cast<float>(reward.CurrencyPaybackValue())}});
}

}  // namespace Brawnex::Roulette
