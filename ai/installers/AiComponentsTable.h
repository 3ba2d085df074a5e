#pragma once
// The computer fighters' own component classes and AI states, in one place,
// beside the fighters' table (fighters/installers/CharacterComponentsTable.h):
// the classes that exist, and an inert stand-in for each one still being
// built. When a class lands, its alias gives way to a using-declaration.

#include "ai/AiCharacterBaseLogicComponent.h"
#include "ai/locations/AiCharacterLocationActivityState.h"
#include "ai/parameters/AiCharacterLegacyCalculatableParams.h"
#include "fighters/installers/CharacterComponentsTable.h"
#include "services/economy/ICurrencyService.h"
#include "services/save/IPreferenceManager.h"

namespace Brawnex::Characters::AiComponentsTable {

/// The states a brain gets, in order; the first is its initial state.
template <class... States>
struct AiStates {};

// ---- built -------------------------------------------------------------------------
using Characters::AiCharacterBaseLogicComponent;
using Characters::AiCharacterLegacyCalculatableParams;

// ---- still being built -------------------------------------------------------------
using AiCharacterAutomaticAttackComponent = StandIns::InertAttack;
using AiTutorialAutomaticAttackComponent = StandIns::InertAttack;
using AiCharacterSkinComponent = StandIns::InertSkin;
using AiCharacterNicknameComponent = StandIns::InertNickname;
using AiTutorialCharacterNicknameComponent = StandIns::InertNickname;
using AiCharacterSoundComponent = StandIns::InertSound;
using AiCharacterVibrationComponent = StandIns::InertVibration;
using AiTutorialLiveComponent = StandIns::InertLive;
/// Target selection, fight, weapon pick-up, enemy pick-up and drop enemy
/// (in that order) are still being built; until then a brain has no state
/// and its fighter stands.
using AiCharacterBaseLogicStates = AiStates<>;

}  // namespace Brawnex::Characters::AiComponentsTable
