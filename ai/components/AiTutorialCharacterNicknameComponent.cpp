/*
 * Asks the service for the tutorial nickname during construction and keeps its own copy, so later
 * reads need no service.
 */
#include "ai/components/AiTutorialCharacterNicknameComponent.h"

#include "services/nicknames/INicknameDatabaseService.h"

namespace Brawnex::Characters {

AiTutorialCharacterNicknameComponent::AiTutorialCharacterNicknameComponent(
    Nicknames::INicknameDatabaseService& nicknameDatabaseService)
    : nickname_(nicknameDatabaseService.GetAiTutorialNickname()) {}

}  // namespace Brawnex::Characters
