/*
 * Splits the name list once, at construction, and serves random names from it. The player's
 * nickname is not cached here: reads and writes go to the preference manager.
 */
#include "services/nicknames/NicknameDatabaseService.h"

#include "engine/core/Random.h"
#include "engine/log/Debug.h"

namespace Brawnex::Nicknames {

NicknameDatabaseService::NicknameDatabaseService(std::shared_ptr<engine::TextAsset> database,
                                                 Services::IPreferenceManager& preferenceManager)
    : preferenceManager(preferenceManager), database(std::move(database)) {
    // The parameter hides the member and has been moved from, hence this->. A null asset leaves
    // the list empty.
    if (this->database) nicknames = SplitNames(this->database->text());
    if (nicknames.empty())
        engine::Debug::LogError("The nickname list holds no names; computer fighters get none!");
}

std::vector<std::string> NicknameDatabaseService::SplitNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    // For "A\nB", end is 1, then 3 (the size); start becomes 4 and the loop ends. When start
    // equals the size, the line is empty and is dropped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Lists written on other systems end their lines with "\r\n".
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(std::move(line));
        start = end + 1;
    }
    return names;
}

std::string NicknameDatabaseService::GetRandomNickname() {
    // Without this check, index 0 would be read from an empty list.
    if (nicknames.empty()) return {};
    const int index = engine::Random::Range(0, static_cast<int>(nicknames.size()));
    return nicknames[static_cast<size_t>(index)];
}

std::string NicknameDatabaseService::GetPlayerNickname() {
    // The starter name is passed in and used again below, so a null result still gives a name.
    auto stored = preferenceManager.LoadValue<std::string>(
        PLAYER_NICKNAME_KEY, std::make_shared<std::string>(PLAYER_STARTER_NICKNAME));
    return stored ? *stored : std::string(PLAYER_STARTER_NICKNAME);
}

void NicknameDatabaseService::SetPlayerNickname(const std::string& playerNickname) {
    preferenceManager.SaveValue(PLAYER_NICKNAME_KEY, std::make_shared<std::string>(playerNickname));
}

}  // namespace Brawnex::Nicknames
