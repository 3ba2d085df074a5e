/*
 * Builds reward tiles from per-kind templates and keeps track of them so they can be destroyed
 * together. Each public creator goes through TryCreateRewardSubstrate, which picks the template
 * and parent, instantiates the copy and records it; the creator then casts the tile to its kind
 * and fills in score and reward. Initialize has to come before skin, weapon and location tiles are
 * made, because they take their data from the services stored there. No creator picks a received,
 * available or unavailable look; that waits for a later status call on the tile.
 */
#include "ui/screens/league/LeagueRewardPanelSubstrate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::UI {

void LeagueRewardPanelSubstrate::Initialize(const Wardrobe* wardrobe, const ItemStock* itemStock,
                                            const ILocationsService* locations) {
    // A repeated call is ignored as a whole, so a service passed as null the first time stays null
    // and the creators below skip handing it to their tiles.
    if (isInitialized) return;
    isInitialized = true;
    wardrobeService = wardrobe;
    itemStockService = itemStock;
    locationService = locations;
    rewardSubstrates.clear();
}

void LeagueRewardPanelSubstrate::ClearRewardSubstrates() {
    // Destroys the tile's whole game object, not just the control component; references that give
    // null are skipped.
    for (const auto& tile : rewardSubstrates)
        if (LeagueRewardSubstrateControl* t = tile.get()) engine::Object::Destroy(t->gameObject());
    // Emptied after the loop so that RewardSubstrates() no longer lists destroyed tiles.
    rewardSubstrates.clear();
}

LeagueRewardSubstrateControl* LeagueRewardPanelSubstrate::TryCreateRewardSubstrate(RewardType type,
                                                                                   bool& isSuccess) {
    isSuccess = false;
    engine::Ref<LeagueRewardSubstrateControl> prototype;
    // A kind missing from the table and a kind whose template reference is null are treated alike:
    // one logged error, a null result and nothing added to the list.
    if (!rewardVisualPanels.TryGetValue(type, prototype) || !prototype.get()) {
        engine::Debug::LogError(Module::General::SafeStringFormat("Not found {0} reward substrate!",
                                                                  engine::EnumName(type)));
        return nullptr;
    }
    engine::Transform* parent = rewardSubstratesParent.get();
    // Only locations can be redirected, and only with the flag set; every other kind stays in the
    // common row.
    if (type == RewardType::Location && isAnotherLocationParent)
        parent = rewardLocationSubstratesParent.get();
    // Falls back to this component's own transform when the chosen row is unassigned. A location
    // with the flag set but no location row therefore lands here, not in rewardSubstratesParent.
    if (!parent) parent = transform();
    auto* tile = engine::Object::Instantiate(prototype.get(), parent, false);
    if (!tile) return nullptr;
    // Switches the copy on explicitly, so a template kept inactive still yields an active tile.
    tile->gameObject()->SetActive(true);
    rewardSubstrates.emplace_back(tile);
    isSuccess = true;
    return tile;
}

LeagueRewardSubstrateControl* LeagueRewardPanelSubstrate::CreateCurrency(RewardType type,
                                                                         float requiredScore,
                                                                         int count) {
    bool ok = false;
    LeagueRewardSubstrateControl* tile = TryCreateRewardSubstrate(type, ok);
    // The cast gives null both for a failed creation and for a template of another class. In the
    // second case the tile is still returned and tracked, but without count or score.
    if (auto* currency = dynamic_cast<LeagueRewardSubstrateCurrencyControl*>(tile)) {
        currency->SetReward(count);
        currency->SetRequiredScore(requiredScore);
    }
    return tile;
}

LeagueRewardSubstrateControl* LeagueRewardPanelSubstrate::CreateRewardCoins(float score, int count) {
    return CreateCurrency(RewardType::Coins, score, count);
}
LeagueRewardSubstrateControl* LeagueRewardPanelSubstrate::CreateRewardGems(float score, int count) {
    return CreateCurrency(RewardType::Gems, score, count);
}
LeagueRewardSubstrateControl* LeagueRewardPanelSubstrate::CreateRewardTickets(float score,
                                                                              int count) {
    return CreateCurrency(RewardType::Tickets, score, count);
}

LeagueRewardSubstrateControl* LeagueRewardPanelSubstrate::CreateRewardRoulette(
    float score, Roulette::RouletteType type) {
    bool ok = false;
    LeagueRewardSubstrateControl* tile = TryCreateRewardSubstrate(RewardType::Roulette, ok);
    if (auto* roulette = dynamic_cast<LeagueRewardSubstrateRouletteControl*>(tile)) {
        roulette->SetRouletteReward(type);
        roulette->SetRequiredScore(score);
    }
    return tile;
}

LeagueRewardSubstrateControl* LeagueRewardPanelSubstrate::CreateRewardSkin(
    float score, const League::LeagueRewardSkin& skin) {
    bool ok = false;
    LeagueRewardSubstrateControl* tile = TryCreateRewardSubstrate(RewardType::Skin, ok);
    if (auto* control = dynamic_cast<LeagueRewardSubstrateSkinControl*>(tile)) {
        // The database must be handed over before SetReward, which searches it for the skin; in
        // the other order the search would run over an empty list.
        if (wardrobeService) control->InitializeWardrobeData(*wardrobeService);
        control->SetRequiredScore(score);
        control->SetReward(skin);
    }
    return tile;
}

LeagueRewardSubstrateControl* LeagueRewardPanelSubstrate::CreateRewardWeapon(float score,
                                                                             Items::ItemType type) {
    bool ok = false;
    LeagueRewardSubstrateControl* tile = TryCreateRewardSubstrate(RewardType::Weapon, ok);
    if (auto* control = dynamic_cast<LeagueRewardSubstrateWeaponControl*>(tile)) {
        // Comes before SetReward because the weapon's entry is looked up in the table stored by
        // this call.
        if (itemStockService) control->InitializeSkinDatabase(*itemStockService);
        control->SetRequiredScore(score);
        control->SetReward(type);
    }
    return tile;
}

LeagueRewardSubstrateControl* LeagueRewardPanelSubstrate::CreateRewardLocation(float score,
                                                                               LocationTypes type) {
    bool ok = false;
    LeagueRewardSubstrateControl* tile = TryCreateRewardSubstrate(RewardType::Location, ok);
    if (auto* control = dynamic_cast<LeagueRewardSubstrateLocationControl*>(tile)) {
        // Comes before SetReward, which without the location table logs an error and sets no
        // picture.
        if (locationService) control->InitializeLocationDatabase(*locationService);
        control->SetRequiredScore(score);
        control->SetReward(type);
    }
    return tile;
}

}  // namespace Brawnex::UI
