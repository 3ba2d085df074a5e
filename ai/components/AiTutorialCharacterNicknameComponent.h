/*
 * Answers nickname queries from one string filled at construction, so initialising and
 * de-initialising have nothing to do. SetNickname can replace that string at any later time.
 */
#pragma once
// AiTutorialCharacterNicknameComponent: the tutorial bots' fixed nickname from
// the nickname service. Main thread.

#include <string>
#include <utility>

#include "engine/di/Inject.h"
#include "fighters/contracts/components/ICharacterNicknameComponent.h"

namespace Brawnex::Nicknames {
class INicknameDatabaseService;
}

namespace Brawnex::Characters {

class AiTutorialCharacterNicknameComponent final : public ICharacterNicknameComponent {
public:
    using Inject = engine::InjectCtor<Nicknames::INicknameDatabaseService&>;
    explicit AiTutorialCharacterNicknameComponent(
        Nicknames::INicknameDatabaseService& nicknameDatabaseService);

    void Initialize() override {}
    void DeInitialize() override {}
    std::string Nickname() const override { return nickname_; }
    // Changes this component's copy only, without telling the nickname service. Taking the text by
    // value lets a temporary be moved in.
    void SetNickname(std::string value) { nickname_ = std::move(value); }

private:
    std::string nickname_;
};

}  // namespace Brawnex::Characters
