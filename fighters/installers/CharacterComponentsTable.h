#pragma once
// The implementation each fighter component contract is bound to, in one
// place: the classes that exist, and an inert stand-in (or the plain base) for
// each one still being built. When a component lands, its alias below gives
// way to a using-declaration of the real class; the installers name the
// table's entries and need no change. The computer fighters' own classes are
// in the AI layer's table (ai/installers/AiComponentsTable.h).

#include "fighters/abilities/CharacterHulkPowerSpecialAbility.h"
#include "fighters/abilities/CharacterSpecialAbilitiesComponent.h"
#include "fighters/animation/CharacterAnimationComponent.h"
#include "fighters/animation/CharacterTutorialAnimationComponent.h"
#include "fighters/attack/PlayerCharacterAutomaticAttackComponent.h"
#include "fighters/conscious/CharacterConsciousEffectComponent.h"
#include "fighters/input/PlayerCharacterInputHandler.h"
#include "fighters/installers/CharacterComponentStandIns.h"
#include "fighters/logic/PlayerCharacterBaseLogicComponent.h"
#include "fighters/motion/CharacterAutoRotationGrabItemMotionComponent.h"
#include "fighters/motion/CharacterAutoRotationMotionComponent.h"
#include "fighters/motion/CharacterTutorialMotionComponent.h"
#include "fighters/parameters/PlayerCharacterCalculatableParams.h"
#include "fighters/pickable/CharacterPickableAutoRotationComponent.h"
#include "fighters/pickable/CharacterPickableComponent.h"
#include "fighters/pickup/CharacterGrabPickUpComponent.h"
#include "fighters/pickup/CharacterPickUpAutoRotationComponent.h"
#include "fighters/pickup/CharacterPickUpComponent.h"
#include "fighters/pickup/CharacterPickUpGrabWithWeaponAutoRotationComponent.h"
#include "fighters/sensing/CharacterConeRaycastComponent.h"
#include "fighters/sensing/CharacterRaycastComponent.h"
#include "fighters/spawn/CharacterSpawnComponent.h"
#include "fighters/toss/CharacterTossComponent.h"

namespace Brawnex::Characters::ComponentsTable {

// ---- built -------------------------------------------------------------------------
using Characters::CharacterAnimationComponent;
using Characters::CharacterAutoRotationGrabItemMotionComponent;
using Characters::CharacterAutoRotationMotionComponent;
using Characters::CharacterConeRaycastComponent;
using Characters::CharacterConsciousEffectComponent;
using Characters::CharacterGrabPickUpComponent;
using Characters::CharacterHulkPowerSpecialAbility;
using Characters::CharacterPickableAutoRotationComponent;
using Characters::CharacterPickableComponent;
using Characters::CharacterPickUpAutoRotationComponent;
using Characters::CharacterPickUpComponent;
using Characters::CharacterPickUpGrabWithWeaponAutoRotationComponent;
using Characters::CharacterRaycastComponent;
using Characters::CharacterSpawnComponent;
using Characters::CharacterSpecialAbilitiesComponent;
using Characters::CharacterTossComponent;
using Characters::CharacterTutorialAnimationComponent;
using Characters::CharacterTutorialMotionComponent;
using Characters::PlayerCharacterAutomaticAttackComponent;
using Characters::PlayerCharacterBaseLogicComponent;
using Characters::PlayerCharacterCalculatableParams;
using Characters::PlayerCharacterInputHandler;

// ---- still being built -------------------------------------------------------------
// Effects, sounds, skin, vibration, health; statistic, nickname, battle end, weapon.
using CharacterEffectsComponent = StandIns::InertEffects;
using PlayerCharacterSoundComponent = StandIns::InertSound;
using PlayerCharacterSkinComponent = StandIns::InertSkin;
using PlayerCharacterVibrationComponent = StandIns::InertVibration;
using CharacterLiveComponent = StandIns::InertLive;
using CharacterStatisticComponent = StandIns::InertStatistic;
using PlayerCharacterNicknameComponent = StandIns::InertNickname;
using CharacterCompleteBattleActionComponent = StandIns::InertCompleteBattleAction;
using CharacterNonWeaponComponent = StandIns::InertWeapon;

}  // namespace Brawnex::Characters::ComponentsTable
