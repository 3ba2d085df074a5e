#pragma once
// Fighter names: the player's own nickname (kept in the preference store),
// random names for computer fighters and the tutorial opponent's name. Used by
// the fighters' nickname components and the settings screen's name panel.

#include <string>

namespace Brawnex::Nicknames {

class INicknameDatabaseService {
public:
    virtual ~INicknameDatabaseService() = default;
    /// One name of the list, chosen uniformly.
    virtual std::string GetRandomNickname() = 0;
    /// The stored nickname; "Player" when none is stored.
    virtual std::string GetPlayerNickname() = 0;
    virtual std::string GetAiTutorialNickname() = 0;
    virtual void SetPlayerNickname(const std::string& playerNickname) = 0;
};

}  // namespace Brawnex::Nicknames
