#pragma once
// Assigns the player, once per device, to one group of each A/B experiment and
// keeps it in the preference store under "<experiment> : A/B Test assigned
// group". The draw runs in OnLaunch, after the version check; an experiment may
// ask to be drawn again on a version change.

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/log/Debug.h"
#include "library/abtest/ABTestSettings.h"
#include "library/singletons/MonoSingleton.h"

namespace Module::General {

class ABTest : public MonoSingleton<ABTest> {
public:
    static constexpr const char* KEY_SEPARATOR = " : ";
    static constexpr const char* PREFS_KEY_ASSIGNED = "A/B Test assigned group";
    static constexpr const char* DEFAULT_GROUP = "Not Assigned";

    /// (experiment name, group name) after every assignment.
    static engine::Event<const std::string&, const std::string&>& OnNewGroupAssigned();

    static std::string GetAssignedGroupPrefsKey(const std::string& experimentName);
    static std::string GetAssignedGroup(const std::string& experimentName);
    static bool WasAssignedGroupExists(const std::string& experimentName);
    static void SetAssignedGroup(const std::string& experimentName, const std::string& groupName);
    static bool TryGetAssignedGroup(const std::string& experimentName, std::string& groupName);

    /// A fresh copy of the assigned group's parameters as T. True also when the
    /// asset is not a T (then `parameters` is null), as callers expect.
    template <class T>
    static bool TryGetTestParameters(const std::string& experimentName,
                                     std::shared_ptr<T>& parameters) {
        parameters = nullptr;
        std::shared_ptr<TestGroupParameters> copy;
        if (!TryCopyParameters(experimentName, copy)) return false;
        parameters = std::dynamic_pointer_cast<T>(copy);
        return true;
    }

    void OnLaunch() override { TakePartInExperiments(); }
    static void TakePartInExperiments();

private:
    static bool TryCopyParameters(const std::string& experimentName,
                                  std::shared_ptr<TestGroupParameters>& copy);
};

}  // namespace Module::General
