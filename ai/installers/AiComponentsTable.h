#pragma once
// The computer fighters' own component classes and AI states, in one place,
// beside the fighters' table (fighters/installers/CharacterComponentsTable.h):
// the classes that exist, and an inert stand-in for each one still being
// built. When a class lands, its alias gives way to a using-declaration.

#include "ai/AiCharacterBaseLogicComponent.h"
#include "ai/components/AiCharacterAutomaticAttackComponent.h"
#include "ai/components/AiCharacterNicknameComponent.h"
#include "ai/components/AiCharacterSkinComponent.h"
#include "ai/components/AiCharacterVibrationComponent.h"
#include "ai/components/AiTutorialAutomaticAttackComponent.h"
#include "ai/components/AiTutorialCharacterNicknameComponent.h"
#include "ai/components/AiTutorialLiveComponent.h"
#include "ai/installers/AiFighterComponentsInstaller.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/parameters/AiCharacterLegacyCalculatableParams.h"
#include "ai/states/AiCharacterDropEnemyState.h"
#include "ai/states/AiCharacterFightState.h"
#include "ai/states/AiCharacterPickupEnemyState.h"
#include "ai/states/AiCharacterPickupWeaponState.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "fighters/installers/CharacterComponentsTable.h"
#include "services/economy/ICurrencyService.h"
#include "services/nicknames/INicknameDatabaseService.h"
#include "services/save/IPreferenceManager.h"
#include "world/contracts/items/ILocationCharacterWeaponHolder.h"
#include "world/traps/ITrapsManager.h"

namespace Brawnex::Characters::AiComponentsTable {

// ---- built -------------------------------------------------------------------------
using Characters::AiCharacterAutomaticAttackComponent;
using Characters::AiCharacterBaseLogicComponent;
using Characters::AiCharacterLegacyCalculatableParams;
using Characters::AiCharacterNicknameComponent;
using Characters::AiCharacterSkinComponent;
using Characters::AiCharacterVibrationComponent;
using Characters::AiTutorialAutomaticAttackComponent;
using Characters::AiTutorialCharacterNicknameComponent;
using Characters::AiTutorialLiveComponent;
/// Target selection first: it is the brain's initial state.
using AiCharacterBaseLogicStates =
    AiStates<AiCharacterTargetSelectionState, AiCharacterFightState, AiCharacterPickupWeaponState,
             AiCharacterPickupEnemyState, AiCharacterDropEnemyState>;

// ---- still being built -------------------------------------------------------------
using AiCharacterSoundComponent = StandIns::InertSound;

}  // namespace Brawnex::Characters::AiComponentsTable
