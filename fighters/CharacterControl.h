#pragma once
// CharacterControl: the fighter entity on the root of every fighter made from
// the fighter template. It holds the template's six data records and the
// fighter's twenty components (made by the fighter's sub-container and handed
// to Construct), initialises them in slot order, caches its pose once per
// frame, is the camera's target and exchanges its four marked components
// (animation, conscious effect, attack, pick-up) through SwapComponent.
//
// Slots (the order of Initialize and DeInitialize): 0 base logic, 1 animation,
// 2 conscious effect, 3 pick-up, 4 sound, 5 motion, 6 attack, 7 nickname,
// 8 skin, 9 effects, 10 weapon, 11 statistic, 12 pickable, 13 live, 14 spawn,
// 15 toss, 16 vibration, 17 raycast, 18 special abilities, 19 complete-battle
// action. `Components()` keeps the components of injection time; a swap
// changes the property (what every reader sees) and the component that the
// slot's de-initialisation reaches, so each component is de-initialised once
// for each time it was initialised.
//
// Threads: injection, the frame callback, swaps and destruction run on the
// main thread. Other threads (the AI worker tasks) may read Position,
// Rotation, RightDirection and ForwardDirection, which copy a per-frame
// snapshot under a small lock, and the component getters, which are atomic
// pointer reads. A component read just before a swap stays alive until the
// fighter is destroyed (the sub-container or this entity owns it).

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "fighters/CharacterAnimationData.h"
#include "fighters/CharacterBaseParameters.h"
#include "fighters/CharacterBodyData.h"
#include "fighters/CharacterPhysicalData.h"
#include "fighters/CharacterPickupData.h"
#include "fighters/CharacterSoundData.h"
#include "fighters/ColliderParameters.h"
#include "fighters/ComponentModelHost.h"
#include "fighters/ICameraTarget.h"
#include "fighters/IDataHoldable.h"
#include "fighters/contracts/CharacterVisualData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

namespace detail {
/// Lets one class answer IDataHoldable<T>::Data for several T: each record
/// type gets its own overload of HeldData.
template <class TData>
class DataHolder : public IDataHoldable<TData> {
public:
    const TData& Data() const final { return HeldData(std::type_identity<TData>{}); }

protected:
    virtual const TData& HeldData(std::type_identity<TData>) const = 0;
};
}  // namespace detail

