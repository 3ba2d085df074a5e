/*
 * Puts a marker on each weapon of the location and removes the markers when the battle ends.
 * Initialize stores the parent and subscribes to two events: the weapon container becoming ready,
 * which builds the markers, and the battle's end, which clears them. The subscriptions last until
 * destruction, so a later ready event builds a new set.
 */
#include "ui/framework/WeaponMarkersCanvasElementController.h"

#include "world/contracts/items/ICharacterWeapon.h"
#include "world/contracts/items/ILocationCharacterWeaponHolderContainer.h"

namespace Brawnex::UI {

WeaponMarkersCanvasElementController::WeaponMarkersCanvasElementController(
    engine::DiContainer& container, engine::Optional<IBattleService> battleService,
    engine::Optional<Characters::GameplayRuntimeUiElements> uiSettings,
    engine::Optional<ILocationCharacterWeaponHolder> locationCharacterWeaponHolder)
    : weaponMarkerFactory(container),
      battleService(std::move(battleService)),
      uiSettings(std::move(uiSettings)),
      locationCharacterWeaponHolder(std::move(locationCharacterWeaponHolder)) {}

WeaponMarkersCanvasElementController::~WeaponMarkersCanvasElementController() {
    // Both handlers capture this, so they must be removed before the object goes.
    if (battleService) battleService->OnBattleEnd().Unsubscribe(endHandle);
    if (locationCharacterWeaponHolder)
        locationCharacterWeaponHolder->OnContainerReady().Unsubscribe(readyHandle);
}

void WeaponMarkersCanvasElementController::Initialize(engine::Transform* parent) {
    markersParent = parent;
    weaponMarkers.clear();
    // The handle test keeps a second Initialize from subscribing again, which would build each
    // marker twice.
    if (battleService && !endHandle)
        endHandle = battleService->OnBattleEnd().Subscribe(
            [this](IBattleContext&, BattleResult, BattleEndReason) { OnBattleEnd(); });
    if (locationCharacterWeaponHolder && !readyHandle)
        readyHandle = locationCharacterWeaponHolder->OnContainerReady().Subscribe(
            [this] { OnContainerReady(); });
}

void WeaponMarkersCanvasElementController::OnContainerReady() {
    ILocationCharacterWeaponHolderContainer* holder = locationCharacterWeaponHolder->Container();
    if (!holder) return;
    // Without settings the factory is given a null template.
    const engine::GameObject* markerTemplate =
        uiSettings ? uiSettings->weaponMarkerTemplate.get() : nullptr;
    for (const auto& weapon : holder->Weapons()) {
        if (!weapon) continue;
        auto* marker = weaponMarkerFactory.Create<IWeaponMarker>(markerTemplate, markersParent);
        // A failed creation ends the whole pass, as the remaining weapons would use the same
        // template and parent; markers already made stay.
        if (!marker) return;
        marker->SetupTarget(*weapon);
        weaponMarkers.emplace_back(marker);
    }
}

void WeaponMarkersCanvasElementController::OnBattleEnd() {
    // The references are dropped only after each marker still there has been told to destroy
    // itself.
    for (const auto& marker : weaponMarkers)
        if (marker) marker->DestroyMarker();
    weaponMarkers.clear();
}

}  // namespace Brawnex::UI
