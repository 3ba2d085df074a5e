/*
 * Turns a cup count and a received flag into one of three tile looks, which the reward kinds
 * extend. UpdateSubstrateVisual picks a virtual status method; each override first calls the base
 * one, which paints substrate, light and frame through ApplyState, and then adjusts its own icon,
 * text or check mark. Skin, weapon and arena tiles need their data source before SetReward, and
 * SetReward before a status call, because the status methods read the stored data and leave the
 * icon alone without it. Animation requests run separately and wait in lastAnimation until the
 * animator can play.
 */
#include "ui/screens/league/LeagueRewardSubstrateControl.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::UI {

// ---- the base tile ----------------------------------------------------------------------

void LeagueRewardSubstrateControl::UpdateSubstrateVisual(float currentCups, bool isReceived) {
    // Received wins over the score. With neededScore 300, a received tile looks received even at
    // 100 cups; otherwise 300 cups give available and 299 unavailable. The score must be set
    // beforehand, since its default of 0 makes any count from 0 up available.
    if (isReceived)
        SetReceivedStatus();
    else if (currentCups >= neededScore)
        SetAvailableStatus();
    else
        SetUnavailableStatus();
}

void LeagueRewardSubstrateControl::ApplyState(const std::string& substrate,
                                              const engine::Color& light, const std::string& frame) {
    // The colour is applied on each call, while the two sprites change only when a name is given.
    // An empty name thus leaves the sprite of the previous state in place.
    if (engine::Image* image = lightImage.get()) image->SetColor(light);
    if (engine::Image* image = frameImage.get(); image && !frame.empty()) image->SetSprite(frame);
    if (engine::Image* image = substrateIcon.get(); image && !substrate.empty())
        image->SetSprite(substrate);
}

void LeagueRewardSubstrateControl::SetReceivedStatus() {
    ApplyState(receivedSubstrateSprite, receivedLightColor, receivedFrameSprite);
}
void LeagueRewardSubstrateControl::SetAvailableStatus() {
    ApplyState(availableSubstrateSprite, availableLightColor, availableFrameSprite);
}
void LeagueRewardSubstrateControl::SetUnavailableStatus() {
    ApplyState(unavailableSubstrateSprite, unavailableLightColor, unavailableFrameSprite);
}

void LeagueRewardSubstrateControl::SetCheckVisible(bool visible) {
    if (engine::GameObject* check = checkSprite.get()) check->SetActive(visible);
}

void LeagueRewardSubstrateControl::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    // A null sprite keeps the current picture instead of blanking the icon.
    if (engine::Image* icon = rewardIcon.get(); icon && sprite) icon->SetSprite(sprite);
}

void LeagueRewardSubstrateControl::SetText(int count) {
    engine::Text* text = rewardCountText.get();
    if (!text) return;
    // Toggles the text's whole object, so a count that returns above 0 brings it back. SetText(0)
    // is how the other kinds hide the number; a negative count hides it too.
    text->gameObject()->SetActive(count > 0);
    if (count > 0) text->SetText(std::to_string(count));
}

void LeagueRewardSubstrateControl::SetText(const std::string& value) {
    engine::Text* text = rewardCountText.get();
    if (!text) return;
    // Shows the object again in case an earlier count of 0 hid it; unlike the count overload, this
    // one shows even an empty string.
    text->gameObject()->SetActive(true);
    text->SetText(value);
}

engine::Transform* LeagueRewardSubstrateControl::StartFlyRewardsTarget() const {
    engine::Image* icon = rewardIcon.get();
    // Without an icon the tile's own transform serves as the starting point, so the result does
    // not depend on rewardIcon being assigned.
    return icon ? icon->transform() : transform();
}

void LeagueRewardSubstrateControl::PlayAnimation(const std::string& state) {
    engine::Animator* a = animator.get();
    // The animator has to be both enabled and on an active object to play; otherwise the request
    // is stored for OnEnable.
    if (a && a->isActiveAndEnabled()) {
        a->Play(state);
        // Clears the waiting request, so an older name cannot replay on the next enable over the
        // state just started.
        lastAnimation.clear();
        return;
    }
    // Only the latest request is kept: Bounce followed by Idle while the animator is off leaves
    // just Idle.
    lastAnimation = state;
}

