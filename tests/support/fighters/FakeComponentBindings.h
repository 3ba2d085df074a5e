/*
 * One function fills a container with ready-made instances, so the component fakes exist as soon
 * as it returns and all write to the caller's journal. It resolves nothing itself. A test calls it
 * first and then rebinds the slots it wants to replace, as the fakes bound here are otherwise what
 * the fighter gets.
 */
#pragma once
// Binds what a fighter's sub-container gives CharacterControl::Construct: a
// fake for each of the twenty component slots (journalled under the slot's
// name), a battle service that answers nothing, default tuning records and
// the fighter kind. Tests rebind the slots they look at.

#include <memory>

#include "engine/di/DiContainer.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/parameters/ColliderParameters.h"
#include "tests/support/fighters/FakeCharacterComponents.h"
#include "tests/support/fighters/NullBattleService.h"

namespace Brawnex::Characters::test {

// The fakes hold the journal's address, so it must outlive the container and any fighter still
// using them.
inline void BindFakeComponents(engine::DiContainer& c, Journal& journal) {
    // The empty deleter leaves ownership with the caller; a normal one would delete an object the
    // container never allocated. The binding also serves types the container builds itself, such
    // as FakeGiantAttack, which asks for a Journal.
    c.Bind<Journal>().FromInstance(std::shared_ptr<Journal>(&journal, [](Journal*) {}));
    c.Bind<IBattleService>().FromInstance(std::make_shared<NullBattleService>());
    // Bound under the contract, not the fake's type. A test that wants the fake's public fields
    // can rebind the slot with an instance it keeps.
    c.Bind<ICharacterBaseLogicComponent>().FromInstance(
        std::make_shared<FakeBaseLogic>(journal, "BaseLogic"));
    c.Bind<ICharacterAnimationComponent<>>().FromInstance(
        std::make_shared<FakeAnimation>(journal, "Animation"));
    c.Bind<ICharacterConsciousEffectComponent>().FromInstance(
        std::make_shared<FakeConscious>(journal, "Conscious"));
    c.Bind<ICharacterPickUpComponent>().FromInstance(
        std::make_shared<FakePickUp>(journal, "PickUp"));
    c.Bind<ICharacterSoundComponent<>>().FromInstance(
        std::make_shared<FakeSound>(journal, "Sound"));
    c.Bind<ICharacterMotionComponent>().FromInstance(
        std::make_shared<FakeMotion>(journal, "Motion"));
    c.Bind<ICharacterAttackComponent>().FromInstance(
        std::make_shared<FakeAttack>(journal, "Attack"));
    // This name is also the nickname the fighter reports.
    c.Bind<ICharacterNicknameComponent>().FromInstance(
        std::make_shared<FakeNickname>(journal, "Nickname"));
    c.Bind<ICharacterSkinComponent>().FromInstance(std::make_shared<FakeSkin>(journal, "Skin"));
    c.Bind<ICharacterEffectsComponent<>>().FromInstance(
        std::make_shared<FakeEffects>(journal, "Effects"));
    c.Bind<ICharacterWeaponComponent>().FromInstance(
        std::make_shared<FakeWeapon>(journal, "Weapon"));
    c.Bind<ICharacterStatisticComponent>().FromInstance(
        std::make_shared<FakeStatistic>(journal, "Statistic"));
    c.Bind<ICharacterPickableComponent>().FromInstance(
        std::make_shared<FakePickable>(journal, "Pickable"));
    c.Bind<ICharacterLiveComponent>().FromInstance(std::make_shared<FakeLive>(journal, "Live"));
    c.Bind<ICharacterSpawnComponent>().FromInstance(std::make_shared<FakeSpawn>(journal, "Spawn"));
    c.Bind<ICharacterTossComponent>().FromInstance(std::make_shared<FakeToss>(journal, "Toss"));
    c.Bind<ICharacterVibrationComponent>().FromInstance(
        std::make_shared<FakeVibration>(journal, "Vibration"));
    c.Bind<ICharacterRaycastComponent>().FromInstance(
        std::make_shared<FakeRaycast>(journal, "Raycast"));
    c.Bind<ICharacterSpecialAbilitiesComponent>().FromInstance(
        std::make_shared<FakeSpecialAbilities>(journal, "SpecialAbilities"));
    // The journal name is shorter than the contract's: look for "Init:CompleteBattle".
    c.Bind<ICharacterCompleteBattleActionComponent>().FromInstance(
        std::make_shared<FakeCompleteBattleAction>(journal, "CompleteBattle"));
    // Tuning records go in by default construction; a test that depends on particular values
    // rebinds them.
    c.Bind<CharacterBaseParameters>().FromInstance(CharacterBaseParameters{});
    c.Bind<ColliderParameters>().FromInstance(ColliderParameters{});
    // The same kind FakeFighter starts with.
    c.Bind<CharacterType>().FromInstance(CharacterType::PlayerAI);
}

}  // namespace Brawnex::Characters::test
