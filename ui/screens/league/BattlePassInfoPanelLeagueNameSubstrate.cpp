/*
 * Writes the stored league's name, its cups text and its open or closed look onto the plate.
 * SetLeagueName, Start and the language event all end in OnUpdateLeagueName, which reads the
 * stored type and the league table, so the name can be rebuilt at any moment. The subscription
 * made in Start lasts until OnDestroy.
 */
#include "ui/screens/league/BattlePassInfoPanelLeagueNameSubstrate.h"

#include "engine/localization/LocalizationManager.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"
#include "library/extensions/Extensions.h"

namespace Brawnex::UI {

using League::LeagueType;

void BattlePassInfoPanelLeagueNameSubstrate::SetLeagueName(LeagueType::Type type) {
    leagueType = type;
    OnUpdateLeagueName();
}

void BattlePassInfoPanelLeagueNameSubstrate::OnUpdateLeagueName() {
    // Without a table the type stays stored, and the next call, such as the one from Start, writes
    // the name.
    if (!leagueProgress) return;
    const std::string* key = nullptr;
    // Keep this list in scope until the translation is fetched, because key may point into it.
    const auto leagues = leagueProgress->AccessLeagueDatas();
    for (const auto& entry : leagues)
        if (entry.key == leagueType) {
            key = &entry.value.LeagueNameLocKey();
            break;
        }
    // The hidden league falls back to its own data only when the list has no entry for it.
    if (!key && leagueType == LeagueType::Type::Hidden)
        key = &leagueProgress->HiddenLeagueData().LeagueNameLocKey();
    if (!key) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Not found access league {0}. Check your league data.", engine::EnumName(leagueType)));
        return;
    }
    if (engine::Text* text = leagueNameText.get())
        text->SetText(engine::LocalizationManager::Get().GetTranslation(*key));
}

void BattlePassInfoPanelLeagueNameSubstrate::SetLeagueCupsNeededCount(int count) {
    if (engine::Text* text = neededCupsCountText.get())
        text->SetText(Module::General::SafeStringFormat(cupsMessageKey, count));
}

void BattlePassInfoPanelLeagueNameSubstrate::UpdateSubstrateVisual(bool isAvailable) {
    const auto& look = isAvailable ? openLeagueCollection : closeLeagueCollection;
    // An empty sprite name in the collection leaves the current sprite in place.
    if (engine::Image* image = textSubstrate.get(); image && !look.textSubstrate.empty())
        image->SetSprite(look.textSubstrate);
    for (const auto& hexagon : hexagonIcons)
        if (engine::Image* image = hexagon.get(); image && !look.hexagonIcon.empty())
            image->SetSprite(look.hexagonIcon);
    if (engine::Text* text = leagueNameText.get())
        if (look.leagueNameColor) text->SetFontSharedMaterial(look.leagueNameColor);
}

void BattlePassInfoPanelLeagueNameSubstrate::Start() {
    // A second subscription would overwrite the handle of the first, which could then no longer be
    // removed.
    if (!subscribed_) {
        subscribed_ = true;
        languageHandle_ = engine::LocalizationManager::Get().OnLocalizeEvent.Subscribe(
            [this] { OnUpdateLeagueName(); });
    }
    OnUpdateLeagueName();
}

void BattlePassInfoPanelLeagueNameSubstrate::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    engine::LocalizationManager::Get().OnLocalizeEvent.Unsubscribe(languageHandle_);
}

}  // namespace Brawnex::UI
