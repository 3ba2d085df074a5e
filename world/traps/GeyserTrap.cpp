/*
 * Start builds one looping sequence whose callbacks drive the eruptions. Erupt and CalmDown do no
 * pulling themselves: they set the might and axes shared with the base trap and switch the
 * effects.
 */
#include "world/traps/GeyserTrap.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"

namespace Brawnex::Traps {

void GeyserTrap::Start() {
    MagneticsTrap::Start();
    cycleTime_ = engine::Random::Range(minTimeToActivate, maxTimeToActivate);
    // A cycle shorter than the preparation starts it at once.
    const float idle = std::max(0.0f, cycleTime_ - prepareTimeDuration);
    // With a cycle of 5 s, a preparation of 1 s and an activeTime of 1.5 s, the prepare effect
    // starts at 4 s, the eruption at 5 s and the calm at 6.5 s, where the loop restarts.
    sequence = engine::Tween::Sequence();
    sequence.AppendInterval(idle)
        .AppendCallback([this] {
            if (engine::ParticleSystem* effect = prepareEffect.get()) effect->Play();
        })
        .AppendInterval(prepareTimeDuration)
        .AppendCallback([this] { Erupt(); })
        .AppendInterval(activeTime)
        .AppendCallback([this] { CalmDown(); });
    sequence.SetLoops(-1).SetLink(this);
}

void GeyserTrap::Erupt() {
    if (engine::ParticleSystem* effect = streamEffect.get()) effect->Play();
    magneticsMight = targetMagneticMight;
    const float sway = horizontalAxesOffset;
    const float x = engine::Random::Range(-sway, sway);
    const float z = engine::Random::Range(-sway, sway);
    axes = {x, 1.0f, z};
    // Runs once per eruption, over the fighters listed at that moment.
    for (const auto& ref : characters)
        if (Characters::CharacterControl* character = ref.get())
            if (auto* conscious = character->CharacterConsciousEffectComponent())
                conscious->SetUnconscious();
}

void GeyserTrap::CalmDown() {
    if (engine::ParticleSystem* effect = streamEffect.get()) effect->Stop();
    if (engine::ParticleSystem* effect = prepareEffect.get()) effect->Stop();
    magneticsMight = 0.0f;
}

void GeyserTrap::OnDestroy() {
    MagneticsTrap::OnDestroy();
    sequence.Kill();
}

}  // namespace Brawnex::Traps
