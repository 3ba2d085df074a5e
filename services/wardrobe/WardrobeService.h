#pragma once
// The wardrobe: builds the skin catalogue from the settings, loads and repairs
// the saved record, offers every skin the player does not own and, on the
// first run, dresses the player in the default skin. Bound as a single, eager
// instance behind IWardrobeService<SkinData> and its own class
// (WardrobeServiceInstaller); main thread only.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/di/Inject.h"
#include "services/save/IPreferenceManager.h"
#include "services/wardrobe/IWardrobeService.h"
#include "services/wardrobe/SkinGroupData.h"
#include "services/wardrobe/WardrobeSettings.h"

namespace Brawnex::Services::Wardrobe {

class WardrobeService : public IWardrobeService<SkinData> {
public:
    using Inject = engine::InjectCtor<IPreferenceManager&, const std::vector<SkinGroupData>&,
                                      const WardrobeSettings&>;
    using Contracts = std::tuple<IWardrobeService<SkinData>>;

    WardrobeService(IPreferenceManager& preferenceManager,
                    const std::vector<SkinGroupData>& skinsGroupDatas,
                    const WardrobeSettings& wardrobeSettings);

    SkinEvent& OnSkinChanged() override { return onSkinChanged; }
    SkinEvent& OnSkinUnlocked() override { return onSkinUnlocked; }
    SkinEvent& OnSkinLocked() override { return onSkinLocked; }
    SkinEvent& OnSkinOpened() override { return onSkinOpened; }
    SkinEvent& OnSkinClosed() override { return onSkinClosed; }

    const std::string& PlayerSkinGroupName() const override;
    const std::string& PlayerSkinName() const override;
    const Catalogue& SkinsDatabase() const override { return skinsDatabase; }
    const SkinNameLists& UnlockedSkins() const override;
    const SkinNameLists& AvailableSkins() const override;
    const SkinNameLists& ViewedSkins() const override;

    const SkinData& GetPlayerSkinData() override;
    const SkinData& GetSkinData(const std::string& groupName, const std::string& skinName) override;
    void SetPlayerSkin(const std::string& groupName, const std::string& skinName) override;
    void SetPlayerSkin(const SkinData& skinData) override;
    bool IsSkinUnlocked(const std::string& groupName, const std::string& skinName) const override;
    bool IsSkinOpened(const std::string& groupName, const std::string& skinName) const override;
    void SetSkinStatusUnlock(const std::string& groupName, const std::string& skinName) override;
    void SetSkinStatusLock(const std::string& groupName, const std::string& skinName) override;
    void SetSkinStatusOpen(const std::string& groupName, const std::string& skinName) override;
    void SetSkinStatusClose(const std::string& groupName, const std::string& skinName) override;
    void SetSkinStatusViewed(const std::string& groupName, const std::string& skinName) override;
    bool IsSkinViewed(const std::string& groupName, const std::string& skinName) const override;
    bool TryGetSkinGroup(const std::string& skinName, std::string& groupName) const override;

private:
    /// The first skin of the first group (an empty skin for an empty catalogue).
    const SkinData& FirstSkin() const;
    /// Catalogue lookup of every status change; `skin` is the first skin on failure.
    bool TryGetSkin(const std::string& groupName, const std::string& skinName,
                    const SkinData*& skin);
    void ResetIfWorn(const std::string& groupName, const std::string& skinName);
    void SetUpDefaultSkin();
    void UnlockAllSkins();
    void Save();

    SkinEvent onSkinChanged;
    SkinEvent onSkinUnlocked;
    SkinEvent onSkinLocked;
    SkinEvent onSkinOpened;
    SkinEvent onSkinClosed;
    IPreferenceManager& preferenceManager;
    std::vector<SkinGroupData> skinsGroupDatas;
    std::shared_ptr<WardrobeServiceSD> wardrobeServiceSD;
    WardrobeSettings wardrobeSettings;
    Catalogue skinsDatabase;
    SkinData emptySkin;
    // Start-up guards: the set-up runs once at a time, and the unlock pass saves once.
    bool settingUpDefaultSkin = false;
    bool deferSaves = false;
    bool saveDeferred = false;
};

}  // namespace Brawnex::Services::Wardrobe
