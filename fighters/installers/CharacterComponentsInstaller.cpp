/*
 * Carries one fighter's battle record across stages and picks the components that depend on the
 * fight style. The constructor subscribes to the battle end, InstallIntermediateData takes or
 * creates the record, and OnBattleEnd hands it back to the context and drops the subscription. A
 * null battle service is allowed throughout: nothing is subscribed, the record is a fresh one and
 * the style is None.
 */
#include "fighters/installers/CharacterComponentsInstaller.h"

#include "engine/log/Debug.h"
#include "fighters/installers/CharacterComponentsBinding.h"
#include "library/extensions/Extensions.h"
#include "services/battle/IBattleContext.h"

namespace Brawnex::Characters {

namespace {

// The arguments go by position: pick-up, motion, pickable, raycast. Each case of the style switch
// has to keep that order.
template <class PickUp, class Motion, class Pickable, class Raycast>
void BindStyle(engine::DiContainer& c) {
    c.Bind<ICharacterPickUpComponent>().To<PickUp>().AsSingle();
    c.Bind<ICharacterMotionComponent>().To<Motion>().AsSingle();
    c.Bind<ICharacterPickableComponent>().To<Pickable>().AsSingle();
    c.Bind<ICharacterRaycastComponent>().To<Raycast>().AsSingle();
}

}  // namespace

CharacterComponentsInstaller::CharacterComponentsInstaller(
    IBattleService* battleService, const CharacterBaseParameters& baseParameters)
    : battleService(battleService), baseParameters(baseParameters) {
    // The handler captures this, so the handle is kept for the destructor to remove it if the
    // battle end has not done so.
    if (battleService)
        battleEndSubscription = battleService->OnBattleEnd().Subscribe(
            [this](IBattleContext& context, BattleResult result, BattleEndReason reason) {
                OnBattleEnd(context, result, reason);
            });
}

CharacterComponentsInstaller::~CharacterComponentsInstaller() {
    if (battleService && battleEndSubscription)
        battleService->OnBattleEnd().Unsubscribe(*battleEndSubscription);
}

void CharacterComponentsInstaller::InstallIntermediateData() {
    IBattleContext* context = battleService ? battleService->BattleContext() : nullptr;
    if (context && context->IsIntermediateDataExists())
        battleIntermediateData = context->PopIntermediateData();
    // Covers each way of having no record: no service, no context, an empty queue, or a null
    // popped from it. The binding below therefore never gets a null pointer.
    if (!battleIntermediateData)
        battleIntermediateData = std::make_shared<Brawnex::BattleIntermediateData>();
    Container().Bind<Brawnex::BattleIntermediateData>().FromInstance(battleIntermediateData);
}

FightStyleType CharacterComponentsInstaller::BattleFightStyle() const {
    IBattleContext* context = battleService ? battleService->BattleContext() : nullptr;
    return context ? context->FightStyleType() : FightStyleType::None;
}

void CharacterComponentsInstaller::OnBattleEnd(IBattleContext& context, BattleResult,
                                               BattleEndReason) {
    // The record is null if InstallIntermediateData never ran; then nothing is queued.
    if (battleIntermediateData) context.PushIntermediateData(battleIntermediateData);
    // The service needs no null check, because this handler is only subscribed when there is one.
    // The removal limits each installer to one push.
    battleService->OnBattleEnd().Unsubscribe(*battleEndSubscription);
    // An empty optional tells the destructor that the handle is already gone, so it is not
    // unsubscribed twice.
    battleEndSubscription.reset();
}

void CharacterComponentsInstaller::InstallStyleComponents(engine::DiContainer& c,
                                                          FightStyleType style) {
    namespace T = ComponentsTable;
    // Each handled style returns from its case, so the error below is reached only by None or by a
    // value that has no case.
    switch (style) {
        case FightStyleType::BodуGrabStyle:
            BindStyle<T::CharacterGrabPickUpComponent, T::CharacterAutoRotationMotionComponent,
                      T::CharacterPickableComponent, T::CharacterConeRaycastComponent>(c);
            return;
        case FightStyleType::TailGrabStyle:
            // Differs from the style above in pick-up and raycast; it is the one style here that
            // does not use the cone raycast.
            BindStyle<T::CharacterPickUpComponent, T::CharacterAutoRotationMotionComponent,
                      T::CharacterPickableComponent, T::CharacterRaycastComponent>(c);
            return;
        case FightStyleType::BodyAutoRotationStyle:
            BindStyle<T::CharacterPickUpAutoRotationComponent,
                      T::CharacterAutoRotationGrabItemMotionComponent,
                      T::CharacterPickableAutoRotationComponent, T::CharacterConeRaycastComponent>(
                c);
            return;
        // Shares motion, pickable and raycast with BodyAutoRotationStyle; only the pick-up class
        // differs.
        case FightStyleType::BodiesGrabStyleWithWeaponAction:
            BindStyle<T::CharacterPickUpGrabWithWeaponAutoRotationComponent,
                      T::CharacterAutoRotationGrabItemMotionComponent,
                      T::CharacterPickableAutoRotationComponent, T::CharacterConeRaycastComponent>(
                c);
            return;
        case FightStyleType::None:
            break;
    }
    engine::Debug::LogError(Module::General::SafeStringFormat(
        "The fight style {0} has no pick-up, motion, pickable and raycast components",
        engine::EnumName(style)));
}

}  // namespace Brawnex::Characters
