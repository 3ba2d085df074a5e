#pragma once
// The match search's arena reel: one picture per unlocked arena (four, the
// arenas repeated, when fewer than three are unlocked) on a circular
// scrolling list. Each opening it spins `circleStepsMax` circles (a circle
// counts each time the chosen arena's picture passes `rightChecker`), then
// slows down as the chosen picture nears the centre of `mapIconsParent`, and
// raises onRotationComplete once when the speed falls below
// SCROLLING_STOPPED_SPEED. Speeds: while circling the reel moves
// `rotationSpeed` icon steps per second; slowing down it moves
// lastCircleScrollingSpeed reference units per second (the distance to the
// centre in reference units times `rotationSpeed`), at most as fast as while
// circling. Icons are rebuilt only when the number of unlocked arenas
// changes. Main thread.

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/ui/RectTransform.h"
#include "library/containers/SerializableDictionary.h"
#include "ui/framework/CircularScrollingList.h"
#include "ui/screens/battle/MatchMapIconController.h"
#include "world/contracts/locations/ILocationsService.h"
#include "world/contracts/locations/LocationData.h"

namespace Brawnex::UI {

class MatchLocationIconContainerControl : public engine::MonoBehaviour {
public:
    using LocationsTable = Module::General::SerializableDictionary<LocationTypes, LocationData>;

    static constexpr int MINIMAL_ICONS_COUNT = 3;
    static constexpr float SCROLLING_STOPPED_SPEED = 10.0f;
    /// Icons made in the minimal layout.
    int minimalSpawnedPanelsCount() const { return 4; }

    /// Inject method. An arena's picture is its table entry's unlock image,
    /// else the sprite "Arenas/<arena name>".
    void Construct(engine::Optional<ILocationsService> locationsService);

    void OnEnable() override;
    void Update() override;

    /// circleSteps = 0, then the icons for the unlocked arenas.
    void InitializeLocations();
    void UpdateMapsIcons(const std::vector<LocationTypes>& locations);
    void RemoveOldIcons();
    void SetParentWidth(bool isMinimal);
    void CreateIcons(int count);
    void InitializeIcons(const std::vector<LocationTypes>& locations);
    /// The first icon of `locationType` becomes the one to stop on (kept
    /// when none matches).
    void FindLocationIcon();
    void SetNextGameLocation(LocationTypes type) { locationType = type; }
    void CompleteRotation();
    /// The slow-down speed: reference units from the chosen icon to the
    /// centre of mapIconsParent, times rotationSpeed.
    float lastCircleScrollingSpeed() const;

    const std::vector<MatchMapIconController*>& MapIcons() const { return mapIcons; }
    MatchMapIconController* CurrentLocationIcon() const { return currentLocationIcon; }
    bool IsRotationComplete() const { return isRotationComplete; }
    int CircleSteps() const { return circleSteps; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("mapIconTemplate", mapIconTemplate);
        v("mapIconsParent", mapIconsParent);
        v("rightChecker", rightChecker);
        v("scrollingList", scrollingList);
        v("circleStepsMax", circleStepsMax);
        v("rotationSpeed", rotationSpeed);
        v("offsetBetweenMapIcons", offsetBetweenMapIcons);
    }

    engine::Ref<MatchMapIconController> mapIconTemplate;
    engine::Ref<engine::RectTransform> mapIconsParent;
    engine::Ref<engine::RectTransform> rightChecker;
    engine::Ref<CircularScrollingList> scrollingList;
    /// Full circles before slowing down.
    int circleStepsMax = 2;
    /// Icon steps per second while circling; the slow-down factor (1/s).
    float rotationSpeed = 4.0f;
    /// Reference units between icons.
    float offsetBetweenMapIcons = 24.0f;
    /// Raised once per opening, when the reel stops.
    std::function<void()> onRotationComplete;
    LocationTypes locationType = LocationTypes::None;

private:
    float IconStep() const;
    float IconX(const MatchMapIconController& icon) const;
    float CentreX() const;
    void Move(float speedUnitsPerSecond);

    std::vector<MatchMapIconController*> mapIcons;
    ILocationsService* locationsService = nullptr;
    MatchMapIconController* currentLocationIcon = nullptr;
    bool isElementRight = false;
    bool isRotationComplete = false;
    int circleSteps = 0;
    int elementsCount = 0;
};

}  // namespace Brawnex::UI
