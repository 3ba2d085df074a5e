#pragma once
// The league name plate of a big league panel: the league's translated name,
// the cups that reach it (with the inline cup sprite) and an open or closed
// look. It rewrites the name when the language changes.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/league/LeagueProgressInstaller.h"
#include "services/league/LeagueType.h"

namespace Brawnex::UI {

class LeagueNameSubstrateVisualCollection {
public:
    template <class V>
    void Fields(V& v) {
        v("textSubstrate", textSubstrate);
        v("hexagonIcon", hexagonIcon);
        v("leagueNameColor", leagueNameColor);
    }
    std::string textSubstrate;
    std::string hexagonIcon;
    std::shared_ptr<engine::Material> leagueNameColor;
};

class BattlePassInfoPanelLeagueNameSubstrate : public engine::MonoBehaviour {
public:
    using LeagueProgress = League::LeagueProgressInstaller::LeagueProgress;

    void Construct(const LeagueProgress& progress) { leagueProgress = &progress; }
    /// The table a big panel hands on (null: the name stays).
    void SetLeagueProgress(const LeagueProgress* progress) { leagueProgress = progress; }

    void SetLeagueName(League::LeagueType::Type type);
    /// The stored league's name from the accessible leagues (the hidden
    /// league's own); an unknown league logs an error and keeps the text.
    void OnUpdateLeagueName();
    void SetLeagueCupsNeededCount(int count);
    void UpdateSubstrateVisual(bool isAvailable);
    League::LeagueType::Type LeagueType() const { return leagueType; }

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("leagueNameText", leagueNameText);
        v("neededCupsCountText", neededCupsCountText);
        v("textSubstrate", textSubstrate);
        v("hexagonIcons", hexagonIcons);
        v("cupsMessageKey", cupsMessageKey);
        v("openLeagueCollection", openLeagueCollection);
        v("closeLeagueCollection", closeLeagueCollection);
    }

    engine::Ref<engine::Text> leagueNameText;
    engine::Ref<engine::Text> neededCupsCountText;
    engine::Ref<engine::Image> textSubstrate;
    std::vector<engine::Ref<engine::Image>> hexagonIcons;
    std::string cupsMessageKey = "{0} <sprite=\"icon_gem\" index=1>";
    LeagueNameSubstrateVisualCollection openLeagueCollection;
    LeagueNameSubstrateVisualCollection closeLeagueCollection;

private:
    const LeagueProgress* leagueProgress = nullptr;
    League::LeagueType::Type leagueType = League::LeagueType::Type::None;
    engine::EventHandle languageHandle_{};
    bool subscribed_ = false;
};

}  // namespace Brawnex::UI
