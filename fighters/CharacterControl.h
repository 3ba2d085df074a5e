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
// action; the slot table (CharacterComponentSlots.h) is the one list of them,
// and generates the members below. `Components()` keeps the components of injection time; a swap
// changes the property (what every reader sees) and the component that the
// slot's de-initialisation reaches, so each component is de-initialised once
// for each time it was initialised.
//
// Threads: injection, the frame callback, swaps and destruction run on the
// main thread. Other threads (the AI worker tasks) may read Position,
// Rotation, RightDirection and ForwardDirection, which copy a per-frame
// tear-free snapshot (engine/sync/Snapshot.h), and the component getters,
// which are atomic pointer reads. A component read just before a swap stays alive until the
// fighter is destroyed (the sub-container or this entity owns it).

#include <array>
#include <atomic>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/sync/Snapshot.h"
#include "fighters/CharacterComponentSlots.h"
#include "fighters/ComponentModelHost.h"
#include "fighters/ICameraTarget.h"
#include "fighters/IDataHoldable.h"
#include "fighters/animation/CharacterAnimationData.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/CharacterComponents.h"
#include "fighters/contracts/CharacterVisualData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/feedback/CharacterSoundData.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/parameters/ColliderParameters.h"
#include "fighters/pickup/CharacterPickupData.h"
#include "fighters/visuals/ArrowGrabEffectController.h"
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

    /// Inject method, called once by the fighter's sub-container: the twenty
    /// components in the slot table's parameter order, then the tuning.
    // clang-format off
#define BRAWNEX_SLOT_PARAMETER(slot, I, property, member, parameter, swappable) \
    std::shared_ptr<I> parameter,
    void Construct(IBattleService& battleService,
                   BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_SLOT_PARAMETER)
                   const Characters::CharacterBaseParameters& characterBaseParameters,
                   const ColliderParameters& colliderParameters,
                   Characters::CharacterType characterType);
#undef BRAWNEX_SLOT_PARAMETER
    // clang-format on

    static constexpr auto InjectMethods = std::tuple{
        &ComponentModelHost<ICharacterComponent>::Construct, &CharacterControl::Construct};

    // ---- component model -------------------------------------------------------
    const std::vector<ICharacterComponent*>& Components() const override {
        return characterComponents;
    }

    // ---- ICharacterEntity --------------------------------------------------------
    engine::GameObject* RootObject() const override {
        return gameObject();
    }
    engine::Rigidbody* CharacterRigidbody() const override {
        return physicalData.CharacterRigidbody();
    }
    engine::Vector3 Position() const override;
    engine::Vector3 Rotation() const override;
    engine::Vector3 RightDirection() const override;
    engine::Vector3 ForwardDirection() const override;

    // The component getters (atomic reads), one per slot.
#define BRAWNEX_SLOT_GETTER(slot, I, property, member, parameter, swappable) \
    I* property() const override {                                           \
        return member.load();                                                \
    }
    BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_SLOT_GETTER)
#undef BRAWNEX_SLOT_GETTER
    Characters::CharacterType CharacterType() const override {
        return characterType;
    }

    void Initialize() override;
    void DeInitialize() override;

    // ---- ICameraTarget -------------------------------------------------------------
    /// The carrier's main rigid body while carried, else the own one; zero
    /// without an own main rigid body.
    engine::Vector3 CameraTargetPosition() const override;

    // ---- setters of the component properties (main thread) --------------------------
#define BRAWNEX_SLOT_SETTER(slot, I, property, member, parameter, swappable) \
    void Set##property(I* value) {                                           \
        member = value;                                                      \
    }
    BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_SLOT_SETTER)
#undef BRAWNEX_SLOT_SETTER

    // ---- own members ---------------------------------------------------------------------
    engine::Rigidbody* CharacterHead() const {
        return physicalData.CharacterHead();
    }
    const Characters::CharacterBaseParameters& CharacterBaseParameters() const {
        return characterBaseParameters;
    }
    void SetCharacterBaseParameters(const Characters::CharacterBaseParameters& value) {
        characterBaseParameters = value;
    }
    /// The fighter's own sub-container, kept as long as the fighter and
    /// disposed when it is destroyed (after its components' DeInitialize), so
    /// its components leave the scene's ticks with it.
    void KeepSubContainer(std::shared_ptr<engine::DiContainer> container) {
        subContainer = std::move(container);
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
    /// Declared before the components, so that they go first: none (an AI
    /// brain's running task) outlives the container that holds what it uses.
    std::shared_ptr<engine::DiContainer> subContainer;
    /// Keeps the injected components alive as long as the entity.
    std::vector<std::shared_ptr<ICharacterComponent>> injectedComponents;
    Characters::CharacterType characterType = Characters::CharacterType::Player;

    /// Written once per frame here, read whole from any thread.
    engine::Snapshot<PoseSnapshot> pose;

    Characters::CharacterBaseParameters characterBaseParameters;

    // What each getter reads: one atomic pointer per slot.
#define BRAWNEX_SLOT_MEMBER(slot, I, property, member, parameter, swappable) \
    std::atomic<I*> member{nullptr};
    BRAWNEX_CHARACTER_COMPONENT_SLOTS(BRAWNEX_SLOT_MEMBER)
#undef BRAWNEX_SLOT_MEMBER

    bool isInitialized = false;
};

}  // namespace Brawnex::Characters
