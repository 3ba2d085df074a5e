#pragma once
// CharacterEffectsComponent: the fighter's particle effects (slot 9), taken
// from the effect pools of the visual-effects service: punch sparks at the
// struck point, knock-out stars over the head, the regeneration glow on the
// body, the revive burst, death effects and smoke, and the skin's own effect.
// It holds at most one set of stars and one glow at a time.
//
// Visibility: effects play while the battle HUD shows and stop while the
// victory or defeat window shows; the component follows those windows'
// show-begin events from the moment the canvas service has built them (a
// window that is not there is logged and not followed). Effects started while
// hidden are placed and activated but stay stopped.
//
// Registered for the frame tick between Initialize and DeInitialize. Main
// thread only.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/TickableManager.h"
#include "engine/fx/ParticleSystem.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/components/ICharacterEffectsComponent.h"
#include "fighters/feedback/FighterCharacterEffectType.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "ui/framework/contracts/ICanvasWindowEvents.h"
#include "world/contracts/effects/IVisualEffectService.h"

namespace Brawnex::Characters {

class CharacterEffectsComponent : public ICharacterEffectsComponent<FighterCharacterEffectType>,
                                  public engine::ITickable {
public:
    /// Height of the stars above the head's centre, metres.
    static constexpr float OFFSET_HEAD = 0.5f;
    /// Forward offset of the regeneration glow from the body's centre, metres.
    static constexpr float OFFSET_BODY = 0.25f;

    using Inject = engine::InjectCtor<UI::ICanvasService&, IVisualEffectService&,
                                      engine::TickableManager&, IDataHoldable<CharacterPhysicalData>&>;

    /// Follows the windows at once when the canvas service has built them.
    CharacterEffectsComponent(UI::ICanvasService& canvasService,
                              IVisualEffectService& visualEffectsService,
                              engine::TickableManager& tickableManager,
                              IDataHoldable<CharacterPhysicalData>& physicalDataHoldable);
    ~CharacterEffectsComponent() override;
    CharacterEffectsComponent(const CharacterEffectsComponent&) = delete;
    CharacterEffectsComponent& operator=(const CharacterEffectsComponent&) = delete;

    /// `parentTransform` places the punch effects; the others use the body's parts.
    void SetEffectStatus(FighterCharacterEffectType effectType, engine::Transform* parentTransform,
                         bool isActive) override;
    /// Releases the stars and the glow, then plays the type's death effect
    /// (nothing more for None).
    void ActivateDeathEffect(DeathType::Type type) override;
    /// Keeps the skin's effect on the body until DeInitialize; one per type.
    void ActivateCharacterSkinEffect(VisualEffectType visualEffectType) override;

    /// Joins the frame tick.
    void Initialize() override;
    /// Hands every effect back, stops following the windows, leaves the tick.
    void DeInitialize() override;
    /// Keeps the regeneration glow upright on the body; follows the windows
    /// once the canvas service has built them.
    void Tick() override;

    bool IsEffectsVisible() const { return isEffectsVisible; }
    /// The stars shown now; null when none.
    engine::ParticleSystem* ConclusionEffect() const { return conclusionEffect.get(); }
    /// The regeneration glow shown now; null when none.
    engine::ParticleSystem* HealthGenerationEffect() const { return healthGenerationEffect.get(); }

protected:
    void OnShowEffects();
    void OnHideEffects();

private:
    struct WindowListener {
        std::string_view windowName;
        void (CharacterEffectsComponent::*handler)() = nullptr;
        engine::Ref<UI::ICanvasWindowEvents> window;
        engine::EventHandle handle;
    };

    /// Activates the effect and plays it when effects are visible, else stops it.
    void StartEffect(engine::ParticleSystem* effect) const;
    /// Starts a pooled one-shot effect at `position`; nothing when the pool had none free.
    void StartAt(engine::ParticleSystem* effect, const engine::Vector3& position) const;
    void ShowConclusionEffect();
    void ReleaseConclusionEffect();
    void ShowHealthGenerationEffect();
    void ReleaseHealthGenerationEffect();

    void FollowWindows();
    void Listen(WindowListener& listener);
    void StopFollowingWindows();

    UI::ICanvasService& canvasService;
    IVisualEffectService& visualEffectsService;
    engine::Ref<engine::ParticleSystem> conclusionEffect;
    engine::Ref<engine::ParticleSystem> healthGenerationEffect;
    /// The skin effects taken, by type, in the order taken.
    std::vector<std::pair<VisualEffectType, engine::Ref<engine::ParticleSystem>>>
        characterVisualEffects;
    engine::Ref<engine::Transform> startPoint;
    engine::Ref<engine::Transform> characterTransform;
    engine::Ref<engine::Transform> characterHeadTransform;
    engine::TickableManager& tickableManager;
    bool isEffectsVisible = true;

    std::array<WindowListener, 3> windowListeners;
    bool isFollowingWindows = false;
};

}  // namespace Brawnex::Characters
