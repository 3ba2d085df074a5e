/*
 * Settles the nickname once, in the constructor: a name already in the stage record is reused,
 * otherwise one is drawn.
 */
#include "ai/components/AiCharacterNicknameComponent.h"

#include "services/battle/BattleIntermediateData.h"
#include "services/nicknames/INicknameDatabaseService.h"

namespace Brawnex::Characters {

AiCharacterNicknameComponent::AiCharacterNicknameComponent(
    Nicknames::INicknameDatabaseService& nicknameDatabaseService,
    BattleIntermediateData& battleIntermediateData) {
    if (battleIntermediateData.PlayerNickname.empty()) {
        nickname = nicknameDatabaseService.GetRandomNickname();
        // Without this write the next fighter built on the same record would draw another name.
        battleIntermediateData.PlayerNickname = nickname;
    } else {
        nickname = battleIntermediateData.PlayerNickname;
    }
}

}  // namespace Brawnex::Characters
