#pragma once
// AiCharacterNicknameComponent: a computer fighter's nickname, drawn from the
// nickname list on the first stage of a battle and kept in the fighter's stage
// record, so the same opponent keeps it through every later stage. Main thread.

#include <string>

#include "engine/di/Inject.h"
#include "fighters/contracts/components/ICharacterNicknameComponent.h"

namespace Brawnex {
class BattleIntermediateData;
}
namespace Brawnex::Nicknames {
class INicknameDatabaseService;
}

namespace Brawnex::Characters {

class AiCharacterNicknameComponent final : public ICharacterNicknameComponent {
public:
    using Inject =
        engine::InjectCtor<Nicknames::INicknameDatabaseService&, BattleIntermediateData&>;
    /// The stored nickname; a fresh draw, stored, when there is none.
    AiCharacterNicknameComponent(Nicknames::INicknameDatabaseService& nicknameDatabaseService,
                                 BattleIntermediateData& battleIntermediateData);

    void Initialize() override {}
    void DeInitialize() override {}
    std::string Nickname() const override { return nickname; }

private:
    std::string nickname;
};

}  // namespace Brawnex::Characters
