/*
 * Holds a fighter settings asset as plain records, each with a Fields method that shows its
 * members to a visitor by name. The outer Fields visits the base class first and then passes on
 * the four records, and InstallBindings binds those same members, so values have to be filled in
 * before it runs.
 */
#pragma once
// CharacterSettingsInstaller: the older fighter settings asset, an
// alternative to GameSettingsInstaller (a scene carries one of the two: both
// bind PlayerInstaller::Settings). Its three nested records are bound but
// read by nothing.

#include "engine/di/ScriptableObjectInstaller.h"
#include "fighters/installers/PlayerInstaller.h"

namespace Brawnex::Characters {

class CharacterSettingsInstaller : public engine::ScriptableObjectInstaller {
public:
    // Hides the namespace's type of the same name within this class. The two are distinct types,
    // so their bindings do not stand in for each other.
    struct CharacterBaseParameters {
        int defaultHealth = 0;
        int healthUpgradeStarterCost = 0;
        float defaultHealthGeneration = 0;
        int defaultDamage = 0;
        int damageUpgradeStarterCost = 0;
        float defaultMoveSpeed = 0;
        float defaultAiMoveSpeed = 0;
        float defaultRotationSpeed = 0;
        float takeUpRotationSpeed = 0;
        float wakeUpTime = 0;
        float wakeUpTimeAi = 0;
        float blockGrabAfterFallTime = 0;

        // The visitor gets each member together with its key. A member added above but not here is
        // never visited and keeps its default, and the key is a separate string that does not
        // follow a renamed member.
        template <class V>
        void Fields(V& v) {
            v("defaultHealth", defaultHealth);
            v("healthUpgradeStarterCost", healthUpgradeStarterCost);
            v("defaultHealthGeneration", defaultHealthGeneration);
            v("defaultDamage", defaultDamage);
            v("damageUpgradeStarterCost", damageUpgradeStarterCost);
            v("defaultMoveSpeed", defaultMoveSpeed);
            v("defaultAiMoveSpeed", defaultAiMoveSpeed);
            v("defaultRotationSpeed", defaultRotationSpeed);
            v("takeUpRotationSpeed", takeUpRotationSpeed);
            v("wakeUpTime", wakeUpTime);
            v("wakeUpTimeAi", wakeUpTimeAi);
            v("blockGrabAfterFallTime", blockGrabAfterFallTime);
        }
    };

    // Unlike the other two nested records, this one starts from non-zero defaults: if a visitor
    // leaves maxMoveGroundDistance alone, it stays at 0.3.
    struct AiInputParameters {
        float maxMoveGroundDistance = 0.3f;
        float minimalDistanceForAttack = 1;
        float maxDistanceForTakeWeapon = 5;
        float minimalDegreesForDropItem = 180;
        float maximumDegreesForDropItem = 720;

        template <class V>
        void Fields(V& v) {
            v("maxMoveGroundDistance", maxMoveGroundDistance);
            v("minimalDistanceForAttack", minimalDistanceForAttack);
            v("maxDistanceForTakeWeapon", maxDistanceForTakeWeapon);
            v("minimalDegreesForDropItem", minimalDegreesForDropItem);
            v("maximumDegreesForDropItem", maximumDegreesForDropItem);
        }
    };

    // Everything starts at zero, so useful values have to be set from outside, as through Fields.
    struct ColliderParameters {
        int torsoMinimalMagnitude = 0;
        int breastMinimalMagnitude = 0;
        int neckMinimalMagnitude = 0;
        int headMinimalMagnitude = 0;
        int armMinimalMagnitude = 0;
        float armImpulseMultiplier = 0;

        template <class V>
        void Fields(V& v) {
            v("torsoMinimalMagnitude", torsoMinimalMagnitude);
            v("breastMinimalMagnitude", breastMinimalMagnitude);
            v("neckMinimalMagnitude", neckMinimalMagnitude);
            v("headMinimalMagnitude", headMinimalMagnitude);
            v("armMinimalMagnitude", armMinimalMagnitude);
            v("armImpulseMultiplier", armImpulseMultiplier);
        }
    };

    PlayerInstaller::Settings PlayerSettings;
    CharacterBaseParameters characterBaseParameters;
    AiInputParameters aiInputParameters;
    ColliderParameters characterColliderParameters;

    void InstallBindings() override;

    // This hides the base's Fields, hence the explicit call to it; without that call the base's
    // own fields would be skipped. Each record is handed over whole, leaving it to the visitor to
    // go into the record's own Fields.
    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("PlayerSettings", PlayerSettings);
        v("characterBaseParameters", characterBaseParameters);
        v("aiInputParameters", aiInputParameters);
        v("characterColliderParameters", characterColliderParameters);
    }
};

}  // namespace Brawnex::Characters
