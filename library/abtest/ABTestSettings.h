#pragma once
// A/B experiments and their groups, each group with a parameters asset.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SettingsAsset.h"
#include "library/containers/ScriptableList.h"
#include "library/containers/SerializableDictionary.h"
#include "library/singletons/ScriptableSingleton.h"
#include "library/version/VersionComparer.h"

namespace Module::General {

/// Base of every group's parameters; the game's parameter assets derive from it.
class TestGroupParameters : public engine::SettingsAsset {
public:
    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
    }
};

class Experiment {
public:
    const std::string& Name() const { return experimentName; }
    VersionComparer ReassignCondition() const { return reassignCondition; }
    SerializableDictionary<std::string, std::shared_ptr<TestGroupParameters>>& Parameters() {
        return groupsAndParameters;
    }
    /// The group names in entry order (a name entered twice occurs twice).
    std::vector<std::string> Groups() const { return groupsAndParameters.Keys(); }

    std::string experimentName;
    VersionComparer reassignCondition = VersionComparer::None;
    std::string assignedGroup;
    std::string forceReassignGroup;
    SerializableDictionary<std::string, std::shared_ptr<TestGroupParameters>> groupsAndParameters;

    template <class V>
    void Fields(V& v) {
        v("experimentName", experimentName);
        v("reassignCondition", reassignCondition);
        v("assignedGroup", assignedGroup);
        v("forceReassignGroup", forceReassignGroup);
        v("groupsAndParameters", groupsAndParameters);
    }
};

class ABTestSettings : public ScriptableSingleton<ABTestSettings> {
public:
    ScriptableList<Experiment> experiments;

    /// A snapshot of the experiments of the shared settings.
    static std::vector<Experiment> Experiments() {
        ABTestSettings* settings = Instance();
        if (!settings) return {};
        return std::vector<Experiment>(settings->experiments.begin(), settings->experiments.end());
    }
    /// The first experiment named exactly `name`.
    bool TryGetExperiment(const std::string& name, Experiment*& experiment) {
        for (auto& e : experiments) {
            if (e.experimentName == name) {
                experiment = &e;
                return true;
            }
        }
        experiment = nullptr;
        return false;
    }

    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("experiments", experiments);
    }
};

}  // namespace Module::General
