#pragma once
// PlayerCharacterNicknameComponent: the player's own nickname over the
// player's fighter and in the results (slot 7), read once when the fighter is
// built.

#include <string>

#include "engine/di/Inject.h"
#include "fighters/contracts/components/ICharacterNicknameComponent.h"
#include "services/nicknames/INicknameDatabaseService.h"

namespace Brawnex::Characters {

class PlayerCharacterNicknameComponent : public ICharacterNicknameComponent {
public:
    using Inject = engine::InjectCtor<Nicknames::INicknameDatabaseService&>;

    explicit PlayerCharacterNicknameComponent(Nicknames::INicknameDatabaseService& nicknameService)
        : nickname(nicknameService.GetPlayerNickname()) {}

    std::string Nickname() const override { return nickname; }
    void Initialize() override {}
    void DeInitialize() override {}

private:
    std::string nickname;
};

}  // namespace Brawnex::Characters
