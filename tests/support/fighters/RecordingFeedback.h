/*
 * Each double appends its calls to public vectors, or bumps a counter, and plays nothing, so a
 * test runs the component under test and then reads what was asked and in what order. Order is
 * kept within one vector only: nothing relates an effect to a sound or a death effect to a typed
 * one. Nothing is cleared between calls, so a test with several phases has to clear the vectors
 * itself or compare against earlier sizes.
 */
#pragma once
// Test doubles that record what a fighter's live and consciousness
// components ask of its feedback: the typed effects and sounds, the death
// effect and sound, the device vibration and the HUD's damage numbers.

#include <vector>

#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterEffectsComponent.h"
#include "fighters/contracts/components/ICharacterSoundComponent.h"
#include "fighters/contracts/components/ICharacterVibrationComponent.h"
#include "fighters/feedback/FighterCharacterEffectType.h"
#include "fighters/feedback/FighterCharacterSoundType.h"
#include "tests/support/fighters/FakeCharacterComponents.h"
#include "ui/framework/contracts/ITextMessageIndicatorsCanvasElementController.h"

namespace Brawnex::Characters::test {

struct RecordingEffects : Fake<ICharacterEffectsComponent<FighterCharacterEffectType>> {
    struct Call {
        FighterCharacterEffectType type;
        engine::Transform* parent;
        bool isActive;
    };
    void SetEffectStatus(FighterCharacterEffectType type, engine::Transform* parent,
                         bool isActive) override {
        // Switching off is recorded as a call of its own and does not remove the earlier
        // switch-on. The parent is kept as a plain pointer, so it must still exist if a test looks
        // into it.
        calls.push_back({type, parent, isActive});
    }
    void ActivateDeathEffect(DeathType::Type type) override { deathEffects.push_back(type); }
    void ActivateCharacterSkinEffect(VisualEffectType type) override { skinEffects.push_back(type); }

    /// The types switched on, in order.
    std::vector<FighterCharacterEffectType> Started() const {
        std::vector<FighterCharacterEffectType> out;
        for (const Call& c : calls)
            if (c.isActive) out.push_back(c.type);
        return out;
    }
    int Count(FighterCharacterEffectType type, bool isActive = true) const {
        int n = 0;
        // The comparisons bind before the && and the sum, so each matching call adds 1. With one
        // type switched on, off and on again, Count(type) gives 2 and Count(type, false) gives 1.
        for (const Call& c : calls) n += c.type == type && c.isActive == isActive;
        return n;
    }

    std::vector<Call> calls;
    std::vector<DeathType::Type> deathEffects;
    std::vector<VisualEffectType> skinEffects;
};

struct RecordingSounds : Fake<ICharacterSoundComponent<FighterCharacterSoundType>> {
    void PlaySound(FighterCharacterSoundType type) override { sounds.push_back(type); }
    void PlayDeathSound(DeathSounds sound) override { deathSounds.push_back(sound); }
    // Leaves no trace, so `sounds` still holds what was played before the stop.
    void StopCharacterSounds() override {}

    std::vector<FighterCharacterSoundType> sounds;
    std::vector<DeathSounds> deathSounds;
};

struct CountingVibration : Fake<ICharacterVibrationComponent> {
    void ActivatePunchVibration() override { ++punches; }
    int punches = 0;
};

/// The HUD's damage numbers, until the HUD's own controller exists.
struct RecordingDamageMessages : UI::ITextMessageIndicatorsCanvasElementController {
    struct Message {
        int damage;
        bool isPlayerTarget;
        ICharacterEntity* target;
    };
    void PlayDamageMessage(int damage, bool isPlayerTarget, ICharacterEntity& target) override {
        // Stores the target's address, not a copy, so tests can compare it with a fighter's
        // pointer but must keep that fighter alive before reading through it.
        messages.push_back({damage, isPlayerTarget, &target});
    }
    std::vector<Message> messages;
};

}  // namespace Brawnex::Characters::test
