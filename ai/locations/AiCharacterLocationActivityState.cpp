/*
 * Keeps a computer fighter's target selection told of the fighters and weapons inside the arena's
 * ignore zones. Initialize looks up the selection state and adds four listeners to each zone,
 * storing their handles beside a reference to the zone. Initialize, Deinitialize and the
 * destructor share one removal routine that works from those stored handles.
 */
#include "ai/locations/AiCharacterLocationActivityState.h"

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/states/AiCharacterTargetSelectionState.h"

namespace Brawnex::Characters {

AiCharacterLocationActivityState::~AiCharacterLocationActivityState() {
    RemoveZoneListeners();
}

void AiCharacterLocationActivityState::Initialize() {
    // Initialize may run again: without this, one entry into a zone would reach the selection
    // twice.
    RemoveZoneListeners();
    // Without an arena's settings there is nothing to wire (and the standing
    // tutorial bot, which gets the plain state, has no target selection).
    if (!baseStateSettings) return;
    if (aiStateMachineBehaviour)
        targetSelectionState =
            aiStateMachineBehaviour->GetStateInstance<AiCharacterTargetSelectionState>();
    if (!targetSelectionState) return;
    // The listeners capture this pointer by value rather than the member, so the state found here
    // has to outlive them.
    AiCharacterTargetSelectionState* selection = targetSelectionState;
    for (const auto& entry : baseStateSettings->IgnoreZones) {
        IgnoreZone* zone = entry.get();
        if (!zone) continue;
        ZoneListeners& l = zoneListeners_.emplace_back();
        l.zone = zone;
        l.playerEnter = zone->OnAnyPlayerEnter.AddListener(
            [selection](CharacterControl* fighter) { selection->AddPlayerIntoIgnoreList(fighter); });
        l.playerExit = zone->OnAnyPlayerExit.AddListener([selection](CharacterControl* fighter) {
            selection->RemovePlayerFromIgnoreList(fighter);
        });
        l.weaponEnter = zone->OnAnyWeaponEnter.AddListener(
            [selection](Items::WeaponController* weapon) { selection->AddWeaponIntoIgnoreList(weapon); });
        l.weaponExit = zone->OnAnyWeaponExit.AddListener([selection](Items::WeaponController* weapon) {
            selection->RemoveWeaponFromIgnoreList(weapon);
        });
    }
}

engine::Vector3 AiCharacterLocationActivityState::HorizontalDirection(const engine::Vector3& from,
                                                                     const engine::Vector3& to) {
    const engine::Vector3 flat(to.x - from.x, 0.0f, to.z - from.z);
    const float length = flat.magnitude();
    // Height is dropped: from (1, 0, 1) to (4, 2, 5) the flat offset is (3, 0, 4), its length 5
    // and the result (0.6, 0, 0.8). The threshold avoids dividing by a length near zero.
    return length > 1e-5f ? flat / length : engine::Vector3::zero();
}

void AiCharacterLocationActivityState::Deinitialize() {
    RemoveZoneListeners();
}

void AiCharacterLocationActivityState::RemoveZoneListeners() {
    for (const ZoneListeners& l : zoneListeners_) {
        IgnoreZone* zone = l.zone.get();
        if (!zone) continue;
        zone->OnAnyPlayerEnter.RemoveListener(l.playerEnter);
        zone->OnAnyPlayerExit.RemoveListener(l.playerExit);
        zone->OnAnyWeaponEnter.RemoveListener(l.weaponEnter);
        zone->OnAnyWeaponExit.RemoveListener(l.weaponExit);
    }
    // With the list emptied, the destructor after Deinitialize finds no handles to remove a second
    // time.
    zoneListeners_.clear();
}

}  // namespace Brawnex::Characters
