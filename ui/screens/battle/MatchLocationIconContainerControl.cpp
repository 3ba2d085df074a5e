/*
 * Builds the icon row and turns it frame by frame. InitializeLocations leads to UpdateMapsIcons,
 * which picks the target icon by locationType, so that type has to be set beforehand. Update then
 * works from the target: its x against rightChecker counts the circles, and its distance from the
 * parent's centre sets the slow-down speed. CompleteRotation ends the run, and Update stays idle
 * until OnEnable clears the flag.
 */
#include "ui/screens/battle/MatchLocationIconContainerControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/UiAssets.h"

namespace Brawnex::UI {

namespace {

/// The arena's picture: the table's, else the Arenas sheet's sprite of its name.
std::shared_ptr<engine::Sprite> Picture(const ILocationsService* service, LocationTypes type) {
    if (service) {
        LocationData data;
        // An entry without an image falls through to the sheet, just like a missing entry.
        if (service->AllLocations().TryGetValue(type, data) && data.LocationUnlockImage())
            return data.LocationUnlockImage();
    }
    engine::UiAssets* assets = engine::UiAssets::Instance();
    return assets ? assets->LoadSprite("Arenas/" + std::string(engine::EnumName(type))) : nullptr;
}

}  // namespace

void MatchLocationIconContainerControl::Construct(engine::Optional<ILocationsService> service) {
    locationsService = service.Get().get();
    mapIcons.clear();
}

void MatchLocationIconContainerControl::OnEnable() {
    circleSteps = 0;
    isRotationComplete = false;
}

void MatchLocationIconContainerControl::InitializeLocations() {
    circleSteps = 0;
    if (locationsService) UpdateMapsIcons(locationsService->UnlockedLocations());
}

void MatchLocationIconContainerControl::UpdateMapsIcons(const std::vector<LocationTypes>& locations) {
    const int n = static_cast<int>(locations.size());
    if (n != elementsCount) {
        // Stored before SetParentWidth, which reads it for the normal layout.
        elementsCount = n;
        // The old icons go first, because InitializeIcons walks the whole of mapIcons and would
        // otherwise hand out arenas to them too.
        RemoveOldIcons();
        const bool minimal = n < MINIMAL_ICONS_COUNT;
        SetParentWidth(minimal);
        CreateIcons(minimal ? minimalSpawnedPanelsCount() : n);
        InitializeIcons(locations);
    }
    // Runs even when the icons were kept, since locationType may differ from the last opening.
    FindLocationIcon();
}

void MatchLocationIconContainerControl::RemoveOldIcons() {
    for (auto it = mapIcons.rbegin(); it != mapIcons.rend(); ++it)
        if (*it) engine::Object::Destroy((*it)->gameObject());
    mapIcons.clear();
    // Points into the icons just destroyed, so it must not outlive them; FindLocationIcon sets it
    // again.
    currentLocationIcon = nullptr;
    if (CircularScrollingList* list = scrollingList.get()) list->ClearBoxes();
}

float MatchLocationIconContainerControl::IconStep() const {
    const MatchMapIconController* icon = mapIconTemplate.get();
    const engine::RectTransform* rect = icon ? engine::RectTransform::Of(icon->gameObject()) : nullptr;
    return (rect ? rect->rect().width : 0.0f) + offsetBetweenMapIcons;
}

void MatchLocationIconContainerControl::SetParentWidth(bool isMinimal) {
    engine::RectTransform* parent = mapIconsParent.get();
    if (!parent) return;
    // With an icon 200 wide and an offset of 24 a step is 224: two arenas give 3 x 224 = 672, five
    // arenas give 4 x 224 = 896.
    const int steps = isMinimal ? MINIMAL_ICONS_COUNT : std::max(elementsCount - 1, 0);
    parent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                      IconStep() * static_cast<float>(steps));
}

void MatchLocationIconContainerControl::CreateIcons(int count) {
    MatchMapIconController* prototype = mapIconTemplate.get();
    engine::RectTransform* parent = mapIconsParent.get();
    if (!prototype || !parent) return;
    for (int i = 0; i < count; ++i) {
        auto* icon = engine::Object::Instantiate(prototype, parent->transform(), false);
        if (!icon) continue;
        icon->gameObject()->SetActive(true);
        mapIcons.push_back(icon);
    }
}

