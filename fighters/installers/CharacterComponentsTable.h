#pragma once
// The implementation each fighter component contract is bound to, in one
// place; the installers name the table's entries. The computer fighters' own
// classes are in the AI layer's table (ai/installers/AiComponentsTable.h).

#include "fighters/abilities/CharacterHulkPowerSpecialAbility.h"
#include "fighters/abilities/CharacterSpecialAbilitiesComponent.h"
#include "fighters/animation/CharacterAnimationComponent.h"
#include "fighters/animation/CharacterTutorialAnimationComponent.h"
#include "fighters/attack/PlayerCharacterAutomaticAttackComponent.h"
#include "fighters/battle/CharacterCompleteBattleActionComponent.h"
#include "fighters/battle/CharacterStatisticComponent.h"
#include "fighters/battle/PlayerCharacterNicknameComponent.h"
#include "fighters/conscious/CharacterConsciousEffectComponent.h"
#include "fighters/feedback/CharacterEffectsComponent.h"
#include "fighters/feedback/PlayerCharacterSkinComponent.h"
#include "fighters/feedback/PlayerCharacterSoundComponent.h"
#include "fighters/feedback/PlayerCharacterVibrationComponent.h"
#include "fighters/input/PlayerCharacterInputHandler.h"
#include "fighters/installers/CharacterComponentStandIns.h"  // the AI table's stand-ins
#include "fighters/live/CharacterLiveComponent.h"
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
#include "fighters/weapon/CharacterNonWeaponComponent.h"

namespace Brawnex::Characters::ComponentsTable {

using Characters::CharacterAnimationComponent;
using Characters::CharacterAutoRotationGrabItemMotionComponent;
using Characters::CharacterAutoRotationMotionComponent;
using Characters::CharacterCompleteBattleActionComponent;
using Characters::CharacterConeRaycastComponent;
using Characters::CharacterConsciousEffectComponent;
using Characters::CharacterEffectsComponent;
using Characters::CharacterGrabPickUpComponent;
using Characters::CharacterHulkPowerSpecialAbility;
using Characters::CharacterLiveComponent;
using Characters::CharacterNonWeaponComponent;
using Characters::CharacterPickableAutoRotationComponent;
using Characters::CharacterPickableComponent;
using Characters::CharacterPickUpAutoRotationComponent;
using Characters::CharacterPickUpComponent;
using Characters::CharacterPickUpGrabWithWeaponAutoRotationComponent;
using Characters::CharacterRaycastComponent;
using Characters::CharacterSpawnComponent;
using Characters::CharacterSpecialAbilitiesComponent;
using Characters::CharacterStatisticComponent;
using Characters::CharacterTossComponent;
using Characters::CharacterTutorialAnimationComponent;
using Characters::CharacterTutorialMotionComponent;
using Characters::PlayerCharacterAutomaticAttackComponent;
using Characters::PlayerCharacterBaseLogicComponent;
using Characters::PlayerCharacterCalculatableParams;
using Characters::PlayerCharacterInputHandler;
using Characters::PlayerCharacterNicknameComponent;
using Characters::PlayerCharacterSkinComponent;
using Characters::PlayerCharacterSoundComponent;
using Characters::PlayerCharacterVibrationComponent;

}  // namespace Brawnex::Characters::ComponentsTable
