/*
 * Shows a fighter's visual effects, all borrowed from the visual effect service. Short effects are
 * placed and started without being remembered, while the knock-out, health and skin effects are
 * kept and handed back later. Every start goes through StartEffect, which plays or stops according
 * to one visibility flag. That flag follows the canvas windows: the game window turns it on, the
 * victory and defeat windows turn it off. Initialize adds the object to the ticks and DeInitialize
 * returns the kept effects and removes it.
 */
#include "fighters/feedback/CharacterEffectsComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "library/extensions/Extensions.h"
#include "ui/framework/contracts/FrameworkWindowNames.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Characters {

using Module::General::SafeStringFormat;

namespace {

// Passes null through, so a fighter lacking a body part simply leaves the matching transform
// empty.
engine::Transform* TransformOf(engine::Rigidbody* body) {
    return body ? body->transform() : nullptr;
}

}  // namespace

CharacterEffectsComponent::CharacterEffectsComponent(
    UI::ICanvasService& canvasService, IVisualEffectService& visualEffectsService,
    engine::TickableManager& tickableManager,
    IDataHoldable<CharacterPhysicalData>& physicalDataHoldable)
    : canvasService(canvasService),
      visualEffectsService(visualEffectsService),
      tickableManager(tickableManager) {
    const CharacterPhysicalData& physicalData = physicalDataHoldable.Data();
    if (engine::GameObject* model = physicalData.PhysicsModel()) startPoint = model->transform();
    characterTransform = TransformOf(physicalData.CharacterRigidbody());
    characterHeadTransform = TransformOf(physicalData.CharacterHead());
    // Each entry pairs a window name with the handler run when that window begins to show. The
    // names are only resolved in FollowWindows.
    windowListeners[0].windowName = UI::FrameworkWindowNames::GameCanvasWindow;
    windowListeners[0].handler = &CharacterEffectsComponent::OnShowEffects;
    windowListeners[1].windowName = UI::ScreenWindowNames::VictoryCanvasWindow;
    windowListeners[1].handler = &CharacterEffectsComponent::OnHideEffects;
    windowListeners[2].windowName = UI::ScreenWindowNames::DefeatCanvasWindow;
    windowListeners[2].handler = &CharacterEffectsComponent::OnHideEffects;
    // When the canvas is not ready yet, Tick tries again until it is.
    if (canvasService.IsCanvasInitialized()) FollowWindows();
}

CharacterEffectsComponent::~CharacterEffectsComponent() {
    // The window callbacks capture this object, so none may remain once it is gone. After
    // DeInitialize the listeners hold no window and this call finds nothing to unsubscribe.
    StopFollowingWindows();
}

// ---- effects ----------------------------------------------------------------------

void CharacterEffectsComponent::StartEffect(engine::ParticleSystem* effect) const {
    // Accepting null lets callers pass a kept effect without checking whether there is one.
    if (!effect) return;
    if (engine::GameObject* go = effect->gameObject()) go->SetActive(true);
    // While hidden, an effect is still taken and placed but stopped, so a kept one can be played
    // again by OnShowEffects.
    if (isEffectsVisible)
        effect->Play();
    else
        effect->Stop();
}

void CharacterEffectsComponent::StartAt(engine::ParticleSystem* effect,
                                        const engine::Vector3& position) const {
    if (!effect) return;
    // Moved before it starts, so that no particles are emitted at the place of its previous use.
    effect->transform()->SetPosition(position);
    StartEffect(effect);
}