void LeagueRewardSubstrateControl::OnEnable() {
    if (lastAnimation.empty()) return;
    // A claim seen later shows the tile at rest.
    const std::string state = lastAnimation == takenAnimationName ? idleAnimationName : lastAnimation;
    // The name is passed as a copy because PlayAnimation takes a reference and clears
    // lastAnimation. If the animator is still off, the name is stored again and waits for the next
    // OnEnable.
    PlayAnimation(state);
}

// ---- coins, gems, tickets ---------------------------------------------------------------

void LeagueRewardSubstrateCurrencyControl::Refresh(bool received) {
    // The count is written on each status change, so a value set by SetReward appears only at the
    // next status call.
    SetText(currencyCount);
    // Big tiles never show the mark here, even when received.
    SetCheckVisible(received && !IsBigIcon());
}
void LeagueRewardSubstrateCurrencyControl::SetReceivedStatus() {
    LeagueRewardSubstrateControl::SetReceivedStatus();
    Refresh(true);
}
void LeagueRewardSubstrateCurrencyControl::SetAvailableStatus() {
    LeagueRewardSubstrateControl::SetAvailableStatus();
    Refresh(false);
}
void LeagueRewardSubstrateCurrencyControl::SetUnavailableStatus() {
    LeagueRewardSubstrateControl::SetUnavailableStatus();
    Refresh(false);
}

// ---- a roulette spin --------------------------------------------------------------------

void LeagueRewardSubstrateRouletteControl::SetReceivedStatus() {
    LeagueRewardSubstrateControl::SetReceivedStatus();
    SetText(0);
    // Unlike currency, skin and weapon tiles, a roulette tile shows the mark without asking
    // IsBigIcon, so the big variant gets it as well.
    SetCheckVisible(true);
}
void LeagueRewardSubstrateRouletteControl::SetAvailableStatus() {
    LeagueRewardSubstrateControl::SetAvailableStatus();
    SetText(0);
    SetCheckVisible(false);
}
void LeagueRewardSubstrateRouletteControl::SetUnavailableStatus() {
    LeagueRewardSubstrateControl::SetUnavailableStatus();
    SetText(0);
    SetCheckVisible(false);
}

// ---- a skin -----------------------------------------------------------------------------

void LeagueRewardSubstrateSkinControl::InitializeWardrobeData(const Wardrobe& wardrobe) {
    // Starts from an empty list, so a repeated call replaces the skins instead of doubling them.
    skinsDatabase.clear();
    for (const auto& [group, skins] : wardrobe.SkinsDatabase())
        for (const auto& [name, data] : skins) skinsDatabase.push_back(data);
}

void LeagueRewardSubstrateSkinControl::SetReward(const League::LeagueRewardSkin& skin) {
    SetText(0);
    // Matches by skin name alone; groupName is used only in the error text. If two groups hold the
    // same name, the one listed first wins.
    for (const auto& data : skinsDatabase)
        if (data.skinName == skin.skinName) {
            // The tile keeps its own copy, so refilling skinsDatabase later does not disturb the
            // chosen skin. The icon is not touched here; the status methods set it.
            skinData = std::make_shared<Services::Wardrobe::SkinData>(data);
            return;
        }
    // Reached only when nothing matched. skinData keeps its former value, so a reused tile goes on
    // showing its earlier skin.
    engine::Debug::LogError("Not found skin " + skin.skinName + " from " + skin.groupName +
                            " collection!");
}

void LeagueRewardSubstrateSkinControl::SetReceivedStatus() {
    LeagueRewardSubstrateControl::SetReceivedStatus();
    if (skinData) SetIcon(skinData->SkinAvatar());
    SetCheckVisible(!IsBigIcon());
}
void LeagueRewardSubstrateSkinControl::SetAvailableStatus() {
    LeagueRewardSubstrateControl::SetAvailableStatus();
    if (skinData) SetIcon(skinData->SkinAvatar());
    SetCheckVisible(false);
}
void LeagueRewardSubstrateSkinControl::SetUnavailableStatus() {
    LeagueRewardSubstrateControl::SetUnavailableStatus();
    // Only the unavailable state uses the not-purchased avatar; received and available share the
    // normal one.
    if (skinData) SetIcon(skinData->SkinAvatarNotPurchased());
    SetCheckVisible(false);
}

