#pragma once
// One fighter's row in a result window's standings: portrait, nickname,
// place (a crown for first), a score column and, by variant, kills. Made per
// battle from the panel's template by BattleResultInfoPanel, which keeps it
// up to date and reveals it; hidden (alpha 0) until then. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex::UI {

/// A row's look: the winner's and the loser's for the player's row, neutral for the others.
enum class PlayerResult : int32_t { Winner = 0, Neutral = 1, Lose = 2 };

/// The sprites of one look (sprite names, "Sheet/Name").
struct PanelColorData {
    std::string lightSubstrate;
    std::string darkSubstrate;
    std::string ratingOuterSubstrate;

    const std::string& LightSubstrate() const { return lightSubstrate; }
    const std::string& DarkSubstrate() const { return darkSubstrate; }
    const std::string& RatingOuterSubstrate() const { return ratingOuterSubstrate; }

    template <class V>
    void Fields(V& v) {
        v("lightSubstrate", lightSubstrate);
        v("darkSubstrate", darkSubstrate);
        v("ratingOuterSubstrate", ratingOuterSubstrate);
    }
};

class PlayerResultsSubstrate : public engine::MonoBehaviour {
public:
    /// A negative place shows "-" and changes nothing else; otherwise the
    /// number, kept, with the crown exactly for first place.
    void UpdatePlace(int place);
    /// Neutral for another fighter's row; Winner or Lose for the player's.
    void UpdatePanelStatus(bool isWin, bool isPlayerUserOwner);
    void SetSpritesForSubstrates(const PanelColorData& data);
    /// The row's position among its siblings (0 on top).
    void SetSortingIndex(int index);
    void Show();
    void Hide();
    void SetVisible(bool visible);
    void UpdateNickname(const std::string& nickname);
    void UpdatePortrait(std::shared_ptr<engine::Sprite> sprite);
    virtual void UpdateKills(int kills) = 0;
    virtual void UpdateScore(int score, int scoreReceived) = 0;

    engine::Transform* PanelSelf() const {
        return panelSelf ? panelSelf->transform() : transform();
    }
    /// The last non-negative place shown.
    int Place() const { return place; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("panelColorDatas", panelColorDatas);
        v("playerInfoSubstrate", playerInfoSubstrate);
        v("playerScoreSubstrate", playerScoreSubstrate);
        v("ratingOuterSubstrate", ratingOuterSubstrate);
        v("placeSubstrate", placeSubstrate);
        v("crownIcon", crownIcon);
        v("placeText", placeText);
        v("portraitSubstrate", portraitSubstrate);
        v("portraitImage", portraitImage);
        v("playerNickname", playerNickname);
        v("panelSelf", panelSelf);
        v("canvasGroup", canvasGroup);
        v("animator", animator);
        v("showAnimationName", showAnimationName);
    }

    Module::General::SerializableDictionary<PlayerResult, PanelColorData> panelColorDatas;
    engine::Ref<engine::Image> playerInfoSubstrate;
    engine::Ref<engine::Image> playerScoreSubstrate;
    engine::Ref<engine::Image> ratingOuterSubstrate;
    engine::Ref<engine::Image> placeSubstrate;
    engine::Ref<engine::Image> crownIcon;
    engine::Ref<engine::Text> placeText;
    engine::Ref<engine::Image> portraitSubstrate;
    engine::Ref<engine::Image> portraitImage;
    engine::Ref<engine::Text> playerNickname;
    engine::Ref<engine::RectTransform> panelSelf;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Animator> animator;
    std::string showAnimationName = "Show";

protected:
    int place = 0;
};

}  // namespace Brawnex::UI
