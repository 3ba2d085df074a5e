#pragma once
// Every component interface of the fighter, for the code that holds all twenty
// (the fighter entity, its installers, test fakes). Code that calls one or two
// components includes their own headers.

#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterBaseLogicComponent.h"
#include "fighters/contracts/components/ICharacterCompleteBattleActionComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterEffectsComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/contracts/components/ICharacterNicknameComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"
#include "fighters/contracts/components/ICharacterSkinComponent.h"
#include "fighters/contracts/components/ICharacterSoundComponent.h"
#include "fighters/contracts/components/ICharacterSpawnComponent.h"
#include "fighters/contracts/components/ICharacterSpecialAbilitiesComponent.h"
#include "fighters/contracts/components/ICharacterStatisticComponent.h"
#include "fighters/contracts/components/ICharacterTossComponent.h"
#include "fighters/contracts/components/ICharacterVibrationComponent.h"
#include "fighters/contracts/components/ICharacterWeaponComponent.h"
