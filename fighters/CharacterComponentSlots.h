#pragma once
// The fighter's twenty component slots: the one table CharacterControl
// generates its Construct parameters, component getters and setters, atomic
// members, slot order and swap table from. One row per component, in the
// order of Construct's parameters:
//
//   X(slot, interface, property, member, parameter, swappable)
//
//   slot       place in the order of Initialize and DeInitialize (0..19)
//   interface  the component's interface
//   property   the getter's name; the setter is Set<property>, and a
//              swappable slot's swap-table entry is named after it
//   member     CharacterControl's atomic pointer behind the getter
//   parameter  Construct's parameter
//   swappable  exchanged through SwapComponent (the four marked components)
//
// clang-format off
#define BRAWNEX_CHARACTER_COMPONENT_SLOTS(X)                                                            \
    X(0,  ICharacterBaseLogicComponent,            CharacterBaseLogicComponent,            baseLogic,            characterBaseLogicComponent,            false) \
    X(5,  ICharacterMotionComponent,               CharacterMotionComponent,               motion,               motionComponentControl,                 false) \
    X(6,  ICharacterAttackComponent,               CharacterAttackComponent,               attack,               attackComponentControl,                 true)  \
    X(8,  ICharacterSkinComponent,                 CharacterSkinComponent,                 skin,                 characterSkinComponent,                 false) \
    X(7,  ICharacterNicknameComponent,             CharacterNicknameComponent,             nickname,             characterNicknameComponent,             false) \
    X(9,  ICharacterEffectsComponent<>,            CharacterEffectsComponent,              effects,              characterEffectsComponent,              false) \
    X(4,  ICharacterSoundComponent<>,              CharacterSoundComponent,                sound,                characterSoundComponent,                false) \
    X(10, ICharacterWeaponComponent,               CharacterWeaponComponent,               weapon,               characterWeaponComponent,               false) \
    X(1,  ICharacterAnimationComponent<>,          CharacterAnimationComponent,            animation,            characterAnimationComponent,            true)  \
    X(2,  ICharacterConsciousEffectComponent,      CharacterConsciousEffectComponent,      consciousEffect,      characterConsciousEffectComponent,      true)  \
    X(3,  ICharacterPickUpComponent,               CharacterPickUpComponent,               pickUp,               characterPickUpComponent,               true)  \
    X(11, ICharacterStatisticComponent,            CharacterStatisticComponent,            statistic,            characterStatisticComponent,            false) \
    X(12, ICharacterPickableComponent,             CharacterPickableComponent,             pickable,             characterPickableComponent,             false) \
    X(13, ICharacterLiveComponent,                 CharacterLiveComponent,                 live,                 characterLiveComponent,                 false) \
    X(14, ICharacterSpawnComponent,                CharacterSpawnComponent,                spawn,                characterSpawnComponent,                false) \
    X(15, ICharacterTossComponent,                 CharacterTossComponent,                 toss,                 characterTossComponent,                 false) \
    X(16, ICharacterVibrationComponent,            CharacterVibrationComponent,            vibration,            characterVibrationComponent,            false) \
    X(17, ICharacterRaycastComponent,              CharacterRaycastComponent,              raycast,              characterRaycastComponent,              false) \
    X(18, ICharacterSpecialAbilitiesComponent,     CharacterSpecialAbilitiesComponent,     specialAbilities,     characterSpecialAbilitiesComponent,     false) \
    X(19, ICharacterCompleteBattleActionComponent, CharacterCompleteBattleActionComponent, completeBattleAction, characterCompleteBattleActionComponent, false)
// clang-format on