// ---- a weapon ---------------------------------------------------------------------------

void LeagueRewardSubstrateWeaponControl::InitializeSkinDatabase(const ItemStock& itemStock) {
    // Keeps a pointer to the table instead of a copy, so the table must stay alive for as long as
    // SetReward may be called.
    itemSettings = &itemStock.ItemsDatabase();
}

void LeagueRewardSubstrateWeaponControl::SetReward(Items::ItemType type) {
    SetText(0);
    // A table that was never set and a weapon missing from it both end in the error below, with
    // weaponData unchanged.
    if (itemSettings) {
        auto found = itemSettings->find(type);
        if (found != itemSettings->end()) {
            // Copies the entry, so the status methods no longer depend on the table once the
            // reward is set.
            weaponData = std::make_shared<Items::ItemData>(found->second);
            return;
        }
    }
    engine::Debug::LogError(
        Module::General::SafeStringFormat("Not found weapon {0}", engine::EnumName(type)));
}

void LeagueRewardSubstrateWeaponControl::SetReceivedStatus() {
    LeagueRewardSubstrateControl::SetReceivedStatus();
    if (weaponData) SetIcon(weaponData->AvailableIconSprite());
    SetCheckVisible(!IsBigIcon());
}
void LeagueRewardSubstrateWeaponControl::SetAvailableStatus() {
    LeagueRewardSubstrateControl::SetAvailableStatus();
    if (weaponData) SetIcon(weaponData->AvailableIconSprite());
    SetCheckVisible(false);
}
void LeagueRewardSubstrateWeaponControl::SetUnavailableStatus() {
    LeagueRewardSubstrateControl::SetUnavailableStatus();
    // Being short of cups swaps in the unavailable icon; reaching the score brings the available
    // one back through SetAvailableStatus.
    if (weaponData) SetIcon(weaponData->UnavailableIconSprite());
    SetCheckVisible(false);
}

// ---- an arena ---------------------------------------------------------------------------

void LeagueRewardSubstrateLocationControl::InitializeLocationDatabase(
    const ILocationsService& locations) {
    // Points at the service's own collection, which must outlive later SetReward calls; the
    // location chosen there is copied.
    allLocations = &locations.AllLocations();
}

void LeagueRewardSubstrateLocationControl::SetReward(LocationTypes type) {
    if (!allLocations) {
        engine::Debug::LogError("Not found locationsData!");
        return;
    }
    LocationData data;
    if (!allLocations->TryGetValue(type, data)) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found location {0} from base. Check LocationDataInstaller!",
            engine::EnumName(type)));
        return;
    }
    locationData = std::make_shared<LocationData>(data);
    // Unlike skins and weapons, the picture is set at once, so the tile shows the unlocked image
    // even before its first status call. SetUnavailableStatus replaces it with the locked one.
    SetIcon(locationData->LocationUnlockImage());
}

void LeagueRewardSubstrateLocationControl::SetReceivedStatus() {
    LeagueRewardSubstrateControl::SetReceivedStatus();
    if (locationData) SetIcon(locationData->LocationUnlockImage());
    // A location tile hides the mark even when received, whatever its size, so only substrate,
    // light and frame can set it apart from an available one.
    SetCheckVisible(false);
}
void LeagueRewardSubstrateLocationControl::SetAvailableStatus() {
    LeagueRewardSubstrateControl::SetAvailableStatus();
    if (locationData) SetIcon(locationData->LocationUnlockImage());
    SetCheckVisible(false);
}
void LeagueRewardSubstrateLocationControl::SetUnavailableStatus() {
    LeagueRewardSubstrateControl::SetUnavailableStatus();
    if (locationData) SetIcon(locationData->LocationLockImage());
    SetCheckVisible(false);
}

}  // namespace Brawnex::UI
