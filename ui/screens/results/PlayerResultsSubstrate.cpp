/*
 * Fills one standings row from the values passed in and picks its sprites by outcome. A text or
 * image reference left unset is skipped while the others still update.
 */
#include "ui/screens/results/PlayerResultsSubstrate.h"

#include "engine/core/GameObject.h"

namespace Brawnex::UI {

void PlayerResultsSubstrate::UpdatePlace(int value) {
    // After 1 and then -1 the text reads "-", while Place() still returns 1 and the crown stays as
    // it was.
    if (value < 0) {
        if (placeText) placeText->SetText("-");
        return;
    }
    place = value;
    if (placeText) placeText->SetText(std::to_string(value));
    if (crownIcon) crownIcon->gameObject()->SetActive(value == 1);
}

void PlayerResultsSubstrate::UpdatePanelStatus(bool isWin, bool isPlayerUserOwner) {
    // Ownership is tested first, so isWin matters only for the player's own row; another fighter's
    // winning row stays Neutral.
    const PlayerResult look = !isPlayerUserOwner ? PlayerResult::Neutral
                              : isWin            ? PlayerResult::Winner
                                                 : PlayerResult::Lose;
    PanelColorData data;
    // A look with no entry in the table leaves the present sprites in place.
    if (panelColorDatas.TryGetValue(look, data)) SetSpritesForSubstrates(data);
}

void PlayerResultsSubstrate::SetSpritesForSubstrates(const PanelColorData& data) {
    if (playerInfoSubstrate) playerInfoSubstrate->SetSprite(data.LightSubstrate());
    if (playerScoreSubstrate) playerScoreSubstrate->SetSprite(data.LightSubstrate());
    if (placeSubstrate) placeSubstrate->SetSprite(data.DarkSubstrate());
    if (ratingOuterSubstrate) ratingOuterSubstrate->SetSprite(data.RatingOuterSubstrate());
}

void PlayerResultsSubstrate::SetSortingIndex(int index) {
    PanelSelf()->SetSiblingIndex(index);
}

void PlayerResultsSubstrate::Show() {
    // With an animator the alpha is not set here, so the named animation has to bring the row back
    // from the 0 that Hide leaves.
    if (animator) animator->Play(showAnimationName);
    else if (canvasGroup) canvasGroup->SetAlpha(1.0f);
}

void PlayerResultsSubstrate::Hide() {
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
}

void PlayerResultsSubstrate::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

void PlayerResultsSubstrate::UpdateNickname(const std::string& nickname) {
    if (playerNickname) playerNickname->SetText(nickname);
}

void PlayerResultsSubstrate::UpdatePortrait(std::shared_ptr<engine::Sprite> sprite) {
    if (portraitImage) portraitImage->SetSprite(std::move(sprite));
}

}  // namespace Brawnex::UI
