#include "services/tutorial/TutorialSceneTypes.h"

#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "services/tutorial/NavigationLineFromTo.h"
#include "services/tutorial/TutorialNavigationLineSetter.h"

namespace Brawnex {

void RegisterTutorialSceneTypes() {
    using engine::MonoBehaviour;
    engine::RegisterRecord<NavigationLineFromTo::SerializableFilter>(
        "Brawnex.NavigationLineFromTo+SerializableFilter");
    engine::RegisterComponent<NavigationLineFromTo, MonoBehaviour>("Brawnex.NavigationLineFromTo");
    engine::RegisterComponent<TutorialNavigationLineSetter, MonoBehaviour>(
        "Brawnex.TutorialNavigationLineSetter");
}

}  // namespace Brawnex
