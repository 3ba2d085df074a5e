#pragma once
// The main menu's podium: shows the podium of the league the player's cups
// reach under the preview fighter, swaps it when a battle has changed the
// league, hides it (with the menu background) from battle ready to battle
// end, and dresses the preview model in the worn skin, following changes.

#include <string>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "services/battle/IBattleService.h"
#include "services/economy/ICurrencyService.h"
#include "services/league/LeaguePodiumControl.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/save/IPreferenceManager.h"
#include "services/wardrobe/IWardrobeService.h"

namespace Brawnex::League {

class LeagueMenuPodiumLoader : public engine::MonoBehaviour {
public:
    using Wardrobe = Services::Wardrobe::IWardrobeService<Services::Wardrobe::SkinData>;

    /// The inject method: keeps the services and follows the battle and the wardrobe.
    void Initialize(LeagueProgressInstaller::LeagueProgress& leagueProgress,
                    Services::IPreferenceManager& preferenceManager,
                    Currency::ICurrencyService& currencyService, IBattleService& battleService,
                    Wardrobe& wardrobeService);
    static constexpr auto InjectMethods = std::tuple{&LeagueMenuPodiumLoader::Initialize};

    void Start() override;
    void OnDestroy() override;

    /// Shows the podium of `league`: made at the first call, replaced only when
    /// the league differs from the shown podium's.
    void LoadLeaguePodium(LeagueType::Type league);
    /// A copy of the league's podium template under meshContainer; nothing
    /// when the table has no such league.
    void CreatePodium(LeagueType::Type league);
    /// Dresses the preview model in the worn skin.
    void LoadSkin();
    /// The skin's mesh (when it has one) and preview materials on the preview model.
    void RefreshSkin(const Services::Wardrobe::SkinData& skinData);

    void OnSkinChanged(const std::string& groupName, const std::string& skinName);
    void OnBattleReady(IBattleContext& context);
    void OnBattleEnd(IBattleContext& context, BattleResult result, BattleEndReason reason);

    /// The podium shown now (null before the first load).
    LeaguePodiumControl* LeaguePodium() const { return leaguePodium.get(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("meshContainer", meshContainer);
        v("fighter", fighter);
        v("background", background);
        v("previewModelSkinnedMeshRenderer", previewModelSkinnedMeshRenderer);
        v("starterSkinRotationY", starterSkinRotationY);
    }

    /// Parent of new podiums.
    engine::Ref<engine::Transform> meshContainer;
    /// The preview fighter.
    engine::Ref<engine::GameObject> fighter;
    /// The menu background shown with the podium.
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::SkinnedMeshRenderer> previewModelSkinnedMeshRenderer;
    /// Degrees of yaw the fighter gets on the podium.
    float starterSkinRotationY = 180.0f;

private:
    LeagueType::Type CupsLeague() const;

    LeagueProgressInstaller::LeagueProgress* leagueProgress = nullptr;
    Services::IPreferenceManager* preferenceManager = nullptr;
    Currency::ICurrencyService* currencyService = nullptr;
    IBattleService* battleService = nullptr;
    Wardrobe* wardrobeService = nullptr;
    engine::EventHandle battleReadyHandle{};
    engine::EventHandle battleEndHandle{};
    engine::EventHandle skinChangedHandle{};

    engine::Ref<LeaguePodiumControl> leaguePodium;
    bool isFirstOpen = false;
    engine::Ref<engine::Transform> pivotTransform;
};

}  // namespace Brawnex::League
