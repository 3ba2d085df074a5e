/*
 * Keeps the menu podium in step with the player's cups and the preview model in step with the worn
 * skin. Initialize stores the services and subscribes to their events, and Start does the first
 * load. After that the battle events hide and reload the podium, while the wardrobe event changes
 * only the model. The loads at start and after a battle go through LoadLeaguePodium, which decides
 * whether a new copy is needed.
 */
#include "services/league/LeagueMenuPodiumLoader.h"

#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::League {

using Module::General::SafeStringFormat;

void LeagueMenuPodiumLoader::Initialize(LeagueProgressInstaller::LeagueProgress& progress,
                                        Services::IPreferenceManager& preferences,
                                        Currency::ICurrencyService& currency,
                                        IBattleService& battle, Wardrobe& wardrobe) {
    leagueProgress = &progress;
    preferenceManager = &preferences;
    currencyService = &currency;
    battleService = &battle;
    wardrobeService = &wardrobe;
    isFirstOpen = true;
    // The three handlers capture this, so their handles are kept for OnDestroy to unsubscribe
    // before the loader is gone.
    battleReadyHandle =
        battle.OnBattleReady().Subscribe([this](IBattleContext& c) { OnBattleReady(c); });
    battleEndHandle = battle.OnBattleEnd().Subscribe(
        [this](IBattleContext& c, BattleResult r, BattleEndReason e) { OnBattleEnd(c, r, e); });
    skinChangedHandle = wardrobe.OnSkinChanged().Subscribe(
        [this](const std::string& group, const std::string& name) { OnSkinChanged(group, name); });
}

void LeagueMenuPodiumLoader::Start() {
    if (!leagueProgress) return;  // never injected
    LoadLeaguePodium(CupsLeague());
    LoadSkin();
}

void LeagueMenuPodiumLoader::OnDestroy() {
    // The service pointers stay null when Initialize never ran, and then there is nothing to
    // unsubscribe.
    if (battleService) {
        battleService->OnBattleReady().Unsubscribe(battleReadyHandle);
        battleService->OnBattleEnd().Unsubscribe(battleEndHandle);
    }
    if (wardrobeService) wardrobeService->OnSkinChanged().Unsubscribe(skinChangedHandle);
}

LeagueType::Type LeagueMenuPodiumLoader::CupsLeague() const {
    return leagueProgress->GetLeagueTypeByCups(
        currencyService->GetCurrencyValue(Currency::CurrencyType::Cups));
}

void LeagueMenuPodiumLoader::LoadLeaguePodium(LeagueType::Type league) {
    if (isFirstOpen) {
        CreatePodium(league);
        isFirstOpen = false;
    } else if (LeaguePodiumControl* shown = leaguePodium.get();
               shown && !shown->IsCurrentLeague(league)) {
        // The fighter goes back under meshContainer first, so that it is not below the old podium
        // when that is destroyed.
        if (engine::GameObject* f = fighter.get()) f->transform()->SetParent(meshContainer.get());
        engine::Object::Destroy(shown->gameObject());
        CreatePodium(league);
    }

    LeaguePodiumControl* podium = leaguePodium.get();
    if (!podium) return;
    // One pivot is made on first use and kept for later podiums. It moves to the podium's place
    // before becoming its parent, because the podium's flight back to the menu ends at local
    // position zero, which is then the pivot's own position.
    if (!pivotTransform) pivotTransform = engine::GameObject::Create("Pivot")->transform();
    pivotTransform->SetPosition(podium->transform()->position());
    podium->transform()->SetParent(pivotTransform.get());

    if (engine::GameObject* f = fighter.get()) {
        podium->SetFighter(transform());
        f->transform()->SetLocalRotation(engine::Quaternion::Euler(0, starterSkinRotationY, 0));
    }
    // Needed even when the podium is unchanged, since OnBattleReady switched it off.
    podium->gameObject()->SetActive(true);
}

void LeagueMenuPodiumLoader::CreatePodium(LeagueType::Type league) {
    if (!leagueProgress) return;
    // Searches only the reachable leagues, so a league beyond the table's maximum possible one
    // gets no podium.
    for (const auto& entry : leagueProgress->AccessLeagueDatas()) {
        if (entry.key != league) continue;
        engine::GameObject* copy =
            engine::Object::Instantiate(entry.value.LeaguePodium(), meshContainer.get(), true);
        if (!copy) {
            engine::Debug::LogError(
                SafeStringFormat("League <b>{0}</b> has no podium template!", league));
            return;
        }
        // Clears the local pose so that the copy stands exactly on meshContainer, whatever pose
        // its template was saved with.
        copy->transform()->SetLocalPosition(engine::Vector3::zero());
        copy->transform()->SetLocalRotation(engine::Quaternion::identity());
        leaguePodium = copy->GetComponent<LeaguePodiumControl>();
        if (!leaguePodium)
            engine::Debug::LogError(SafeStringFormat(
                "The podium template of league <b>{0}</b> has no LeaguePodiumControl!", league));
        return;
    }
}

void LeagueMenuPodiumLoader::LoadSkin() {
    if (wardrobeService) RefreshSkin(wardrobeService->GetPlayerSkinData());
}

void LeagueMenuPodiumLoader::RefreshSkin(const Services::Wardrobe::SkinData& skinData) {
    engine::SkinnedMeshRenderer* renderer = previewModelSkinnedMeshRenderer.get();
    if (!renderer) return;
    // A skin without a mesh of its own keeps the mesh now on the model; the materials are replaced
    // either way.
    if (skinData.SkinMesh()) renderer->SetSharedMesh(skinData.SkinMesh());
    renderer->SetSharedMaterials(skinData.SkinPreviewMaterials());
}

void LeagueMenuPodiumLoader::OnSkinChanged(const std::string& groupName,
                                           const std::string& skinName) {
    const auto& database = wardrobeService->SkinsDatabase();
    auto group = database.find(groupName);
    // An unknown group, or an unknown skin within it, leaves the preview as it was.
    if (group == database.end()) return;
    auto skin = group->second.find(skinName);
    if (skin != group->second.end()) RefreshSkin(skin->second);
}

void LeagueMenuPodiumLoader::OnBattleReady(IBattleContext&) {
    if (engine::GameObject* b = background.get()) b->SetActive(false);
    if (LeaguePodiumControl* podium = leaguePodium.get()) podium->gameObject()->SetActive(false);
}

void LeagueMenuPodiumLoader::OnBattleEnd(IBattleContext&, BattleResult, BattleEndReason) {
    if (engine::GameObject* b = background.get()) b->SetActive(true);
    // Reads the cups afresh: if they now reach another league the podium is swapped, otherwise the
    // same one is just shown again.
    LoadLeaguePodium(CupsLeague());
}

}  // namespace Brawnex::League
