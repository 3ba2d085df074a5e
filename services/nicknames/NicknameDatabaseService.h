#pragma once
// The name database over a text list in data (one name per line; blank lines
// and line-end characters are ignored) and the player's nickname under the
// preference key "PlayerNickname". Bound as a single instance behind
// INicknameDatabaseService, with the name list as a text resource.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/scene/TextAsset.h"
#include "services/nicknames/INicknameDatabaseService.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::Nicknames {

class NicknameDatabaseService : public INicknameDatabaseService {
public:
    using Inject =
        engine::InjectCtor<std::shared_ptr<engine::TextAsset>, Services::IPreferenceManager&>;
    using Contracts = std::tuple<INicknameDatabaseService>;

    static constexpr const char* PLAYER_NICKNAME_KEY = "PlayerNickname";
    static constexpr const char* PLAYER_STARTER_NICKNAME = "Player";
    static constexpr const char* AI_TUTORIAL_NICKNAME = "TutorialFighter";
    /// Resources name of the default name list (data/nicknames/Nicknames.txt).
    static constexpr const char* DEFAULT_DATABASE = "nicknames/Nicknames";

    NicknameDatabaseService(std::shared_ptr<engine::TextAsset> database,
                            Services::IPreferenceManager& preferenceManager);

    /// The names of a list text: one per line, blank lines and "\r" dropped.
    static std::vector<std::string> SplitNames(const std::string& text);

    std::string GetRandomNickname() override;
    std::string GetPlayerNickname() override;
    std::string GetAiTutorialNickname() override { return AI_TUTORIAL_NICKNAME; }
    void SetPlayerNickname(const std::string& playerNickname) override;

    const std::vector<std::string>& Nicknames() const { return nicknames; }

private:
    Services::IPreferenceManager& preferenceManager;
    std::shared_ptr<engine::TextAsset> database;
    std::vector<std::string> nicknames;
};

}  // namespace Brawnex::Nicknames
