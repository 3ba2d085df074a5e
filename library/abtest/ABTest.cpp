/*
 * Draws a group for each configured experiment at launch and answers later questions about it from
 * the preference store. TakePartInExperiments picks a group and SetAssignedGroup stores and
 * announces it. The lookups combine that stored name with the experiment list in ABTestSettings,
 * so a group's parameters are found only when both agree. All state lives in the preferences and
 * the settings, none in the ABTest object.
 */
#include "library/abtest/ABTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/version/VersionHandler.h"

namespace Module::General {

namespace {
// The event belongs to the running engine, so subscribers never outlive it.
struct ABTestEvents {
    explicit ABTestEvents(engine::Engine&) {}
    engine::Event<const std::string&, const std::string&> onNewGroupAssigned;
};
}  // namespace

// With no running engine, callers get a separate static event. Handlers added to it are not
// carried over to an engine that starts later.
engine::Event<const std::string&, const std::string&>& ABTest::OnNewGroupAssigned() {
    static engine::Event<const std::string&, const std::string&> detached;
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Service<ABTestEvents>().onNewGroupAssigned : detached;
}

std::string ABTest::GetAssignedGroupPrefsKey(const std::string& experimentName) {
    // For an experiment named "Arena" the key is "Arena : A/B Test assigned group". Renaming an
    // experiment or changing either constant makes stored assignments unfindable, so players are
    // drawn again.
    return experimentName + KEY_SEPARATOR + PREFS_KEY_ASSIGNED;
}

std::string ABTest::GetAssignedGroup(const std::string& experimentName) {
    return engine::PlayerPrefs::GetString(GetAssignedGroupPrefsKey(experimentName), DEFAULT_GROUP);
}

bool ABTest::WasAssignedGroupExists(const std::string& experimentName) {
    // DEFAULT_GROUP doubles as the marker for "nothing stored", so a real group must not carry
    // that name: its players would count as unassigned and be drawn at every launch.
    return GetAssignedGroup(experimentName) != DEFAULT_GROUP;
}

void ABTest::SetAssignedGroup(const std::string& experimentName, const std::string& groupName) {
    engine::PlayerPrefs::SetString(GetAssignedGroupPrefsKey(experimentName), groupName);
    // Stored and saved before the event, so a handler that reads the group back gets the new one.
    engine::PlayerPrefs::Save();
    OnNewGroupAssigned().Invoke(experimentName, groupName);
}

bool ABTest::TryGetAssignedGroup(const std::string& experimentName, std::string& groupName) {
    // Filled before the experiment is checked, so the caller gets a name even when the result is
    // false. True means only that the experiment exists; the name may still be DEFAULT_GROUP.
    groupName = GetAssignedGroup(experimentName);
    Experiment* experiment = nullptr;
    ABTestSettings* settings = ABTestSettings::Instance();
    if (settings && settings->TryGetExperiment(experimentName, experiment)) return true;
    engine::Debug::LogError("<b>ABTest:</b> There is no experiment named \"<b>" + experimentName +
                            "</b>\"");
    return false;
}

bool ABTest::TryCopyParameters(const std::string& experimentName,
                               std::shared_ptr<TestGroupParameters>& copy) {
    copy = nullptr;
    Experiment* experiment = nullptr;
    ABTestSettings* settings = ABTestSettings::Instance();
    if (!settings || !settings->TryGetExperiment(experimentName, experiment)) {
        engine::Debug::LogError("<b>ABTest:</b> There is no experiment named \"<b>" +
                                experimentName + "</b>\"");
        return false;
    }
    const std::string group = GetAssignedGroup(experimentName);
    std::shared_ptr<TestGroupParameters> shared;
    // A player not yet drawn is looked up under DEFAULT_GROUP, which ends in this error unless the
    // settings hold an entry of that name.
    if (!experiment->groupsAndParameters.TryGetValue(group, shared) || !shared) {
        engine::Debug::LogError("<b>ABTest:</b> There is no parameters for test group \"<b>" +
                                group + "</b>\"");
        return false;
    }
    // A copy of the asset's own type, so callers may change it freely.
    copy = engine::Assets::Instantiate<TestGroupParameters>(*shared);
    return true;
}

void ABTest::TakePartInExperiments() {
    // Experiments() returns a copy, so handlers run by SetAssignedGroup cannot disturb this loop
    // by changing the settings.
    for (const Experiment& experiment : ABTestSettings::Experiments()) {
        const std::string& name = experiment.experimentName;
        if (WasAssignedGroupExists(name) &&
            !VersionHandler::TryCompare(experiment.reassignCondition))
            continue;
        const auto groups = experiment.Groups();
        if (groups.empty()) {
            // An experiment without groups is a settings error; the later
            // experiments are still assigned.
            engine::Debug::LogError("<b>ABTest:</b> Experiment \"<b>" + name +
                                    "</b>\" has no groups");
            continue;
        }
        // Draws an entry, not a distinct name: with entries A, A, B the indices are 0 to 2 and A
        // owns two of them.
        const int index = engine::Random::Range(0, static_cast<int>(groups.size()));
        SetAssignedGroup(name, groups[static_cast<size_t>(index)]);
    }
}

}  // namespace Module::General
