/*
 * Makes the tutorial classes known to the engine under fixed string names.
 * RegisterTutorialSceneTypes is the entry point: it registers the navigation line's filter record
 * and two scene components, then calls RegisterGameTutorials for the behaviours and stages. The
 * type arguments are a class and its base, and bases registered here come before the classes that
 * name them. The strings are separate from the C++ names, so renaming a class does not change its
 * registered name.
 */
#include "services/tutorial/TutorialSceneTypes.h"

#include "engine/di/AssetInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "services/tutorial/FightTutorialStage1.h"
#include "services/tutorial/FightTutorialStage2.h"
#include "services/tutorial/FightTutorialStage3.h"
#include "services/tutorial/FightTutorialStage4.h"
#include "services/tutorial/FightTutorialStage5.h"
#include "services/tutorial/LeagueTutorialBehaviour.h"
#include "services/tutorial/LeagueTutorialStage1.h"
#include "services/tutorial/LeagueTutorialStage2.h"
#include "services/tutorial/LeagueTutorialStage3.h"
#include "services/tutorial/LeagueTutorialStage4.h"
#include "services/tutorial/NavigationLineFromTo.h"
#include "services/tutorial/StandartFightTutorialBehaviour.h"
#include "services/tutorial/TutorialNavigationLineSetter.h"
#include "services/tutorial/TutorialProgressData.h"

namespace Brawnex {

namespace {

// A new behaviour or stage needs its own call here, placed after its base's. TutorialBehavior and
// TutorialStage are the roots: they are named as bases but not registered by this function.
void RegisterGameTutorials() {
    using namespace Tutorial;
    using engine::RegisterInjectableAsset;
    using Module::General::TutorialBehavior;
    using Module::General::TutorialStage;
    // A plain struct with a Fields method and no base class, so it is registered as a record,
    // without a base type.
    engine::RegisterRecord<TutorialProgressData>("Brawnex.Tutorial.TutorialProgressData");

    RegisterInjectableAsset<GameplayTutorialBehaviour, TutorialBehavior>(
        "Brawnex.Tutorial.GameplayTutorialBehaviour");
    RegisterInjectableAsset<StandartFightTutorialBehaviour, GameplayTutorialBehaviour>(
        "Brawnex.Tutorial.StandartFightTutorialBehaviour");
    RegisterInjectableAsset<LeagueTutorialBehaviour, GameplayTutorialBehaviour>(
        "Brawnex.Tutorial.LeagueTutorialBehaviour");

    // The general stage kinds come first, since the numbered stages below name three of them as
    // their bases.
    RegisterInjectableAsset<GameTutorialStage, TutorialStage>("Brawnex.Tutorial.GameTutorialStage");
    RegisterInjectableAsset<FingerTutorialStage, GameTutorialStage>(
        "Brawnex.Tutorial.FingerTutorialStage");
    RegisterInjectableAsset<VideoTutorialStage, GameTutorialStage>(
        "Brawnex.Tutorial.VideoTutorialStage");
    RegisterInjectableAsset<WaitActionTutorialStage, GameTutorialStage>(
        "Brawnex.Tutorial.WaitActionTutorialStage");
    RegisterInjectableAsset<FightTutorialStage1, FingerTutorialStage>(
        "Brawnex.Tutorial.FightTutorialStage1");
    RegisterInjectableAsset<FightTutorialStage2, VideoTutorialStage>(
        "Brawnex.Tutorial.FightTutorialStage2");
    RegisterInjectableAsset<FightTutorialStage3, WaitActionTutorialStage>(
        "Brawnex.Tutorial.FightTutorialStage3");
    RegisterInjectableAsset<FightTutorialStage4, WaitActionTutorialStage>(
        "Brawnex.Tutorial.FightTutorialStage4");
    RegisterInjectableAsset<FightTutorialStage5, WaitActionTutorialStage>(
        "Brawnex.Tutorial.FightTutorialStage5");
    RegisterInjectableAsset<LeagueTutorialStage1, FingerTutorialStage>(
        "Brawnex.Tutorial.LeagueTutorialStage1");
    RegisterInjectableAsset<LeagueTutorialStage2, FingerTutorialStage>(
        "Brawnex.Tutorial.LeagueTutorialStage2");
    RegisterInjectableAsset<LeagueTutorialStage3, FingerTutorialStage>(
        "Brawnex.Tutorial.LeagueTutorialStage3");
    RegisterInjectableAsset<LeagueTutorialStage4, FingerTutorialStage>(
        "Brawnex.Tutorial.LeagueTutorialStage4");
}

}  // namespace

void RegisterTutorialSceneTypes() {
    using engine::MonoBehaviour;
    // The filter is the type of a field that NavigationLineFromTo lists in Fields, and it is
    // registered ahead of that component. Its name joins the nested struct to the outer class with
    // a plus sign, not with C++'s double colon.
    engine::RegisterRecord<NavigationLineFromTo::SerializableFilter>(
        "Brawnex.NavigationLineFromTo+SerializableFilter");
    engine::RegisterComponent<NavigationLineFromTo, MonoBehaviour>("Brawnex.NavigationLineFromTo");
    engine::RegisterComponent<TutorialNavigationLineSetter, MonoBehaviour>(
        "Brawnex.TutorialNavigationLineSetter");
    RegisterGameTutorials();
}

}  // namespace Brawnex
