/*
 * Turns raw trigger events into one entry and one exit per fighter, item or prop, and publishes
 * aiming positions for other threads. Enter and exit both go through Dispatch, which finds the
 * owner of the collider and uses CountPart to merge the parts of one body. Update prunes owners
 * that vanished inside and stores the position snapshot.
 */
#include "world/traps/Trap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/EnumNames.h"
#include "fighters/CharacterMainBoneElement.h"
#include "library/extensions/Extensions.h"
#include "world/items/FighterPickableItemController.h"
#include "world/items/PickableItemController.h"
#include "world/traps/InteractableObjectElement.h"

namespace Brawnex::Traps {

using Module::General::SafeStringFormat;

namespace {

/// T on the collider's object, else on the object of the body it belongs to
/// (an item's parts are colliders on children of its body).
template <class T>
T* FindOnColliderOwner(const engine::Collider& collider) {
    engine::GameObject* object = collider.gameObject();
    if (T* found = object->GetComponent<T>()) return found;
    engine::Rigidbody* body = collider.attachedRigidbody();
    // The body's object is searched only when it differs, as the collider's own object has already
    // failed.
    if (body && body->gameObject() != object) return body->gameObject()->GetComponent<T>();
    return nullptr;
}

}  // namespace

void Trap::SetTrapEnabled(bool status) {
    // Only the flag changes: Dispatch goes on counting parts and calling hooks while the trap is
    // off, so a hook that cares must test IsEnable itself.
    isEnable = status;
}

void Trap::Awake() {
    for (const auto& entry : initiationPointsTransform) {
        bool missing = false;
        for (const auto& point : entry.Value) missing = missing || !point;
        if (entry.Value.empty() || missing)
            engine::Debug::LogError(SafeStringFormat(
                "Trap \"{0}\": the {1} aiming points {2}; those draws use its initiation point",
                gameObject()->name(), engine::EnumName(entry.Key),
                entry.Value.empty() ? "are empty" : "include a missing point"));
    }
}

void Trap::Start() {
    hasInitiationPointTransform = static_cast<bool>(initiationPointTransform);
}

void Trap::Update() {
    // A part deactivated or destroyed inside leaves without an exit.
    std::erase_if(occupants, [](const Occupant& o) {
        // Without this, a stale count would make the owner's next entry look like a further part
        // and skip its hook.
        return !o.owner || !o.owner->gameObject()->activeInHierarchy();
    });
    // Starts from the last snapshot, so an aiming point destroyed later keeps its last known
    // position.
    CachedPoints cached = points.Load();
    if (engine::Transform* point = initiationPointTransform.get())
        cached.initiationPoint = point->position();
    cached.position = transform()->position();
    cached.hasInitiationPoint = hasInitiationPointTransform;
    points.Store(cached);
}

engine::Transform* Trap::InitiationPointTransform() const {
    if (hasInitiationPointTransform)
        if (engine::Transform* point = initiationPointTransform.get()) return point;
    return transform();
}

engine::Vector3 Trap::InitiationPoint() const {
    // One load supplies both flag and position, so a reader on another thread cannot mix two
    // frames.
    const CachedPoints cached = points.Load();
    return cached.hasInitiationPoint ? cached.initiationPoint : cached.position;
}

void Trap::ConstructAudio(engine::Optional<Audio::AudioLibrary::Library> library) {
    InitializeAudio(library.Get().get());
}

void Trap::InitializeAudio(const Audio::AudioLibrary::Library* library) {
    // A source that is already set is kept, so a repeated call does not add a second sound point.
    if (!audioSource) {
        engine::GameObject* soundPoint = engine::GameObject::Create(SOUND_POINT_NAME);
        if (soundPoint) {
            soundPoint->transform()->SetParent(transform(), false);
            audioSource = soundPoint->AddComponent<engine::AudioSource>();
            audioSourceTransform = soundPoint->transform();
        }
    }
    std::shared_ptr<Audio::EnvironmentsSoundsLibrary> sounds;
    if (library) sounds = library->environmentsSoundsLibrary.shared();
    // Built even when sounds is null, so TrapSoundController() returns a controller from here on.
    trapSoundController.emplace(std::move(sounds), audioSource.get());
}

engine::Transform* Trap::GetInitialPointByTrapPointType(TrapPointType type) const {
    std::vector<engine::Ref<engine::Transform>> candidates;
    if (initiationPointsTransform.TryGetValue(type, candidates) && !candidates.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        // A missing point is not redrawn; the draw falls through to the general aiming point.
        if (engine::Transform* point = candidates[static_cast<size_t>(index)].get()) return point;
    }
    return InitiationPointTransform();
}

void Trap::SetTrapSoundPosition(const engine::Vector3& point) {
    if (engine::Transform* soundPoint = audioSourceTransform.get()) soundPoint->SetPosition(point);
}

void Trap::OnTriggerEnter(engine::Collider& other) {
    Dispatch(other, true);
}

void Trap::OnTriggerExit(engine::Collider& other) {
    Dispatch(other, false);
}

void Trap::Dispatch(engine::Collider& other, bool entered) {
    // There is no return after the hook: the same collider is still tested as an item or prop
    // below.
    if (Characters::CharacterControl* fighter =
            Characters::CharacterMainBoneElement::MainBodyCharacter(other)) {
        if (entered)
            OnCharacterTrapIn(*fighter);
        else
            OnCharacterTrapOut(*fighter);
    }
    // An item's take-up volume is not its body.
    if (other.isTrigger()) return;
    // The item branch does not end the search, so an object that is both item and prop is counted
    // once but can reach only the hook whose CountPart call sees the first or last part.
    if (auto* item = FindOnColliderOwner<Items::PickableItemController>(other)) {
        // A knocked-out fighter's pick-up handle: the fighter came in through its main body.
        if (dynamic_cast<Items::FighterPickableItemController*>(item)) return;
        if (CountPart(*item, entered)) {
            if (entered)
                OnItemTrapIn(*item);
            else
                OnItemTrapOut(*item);
        }
    }
    if (auto* prop = FindOnColliderOwner<InteractableObjectElement>(other)) {
        if (CountPart(*prop, entered)) {
            if (entered)
                OnInteractableObjectTrapIn(*prop);
            else
                OnInteractableObjectTrapOut(*prop);
        }
    }
}

// For a crate with two solid parts, entries take the count to 1 (true) and 2 (false); exits take
// it to 1 (false) and 0 (true, entry erased). Owners are compared by address, so two crates never
// share a count.
bool Trap::CountPart(engine::Component& owner, bool entered) {
    auto it = std::find_if(occupants.begin(), occupants.end(),
                           [&](const Occupant& o) { return o.owner.get() == &owner; });
    if (entered) {
        if (it != occupants.end()) return ++it->parts == 1;
        occupants.push_back({&owner, 1});
        return true;
    }
    if (it == occupants.end()) return false;  // it came in before this trap counted
    if (--it->parts > 0) return false;
    occupants.erase(it);
    return true;
}

}  // namespace Brawnex::Traps
