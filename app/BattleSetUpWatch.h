#pragma once
// Tells when a battle's set-up failed in the game scene (its arena could not
// be loaded, so the battle was abandoned and the player sent back to the
// menu), with the reason: a headless run then stops with an error. It also
// prints a line when a battle begins (its arena, fighters and frame). Made after
// the game scene has loaded; without its battle service nothing fails.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Brawnex {
class IBattleService;
}

namespace Brawnex::App {

class BattleSetUpWatch {
public:
    explicit BattleSetUpWatch(std::string_view sceneName);
    ~BattleSetUpWatch();
    BattleSetUpWatch(const BattleSetUpWatch&) = delete;
    BattleSetUpWatch& operator=(const BattleSetUpWatch&) = delete;

    bool Failed() const { return !reason_.empty(); }
    /// The first failure's reason; empty while none failed.
    const std::string& Reason() const { return reason_; }

private:
    std::weak_ptr<IBattleService> battle_;
    engine::EventHandle handle_{};
    engine::EventHandle prepareHandle_{};
    std::string reason_;
};

}  // namespace Brawnex::App