// Punches and the revive effect ignore isActive and start on every call. For the knock-out and
// health effects it chooses between showing and releasing, and for death smoke false means do
// nothing.
void CharacterEffectsComponent::SetEffectStatus(FighterCharacterEffectType effectType,
                                                engine::Transform* parentTransform,
                                                bool isActive) {
    using Type = FighterCharacterEffectType;
    // The given transform wins, then the fighter's own, then the world origin. With a null parent
    // and a fighter at (2, 0, 5), the effect appears at (2, 0, 5).
    const engine::Vector3 point = parentTransform ? parentTransform->position()
                                  : characterTransform ? characterTransform->position()
                                                       : engine::Vector3{};
    switch (effectType) {
        case Type::Punch:
            StartAt(visualEffectsService.GetPunchEffect(), point);
            return;
        case Type::LastPunch:
            StartAt(visualEffectsService.GetLastPunchEffect(), point);
            return;
        case Type::WeaponPunch:
            // A one-shot: taken with its lifetime, so its pool gets it back.
            StartAt(visualEffectsService.GetVisualEffect(VisualEffectType::WeaponPunch, true),
                    point);
            return;
        case Type::Revive:
            // Revival plays at the physics model's transform, not at the parent passed in; that
            // point is only the fallback when there is no model.
            if (engine::ParticleSystem* effect = visualEffectsService.GetReviveEffect()) {
                effect->transform()->SetPositionAndRotation(
                    startPoint ? startPoint->position() : point, engine::Quaternion::identity());
                StartEffect(effect);
            }
            return;
        case Type::Conscious:
            if (isActive)
                ShowConclusionEffect();
            else
                ReleaseConclusionEffect();
            return;
        case Type::HealthGeneration:
            if (isActive)
                ShowHealthGenerationEffect();
            else
                ReleaseHealthGenerationEffect();
            return;
        case Type::DeathSmoke:
            if (!isActive) return;
            // The kept effects go back first, so knock-out and healing visuals do not linger on a
            // dead fighter. This happens even when there is no transform to place the smoke at.
            ReleaseConclusionEffect();
            ReleaseHealthGenerationEffect();
            if (characterTransform)
                StartAt(visualEffectsService.GetDeathSmokeEffect(), characterTransform->position());
            return;
        default:
            engine::Debug::LogError(
                SafeStringFormat("{0} not found realization!", engine::EnumName(effectType)));
            return;
    }
}

void CharacterEffectsComponent::ShowConclusionEffect() {
    // One at a time: a repeated call keeps the running effect rather than borrowing a second,
    // which would overwrite the reference needed to return the first.
    if (conclusionEffect) return;
    engine::ParticleSystem* effect = visualEffectsService.GetCharacterConsciousEffect();
    if (!effect) {
        engine::Debug::LogError("Not found free conclusion effect for use. Abort effect call!");
        return;
    }
    conclusionEffect = effect;
    engine::Transform* t = effect->transform();
    // Parented before the local values are set, because those are measured from the parent. The
    // effect then follows the head as it moves.
    t->SetParent(characterHeadTransform.get(), false);
    t->SetLocalPosition({0, OFFSET_HEAD, 0});
    t->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    StartEffect(effect);
}

void CharacterEffectsComponent::ReleaseConclusionEffect() {
    // Makes repeated releases do nothing, which matters because death, death smoke and
    // DeInitialize all call this without checking first.
    if (!conclusionEffect) return;
    visualEffectsService.UnattachConclusionActiveEffect(conclusionEffect.get());
    conclusionEffect = nullptr;
}

void CharacterEffectsComponent::ShowHealthGenerationEffect() {
    // Same rule as for the knock-out effect: what is already borrowed stays until it is released.
    if (healthGenerationEffect) return;
    engine::ParticleSystem* effect = visualEffectsService.GetCharacterHealthGenerationEffect();
    if (!effect) {
        engine::Debug::LogError(
            "Not found free healthGeneration effect for use. Abort effect call!");
        return;
    }
    healthGenerationEffect = effect;
    engine::Transform* t = effect->transform();
    // Attached to the fighter's body rather than the head, so it travels with the whole character.
    t->SetParent(characterTransform.get(), false);
    t->SetLocalPosition({0, 0, OFFSET_BODY});
    StartEffect(effect);
}

void CharacterEffectsComponent::ReleaseHealthGenerationEffect() {
    if (!healthGenerationEffect) return;
    visualEffectsService.UnattachHealthGenerationActiveEffect(healthGenerationEffect.get());
    healthGenerationEffect = nullptr;
}

void CharacterEffectsComponent::ActivateDeathEffect(DeathType::Type type) {
    // Both releases come before the check for None, so a death without an effect of its own still
    // clears the kept ones.
    ReleaseConclusionEffect();
    ReleaseHealthGenerationEffect();
    if (type == DeathType::Type::None) return;
    engine::ParticleSystem* effect = visualEffectsService.GetCharacterDeathEffect(type);
    if (!effect) {
        engine::Debug::LogError(
            SafeStringFormat("Not found death effect type: {0}!", engine::EnumName(type)));
        return;
    }
    // Placed in the world and not parented, so the effect stays where the fighter died even if the
    // body moves on.
    StartAt(effect, characterTransform ? characterTransform->position() : engine::Vector3{});
}

