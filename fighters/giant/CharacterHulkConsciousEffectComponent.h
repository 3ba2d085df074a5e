#pragma once
// CharacterHulkConsciousEffectComponent: the giant's consciousness, in the
// conscious-effect slot while giant mode lasts. A giant is always conscious
// and cannot be knocked out: every request is ignored and the events (which
// take subscribers as usual) are never raised, so hits still lower its
// health but the knock-out waits for the end of giant mode.

#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"

namespace Brawnex::Characters {

class CharacterHulkConsciousEffectComponent final : public ICharacterConsciousEffectComponent {
public:
    void Initialize() override {}
    void DeInitialize() override {}

    float ConsciousTime() const override { return consciousTime; }
    engine::Event<ICharacterEntity&>& OnPlayerConscious() override { return onPlayerConscious; }
    engine::Event<ICharacterEntity&>& OnPlayerUnconscious() override { return onPlayerUnconscious; }
    engine::Event<ICharacterEntity&, float>& OnPlayerUnconsciousTimeUpdate() override {
        return onPlayerUnconsciousTimeUpdate;
    }
    bool IsConscious() const override { return true; }
    bool IsWakeUpLocked() const override { return false; }
    float ConsciousTimeProgress() const override { return 1; }
    void SetConscious(bool /*immediately*/) override {}
    void SetUnconscious() override {}
    void SetUncontrollable() override {}
    void SetControllable() override {}
    void LockWakeUp() override {}
    void UnlockWakeUp() override {}

private:
    engine::Event<ICharacterEntity&> onPlayerConscious;
    engine::Event<ICharacterEntity&> onPlayerUnconscious;
    engine::Event<ICharacterEntity&, float> onPlayerUnconsciousTimeUpdate;
    float consciousTime = 0;
};

}  // namespace Brawnex::Characters