void MatchLocationIconContainerControl::InitializeIcons(const std::vector<LocationTypes>& locations) {
    // An empty list would make the modulo below divide by zero.
    if (locations.empty()) return;
    CircularScrollingList* list = scrollingList.get();
    for (size_t i = 0; i < mapIcons.size(); ++i) {
        // Wraps around when there are more icons than arenas: arenas A and B on four icons give A,
        // B, A, B.
        const LocationTypes type = locations[i % locations.size()];
        mapIcons[i]->SetMap(type, Picture(locationsService, type));
        if (list) list->AddBox(engine::RectTransform::Of(mapIcons[i]->gameObject()));
    }
    // Called once, after every box has been added.
    if (list) list->Initialize();
}

void MatchLocationIconContainerControl::FindLocationIcon() {
    for (MatchMapIconController* icon : mapIcons)
        if (icon && icon->LocationType() == locationType) {
            currentLocationIcon = icon;
            return;
        }
}

void MatchLocationIconContainerControl::CompleteRotation() {
    // Set before the listener runs, so Update no longer moves the reel or completes a second time.
    isRotationComplete = true;
    // A copy: the listener may unsubscribe itself while it runs.
    if (std::function<void()> listener = onRotationComplete) listener();
}

float MatchLocationIconContainerControl::IconX(const MatchMapIconController& icon) const {
    return icon.transform()->position().x;
}

float MatchLocationIconContainerControl::CentreX() const {
    const engine::RectTransform* parent = mapIconsParent.get();
    if (!parent) return 0.0f;
    // The position is the pivot's, so the rect's local centre is scaled to world units and added.
    // The result is the true middle for any pivot: a local centre of 336 at scale 0.5 lies 168 to
    // the right.
    return parent->transform()->position().x +
           parent->rect().center().x * parent->transform()->lossyScale().x;
}

float MatchLocationIconContainerControl::lastCircleScrollingSpeed() const {
    if (!currentLocationIcon || !mapIconsParent) return 0.0f;
    const float scale = std::fabs(mapIconsParent->transform()->lossyScale().x);
    const float world = std::fabs(IconX(*currentLocationIcon) - CentreX());
    // Divides by the scale so the speed doesn't depend on the canvas size: 50 world units at scale
    // 0.5 are 100 reference units, and a rotationSpeed of 4 makes that 400 per second. A zero
    // scale keeps the world distance instead of dividing by it.
    return (scale > 0.0f ? world / scale : world) * rotationSpeed;
}

void MatchLocationIconContainerControl::Move(float speedUnitsPerSecond) {
    if (CircularScrollingList* list = scrollingList.get())
        list->Move(-speedUnitsPerSecond * engine::Time::deltaTime());
}

void MatchLocationIconContainerControl::Update() {
    if (!scrollingList || isRotationComplete) return;
    const float circlingSpeed = rotationSpeed * IconStep();
    if (circleSteps < circleStepsMax) {
        Move(circlingSpeed);
        if (!currentLocationIcon || !rightChecker) return;
        const float checkerX = rightChecker->transform()->position().x;
        const float x = IconX(*currentLocationIcon);
        // isElementRight lets a pass count once however many frames it lasts. With the checker at
        // 100, x values of 90, 105 and 112 add one circle, at 105; the next can count only after x
        // has been below 100 again.
        if (!isElementRight && x >= checkerX) {
            isElementRight = true;
            ++circleSteps;
        }
        if (isElementRight && x < checkerX) isElementRight = false;
        return;
    }
    const float speed = lastCircleScrollingSpeed();
    // The cap holds until the icon is less than one step from the centre; from there the speed
    // shrinks with the distance. At a rotationSpeed of 4 the reel stops when less than 2.5 units
    // remain.
    Move(std::min(speed, circlingSpeed));
    if (speed < SCROLLING_STOPPED_SPEED) CompleteRotation();
}

}  // namespace Brawnex::UI