class CharacterControl final : public Core::ComponentModelHost<ICharacterComponent>,
                               public ICharacterEntity,
                               public detail::DataHolder<CharacterPhysicalData>,
                               public detail::DataHolder<CharacterPickupData>,
                               public detail::DataHolder<CharacterAnimationData>,
                               public detail::DataHolder<CharacterVisualData>,
                               public detail::DataHolder<CharacterBodyData>,
                               public detail::DataHolder<CharacterSoundData>,
                               public ICameraTarget {
public:
    static constexpr int COMPONENTS_COUNT = 20;
    /// The physics layer of the ragdoll.
    static constexpr const char* ACTOR_LAYER = "Actor";

    /// Inject method, called once by the fighter's sub-container.
    void Construct(
        IBattleService& battleService,
        std::shared_ptr<ICharacterBaseLogicComponent> characterBaseLogicComponent,
        std::shared_ptr<ICharacterMotionComponent> motionComponentControl,
        std::shared_ptr<ICharacterAttackComponent> attackComponentControl,
        std::shared_ptr<ICharacterSkinComponent> characterSkinComponent,
        std::shared_ptr<ICharacterNicknameComponent> characterNicknameComponent,
        std::shared_ptr<ICharacterEffectsComponent<>> characterEffectsComponent,
        std::shared_ptr<ICharacterSoundComponent<>> characterSoundComponent,
        std::shared_ptr<ICharacterWeaponComponent> characterWeaponComponent,
        std::shared_ptr<ICharacterAnimationComponent<>> characterAnimationComponent,
        std::shared_ptr<ICharacterConsciousEffectComponent> characterConsciousEffectComponent,
        std::shared_ptr<ICharacterPickUpComponent> characterPickUpComponent,
        std::shared_ptr<ICharacterStatisticComponent> characterStatisticComponent,
        std::shared_ptr<ICharacterPickableComponent> characterPickableComponent,
        std::shared_ptr<ICharacterLiveComponent> characterLiveComponent,
        std::shared_ptr<ICharacterSpawnComponent> characterSpawnComponent,
        std::shared_ptr<ICharacterTossComponent> characterTossComponent,
        std::shared_ptr<ICharacterVibrationComponent> characterVibrationComponent,
        std::shared_ptr<ICharacterRaycastComponent> characterRaycastComponent,
        std::shared_ptr<ICharacterSpecialAbilitiesComponent> characterSpecialAbilitiesComponent,
        std::shared_ptr<ICharacterCompleteBattleActionComponent>
            characterCompleteBattleActionComponent,
        const Characters::CharacterBaseParameters& characterBaseParameters,
        const ColliderParameters& colliderParameters, Characters::CharacterType characterType);

    static constexpr auto InjectMethods = std::tuple{
        &ComponentModelHost<ICharacterComponent>::Construct, &CharacterControl::Construct};

    // ---- component model -------------------------------------------------------
    const std::vector<ICharacterComponent*>& Components() const override {
        return characterComponents;
    }

    // ---- ICharacterEntity --------------------------------------------------------
    engine::GameObject* RootObject() const override { return gameObject(); }
    engine::Rigidbody* CharacterRigidbody() const override {
        return physicalData.CharacterRigidbody();
    }
    engine::Vector3 Position() const override;
    engine::Vector3 Rotation() const override;
    engine::Vector3 RightDirection() const override;
    engine::Vector3 ForwardDirection() const override;

    ICharacterBaseLogicComponent* CharacterBaseLogicComponent() const override {
        return baseLogic.load();
    }
    ICharacterNicknameComponent* CharacterNicknameComponent() const override {
        return nickname.load();
    }
    ICharacterSkinComponent* CharacterSkinComponent() const override { return skin.load(); }
    ICharacterStatisticComponent* CharacterStatisticComponent() const override {
        return statistic.load();
    }
    ICharacterConsciousEffectComponent* CharacterConsciousEffectComponent() const override {
        return consciousEffect.load();
    }
    ICharacterPickUpComponent* CharacterPickUpComponent() const override { return pickUp.load(); }
    ICharacterMotionComponent* CharacterMotionComponent() const override { return motion.load(); }
    ICharacterAttackComponent* CharacterAttackComponent() const override { return attack.load(); }
    ICharacterEffectsComponent<>* CharacterEffectsComponent() const override {
        return effects.load();
    }
    ICharacterSoundComponent<>* CharacterSoundComponent() const override { return sound.load(); }
    ICharacterSpawnComponent* CharacterSpawnComponent() const override { return spawn.load(); }
    ICharacterLiveComponent* CharacterLiveComponent() const override { return live.load(); }
    ICharacterPickableComponent* CharacterPickableComponent() const override {
        return pickable.load();
    }
    ICharacterTossComponent* CharacterTossComponent() const override { return toss.load(); }
    ICharacterVibrationComponent* CharacterVibrationComponent() const override {
        return vibration.load();
    }
    ICharacterRaycastComponent* CharacterRaycastComponent() const override {
        return raycast.load();
    }
    ICharacterWeaponComponent* CharacterWeaponComponent() const override { return weapon.load(); }
    ICharacterAnimationComponent<>* CharacterAnimationComponent() const override {
        return animation.load();
    }
    ICharacterSpecialAbilitiesComponent* CharacterSpecialAbilitiesComponent() const override {
        return specialAbilities.load();
    }
    ICharacterCompleteBattleActionComponent* CharacterCompleteBattleActionComponent()
        const override {
        return completeBattleAction.load();
    }
    Characters::CharacterType CharacterType() const override { return characterType; }

    void Initialize() override;
    void DeInitialize() override;

    // ---- ICameraTarget -------------------------------------------------------------
    /// The carrier's main rigid body while carried, else the own one; zero
    /// without an own main rigid body.
    engine::Vector3 CameraTargetPosition() const override;

    // ---- setters of the component properties (main thread) --------------------------
    void SetCharacterBaseLogicComponent(ICharacterBaseLogicComponent* value) { baseLogic = value; }
    void SetCharacterNicknameComponent(ICharacterNicknameComponent* value) { nickname = value; }
    void SetCharacterSkinComponent(ICharacterSkinComponent* value) { skin = value; }
    void SetCharacterWeaponComponent(ICharacterWeaponComponent* value) { weapon = value; }
    void SetCharacterAnimationComponent(ICharacterAnimationComponent<>* value) {
        animation = value;
    }
    void SetCharacterConsciousEffectComponent(ICharacterConsciousEffectComponent* value) {
        consciousEffect = value;
    }
    void SetCharacterMotionComponent(ICharacterMotionComponent* value) { motion = value; }
    void SetCharacterAttackComponent(ICharacterAttackComponent* value) { attack = value; }
    void SetCharacterEffectsComponent(ICharacterEffectsComponent<>* value) { effects = value; }
    void SetCharacterPickUpComponent(ICharacterPickUpComponent* value) { pickUp = value; }
    void SetCharacterPickableComponent(ICharacterPickableComponent* value) { pickable = value; }
    void SetCharacterSpawnComponent(ICharacterSpawnComponent* value) { spawn = value; }
    void SetCharacterLiveComponent(ICharacterLiveComponent* value) { live = value; }
    void SetCharacterSoundComponent(ICharacterSoundComponent<>* value) { sound = value; }
    void SetCharacterStatisticComponent(ICharacterStatisticComponent* value) { statistic = value; }
    void SetCharacterRaycastComponent(ICharacterRaycastComponent* value) { raycast = value; }
    void SetCharacterTossComponent(ICharacterTossComponent* value) { toss = value; }
    void SetCharacterVibrationComponent(ICharacterVibrationComponent* value) { vibration = value; }
    void SetCharacterSpecialAbilitiesComponent(ICharacterSpecialAbilitiesComponent* value) {
        specialAbilities = value;
    }
    void SetCharacterCompleteBattleActionComponent(ICharacterCompleteBattleActionComponent* value) {
        completeBattleAction = value;
    }

    // ---- own members ---------------------------------------------------------------------
    engine::Rigidbody* CharacterHead() const { return physicalData.CharacterHead(); }
    const Characters::CharacterBaseParameters& CharacterBaseParameters() const {
        return characterBaseParameters;
    }
    void SetCharacterBaseParameters(const Characters::CharacterBaseParameters& value) {
        characterBaseParameters = value;
    }

    // The template's records (also reached through IDataHoldable<T>).
    CharacterPhysicalData physicalData;
    CharacterPickupData pickupData;
    CharacterAnimationData animationData;
    CharacterVisualData visualData;
    CharacterBodyData bodyData;
    CharacterSoundData soundData;

    template <class V>
    void Fields(V& v) {
        ComponentModelHost::Fields(v);
        v("physicalData", physicalData);
        v("pickupData", pickupData);
        v("animationData", animationData);
        v("visualData", visualData);
        v("bodyData", bodyData);
        v("soundData", soundData);
    }

    void Update() override;
    void OnDestroy() override;

protected:
    std::vector<Core::ModelComponentProperty> ModelComponentProperties() override;
    void OnModelComponentSwapped(const Core::ModelComponentProperty& property,
                                 ICharacterComponent* source, ICharacterComponent* target) override;

    const CharacterPhysicalData& HeldData(
        std::type_identity<CharacterPhysicalData>) const override {
        return physicalData;
    }
    const CharacterPickupData& HeldData(std::type_identity<CharacterPickupData>) const override {
        return pickupData;
    }
    const CharacterAnimationData& HeldData(
        std::type_identity<CharacterAnimationData>) const override {
        return animationData;
    }
    const CharacterVisualData& HeldData(std::type_identity<CharacterVisualData>) const override {
        return visualData;
    }
    const CharacterBodyData& HeldData(std::type_identity<CharacterBodyData>) const override {
        return bodyData;
    }
    const CharacterSoundData& HeldData(std::type_identity<CharacterSoundData>) const override {
        return soundData;
    }

private:
    struct PoseSnapshot {
        engine::Vector3 position;
        engine::Vector3 rotation;
        engine::Vector3 rightDirection;
        engine::Vector3 forwardDirection;
    };

    void CachePose();

    /// The components of injection time, by slot.
    std::vector<ICharacterComponent*> characterComponents;
    /// What each slot's initialisation reaches now: the injection-time
    /// component, or what a swap put in its place.
    std::array<ICharacterComponent*, COMPONENTS_COUNT> activeComponents{};
    /// Keeps the injected components alive as long as the entity.
    std::vector<std::shared_ptr<ICharacterComponent>> injectedComponents;
    Characters::CharacterType characterType = Characters::CharacterType::Player;

    mutable std::mutex poseMutex;
    PoseSnapshot pose;

    std::atomic<ICharacterBaseLogicComponent*> baseLogic{nullptr};
    std::atomic<ICharacterNicknameComponent*> nickname{nullptr};
    std::atomic<ICharacterSkinComponent*> skin{nullptr};
    std::atomic<ICharacterWeaponComponent*> weapon{nullptr};
    std::atomic<ICharacterAnimationComponent<>*> animation{nullptr};
    std::atomic<ICharacterConsciousEffectComponent*> consciousEffect{nullptr};
    std::atomic<ICharacterMotionComponent*> motion{nullptr};
    std::atomic<ICharacterAttackComponent*> attack{nullptr};
    std::atomic<ICharacterEffectsComponent<>*> effects{nullptr};
    std::atomic<ICharacterPickUpComponent*> pickUp{nullptr};
    std::atomic<ICharacterPickableComponent*> pickable{nullptr};
    std::atomic<ICharacterSpawnComponent*> spawn{nullptr};
    std::atomic<ICharacterLiveComponent*> live{nullptr};
    std::atomic<ICharacterSoundComponent<>*> sound{nullptr};
    std::atomic<ICharacterStatisticComponent*> statistic{nullptr};
    std::atomic<ICharacterRaycastComponent*> raycast{nullptr};
    std::atomic<ICharacterTossComponent*> toss{nullptr};
    std::atomic<ICharacterVibrationComponent*> vibration{nullptr};
    std::atomic<ICharacterSpecialAbilitiesComponent*> specialAbilities{nullptr};
    Characters::CharacterBaseParameters characterBaseParameters;
    std::atomic<ICharacterCompleteBattleActionComponent*> completeBattleAction{nullptr};

    bool isInitialized = false;
};

}  // namespace Brawnex::Characters