void CharacterEffectsComponent::ActivateCharacterSkinEffect(VisualEffectType visualEffectType) {
    if (visualEffectType == VisualEffectType::None) return;
    // Each effect type is held at most once, so asking twice for the same skin effect leaves the
    // first one running.
    const bool taken =
        std::any_of(characterVisualEffects.begin(), characterVisualEffects.end(),
                    [&](const auto& entry) { return entry.first == visualEffectType; });
    if (taken) return;
    engine::ParticleSystem* effect = visualEffectsService.GetVisualEffect(visualEffectType, false);
    // Nothing is recorded on failure, so a later call for this type asks the service again.
    if (!effect) return;
    engine::Transform* t = effect->transform();
    t->SetParent(characterTransform.get(), false);
    // A world position set after parenting puts the effect exactly on the fighter, whatever local
    // offset it brought along.
    if (characterTransform) t->SetPosition(characterTransform->position());
    t->SetLocalRotation(engine::Quaternion::identity());
    StartEffect(effect);
    // The type is stored with the effect because DeInitialize needs it to hand the effect back.
    characterVisualEffects.emplace_back(visualEffectType, effect);
}

// ---- life cycle -----------------------------------------------------------------------

void CharacterEffectsComponent::Initialize() {
    tickableManager.Add(static_cast<engine::ITickable&>(*this));
}

void CharacterEffectsComponent::DeInitialize() {
    ReleaseHealthGenerationEffect();
    ReleaseConclusionEffect();
    for (auto& [type, effect] : characterVisualEffects)
        visualEffectsService.ReturnVisualEffect(type, effect.get());
    characterVisualEffects.clear();
    StopFollowingWindows();
    // Needed as well as the unsubscribing above: that cleared isFollowingWindows, so a further
    // Tick would subscribe to the windows again.
    tickableManager.Remove(static_cast<const engine::ITickable&>(*this));
}

void CharacterEffectsComponent::Tick() {
    if (!isFollowingWindows && canvasService.IsCanvasInitialized()) FollowWindows();
    if (engine::ParticleSystem* effect = healthGenerationEffect.get()) {
        engine::Transform* t = effect->transform();
        // Set in world space on every tick, which keeps the effect pointing up while the body it
        // hangs on tumbles.
        t->SetRotation(engine::Quaternion::LookRotation(engine::Vector3::up()));
        t->SetLocalPosition(engine::Vector3::zero());
    }
}

// ---- visibility -------------------------------------------------------------------------

void CharacterEffectsComponent::OnShowEffects() {
    // The flag must change before the calls below, since StartEffect reads it to choose between
    // playing and stopping.
    isEffectsVisible = true;
    StartEffect(conclusionEffect.get());
    StartEffect(healthGenerationEffect.get());
}

void CharacterEffectsComponent::OnHideEffects() {
    isEffectsVisible = false;
    // With the flag now false, StartEffect stops the effect. It remains borrowed and attached,
    // ready for the next show.
    StartEffect(conclusionEffect.get());
    StartEffect(healthGenerationEffect.get());
}

void CharacterEffectsComponent::FollowWindows() {
    // Set before the lookups and kept even if they fail, so a missing window is logged once and
    // not on every tick.
    isFollowingWindows = true;
    for (WindowListener& listener : windowListeners) {
        // A window is found in two steps, from its name to a registered type and from that type to
        // the canvas's window. Failing at either gives null, and the other windows are still
        // followed.
        const engine::TypeInfo* type =
            engine::TypeRegistry::Instance().FindByName(listener.windowName);
        UI::ICanvasWindowEvents* window =
            type ? canvasService.FindWindowEvents(type->cppType) : nullptr;
        if (!window) {
            engine::Debug::LogError(SafeStringFormat(
                "Not found window {0}; the fighter's effects do not follow it.",
                listener.windowName));
            continue;
        }
        listener.window = window;
        Listen(listener);
    }
}

// Subscribes one listener and calls itself again from the callback, so the handler runs on every
// show. The callback holds the listener by reference, so the entry must stay in place while
// subscribed.
void CharacterEffectsComponent::Listen(WindowListener& listener) {
    UI::ICanvasWindowEvents* window = listener.window.get();
    if (!window) return;
    // A window's show-begin forgets its listeners when raised: listen again
    // for the next show first.
    listener.handle = window->OnShowBegin().Subscribe([this, &listener] {
        // Renewing also replaces the stored handle, so StopFollowingWindows cancels the current
        // subscription and not a spent one.
        Listen(listener);
        (this->*listener.handler)();
    });
}

void CharacterEffectsComponent::StopFollowingWindows() {
    for (WindowListener& listener : windowListeners) {
        // Listeners whose window was never found are passed over here.
        if (UI::ICanvasWindowEvents* window = listener.window.get())
            window->OnShowBegin().Unsubscribe(listener.handle);
        listener.window = nullptr;
        listener.handle = {};
    }
    // Allows FollowWindows to be run again from a later Tick.
    isFollowingWindows = false;
}

}  // namespace Brawnex::Characters
