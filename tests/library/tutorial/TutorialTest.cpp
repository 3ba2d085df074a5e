/*
 * Plays tutorials made of scripted stages through a TutorialController and checks, frame by frame,
 * when stages start, are polled and end. The stages and the controller's events write to one
 * trace, and a stage entry ends with the frame number, so order and timing are compared together.
 * The first fixture builds its tutorials in memory and lists them in TutorialSettings before the
 * controller launches; the second has them loaded from JSON files in a temporary directory. Begin
 * already polls in the frame of the call, so the frames run afterwards come on top of that first
 * poll.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/DataPath.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "library/LibraryTypes.h"
#include "library/tutorial/TutorialBehavior.h"
#include "library/tutorial/TutorialController.h"
#include "library/tutorial/TutorialSettings.h"
#include "library/tutorial/TutorialStage.h"
#include "tests/support/EngineFixture.h"

namespace Module::General {
namespace {

using State = TutorialStage::StageState;
using Trace = std::vector<std::string>;

/// Reports Running for `runningPolls` polls, then `finalState`; writes
/// "<name> <event> <frame>" to the shared trace.
class ScriptedStage : public TutorialStage {
public:
    // Restarting the count lets a replayed stage run its full script again; otherwise the old
    // count would finish it on the first poll.
    void OnInitialized() override {
        polls = 0;
        Record("init");
    }
    void Deinitialize() override { Record("deinit"); }
    State OnUpdate() override {
        Record("poll");
        // The count is compared before it is raised. With runningPolls = 3, polls 0, 1 and 2
        // report Running and the fourth call returns finalState; with 0 the first call already
        // does.
        return polls++ < runningPolls ? State::Running : finalState;
    }

    std::string label;
    // Must be set before the stage is played, because Record uses it without a check. Stage() in
    // the fixture does this.
    Trace* trace = nullptr;
    int runningPolls = 0;
    State finalState = State::Success;
    int polls = 0;

private:
    void Record(const char* what) {
        trace->push_back(label + " " + what + " " + std::to_string(engine::Time::frameCount()));
    }
};

class TickingBehavior : public TutorialBehavior {
public:
    void OnUpdate() override { ++frames; }
    void OnFixedUpdate() override { ++steps; }
    int frames = 0, steps = 0;
};

class LibraryTutorial : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseStore(nullptr);
        engine::RegisterEngineComponents();
        RegisterLibraryTypes();
        // The first stage ends on its first poll and the second on its fourth, so "fight" spans
        // four frames counting the one of Begin. The stage of "league" would need 101 polls and
        // outlasts the tests, and "empty" has no stages.
        first = Stage("s1", 0);
        second = Stage("s2", 3);
        fight = Behavior<TickingBehavior>("fight", {first, second});
        league = Behavior<TutorialBehavior>("league", {Stage("l1", 100)});
        empty = Behavior<TutorialBehavior>("empty", {});
        // The list has to be in place before Launch, since launching is what connects the listed
        // behaviours to the controller.
        TutorialSettings::Instance()->behaviors = {Listed(fight), Listed(league), Listed(empty)};

        controller =
            engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
        controller->Initialize();
        controller->Launch();
        RunFrames(1);  // OnLaunch runs one frame later
        // Subscribed after the launch frame. The done entry carries the frame number; the break
        // entry does not.
        controller->OnTutorialDone.Subscribe([this](const std::string& id) {
            trace.push_back("done " + id + " " + std::to_string(engine::Time::frameCount()));
        });
        controller->OnTutorialBreak.Subscribe(
            [this](const std::string& id) { trace.push_back("break " + id); });
    }

    std::shared_ptr<ScriptedStage> Stage(std::string label, int runningPolls) {
        auto stage = engine::Assets::CreateInstance<ScriptedStage>();
        stage->label = std::move(label);
        stage->trace = &trace;
        stage->runningPolls = runningPolls;
        return stage;
    }
    // Returns the concrete type, so a test can read the counters of TickingBehavior without a
    // cast.
    template <class B>
    std::shared_ptr<B> Behavior(std::string id, std::vector<std::shared_ptr<ScriptedStage>> list) {
        auto behavior = engine::Assets::CreateInstance<B>();
        behavior->id = std::move(id);
        for (auto& s : list) behavior->stages.emplace_back(s->label, s);
        return behavior;
    }
    // The entry holds the object beside its id, so these tutorials need no file.
    static engine::AssetRef<TutorialBehavior> Listed(std::shared_ptr<TutorialBehavior> b) {
        return {b->id, b};
    }
    Trace TakeTrace() { return std::exchange(trace, {}); }
    // Counts from start, which a test must set just before Begin; Frame(0) is then the frame of
    // that call.
    std::string Frame(int offset) const { return std::to_string(start + offset); }

    Trace trace;
    std::shared_ptr<ScriptedStage> first, second;
    std::shared_ptr<TickingBehavior> fight;
    std::shared_ptr<TutorialBehavior> league, empty;
    TutorialController* controller = nullptr;
    int start = 0;
};

TEST_F(LibraryTutorial, StagesRunInSequenceAndTheEndMarksTheTutorialCompleted) {
    EXPECT_FALSE(fight->IsTutorialCompleted());
    start = engine::Time::frameCount();
    fight->Begin();
    EXPECT_EQ(controller->ActiveTutorial(), fight.get());
    // The first stage finishes on its first poll; the second starts in the same frame.
    EXPECT_EQ(TakeTrace(),
              (Trace{"s1 init " + Frame(0), "s1 poll " + Frame(0), "s1 deinit " + Frame(0),
                     "s2 init " + Frame(0), "s2 poll " + Frame(0)}));
    // The second and third polls of s2, both still Running.
    RunFrames(2);
    EXPECT_FALSE(fight->IsTutorialCompleted());
    RunFrames(1);  // the fourth frame: the fourth poll reports Success
    EXPECT_EQ(TakeTrace(),
              (Trace{"s2 poll " + Frame(1), "s2 poll " + Frame(2), "s2 poll " + Frame(3),
                     "s2 deinit " + Frame(3), "done fight " + Frame(3)}));
    EXPECT_TRUE(fight->IsTutorialCompleted());
    // Completion is stored under a key that ends with the tutorial's id, so it is kept per
    // tutorial.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialBehavior : fight"), 1);
    EXPECT_EQ(controller->ActiveTutorial(), nullptr);
    EXPECT_FALSE(fight->Sequencer()->IsPlaying());

    // A completed tutorial can be begun again; any finished result moves on.
    for (State result : {State::None, State::Failure}) {
        first->finalState = result;
        // The finished run used up the queue; it has to be filled again before the next Begin.
        fight->ReloadSequencer();
        TakeTrace();
        fight->Begin();
        // If the last entry is a poll of s2 in this frame, then None and Failure let the sequence
        // go on just as Success does.
        EXPECT_EQ(TakeTrace().back(), "s2 poll " + std::to_string(engine::Time::frameCount()))
            << engine::EnumName(result);
        // Polls two to four of s2, which end the tutorial.
        RunFrames(3);
        EXPECT_EQ(controller->ActiveTutorial(), nullptr);
    }
}

TEST_F(LibraryTutorial, ATutorialWithoutStagesIsDoneAsSoonAsItPlays) {
    start = engine::Time::frameCount();
    empty->Begin();
    // No frame has to run: the done event comes within Begin itself.
    EXPECT_EQ(TakeTrace(), (Trace{"done empty " + Frame(0)}));
    EXPECT_TRUE(empty->IsTutorialCompleted());
    EXPECT_FALSE(league->IsTutorialCompleted());
}

TEST_F(LibraryTutorial, MisuseIsLoggedAndChangesNothing) {
    // Drops what was logged during set-up, because the warnings are counted below.
    log().Clear();
    fight->Begin();
    league->Begin();
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "Tutorial with id \"fight\" already launched."));
    EXPECT_EQ(controller->ActiveTutorial(), fight.get());
    // The refused tutorial must not have started its own sequence either.
    EXPECT_FALSE(league->Sequencer()->IsPlaying());

    fight->Sequencer()->Play();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "TutorialSequencer for fight is already playing!"));

    EXPECT_TRUE(controller->TryStopTutorial());
    EXPECT_FALSE(controller->TryBeginTutorial("missing"));
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error,
                       "There is no tutorial with id \"missing\" in tutorials collection."));
    EXPECT_FALSE(controller->TryStopTutorial());
    EXPECT_FALSE(controller->TryDoneTutorial());
    // One from playing a sequencer twice, one from stopping and one from finishing with no active
    // tutorial. The refused Begin and the unknown id are errors and do not count here.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "No active tutorials."));
}

TEST_F(LibraryTutorial, StopBreaksTheActiveTutorialAndReloadsTheStoppedOne) {
    fight->Begin();
    // By now s1 is over and s2 is the current stage, so s2 is the one to be deinitialised.
    RunFrames(1);
    TakeTrace();
    fight->Stop();  // the current stage is deinitialised, the queue refilled
    // The break event comes before the stage is deinitialised.
    EXPECT_EQ(TakeTrace(),
              (Trace{"break fight", "s2 deinit " + std::to_string(engine::Time::frameCount())}));
    // Both stages are queued again, including s1, which had already finished.
    EXPECT_EQ(fight->Sequencer()->Count(), 2u);
    // More frames than s2 would have needed, so a sequence still running would show in the trace.
    RunFrames(5);
    EXPECT_TRUE(TakeTrace().empty());
    EXPECT_FALSE(fight->IsTutorialCompleted());
    fight->Begin();  // plays again from the first stage
    EXPECT_EQ(TakeTrace().front(), "s1 init " + std::to_string(engine::Time::frameCount()));

    // Stopping another behaviour ends the active one and reloads only its own queue.
    league->Stop();
    // There is no deinit entry for s2: the active tutorial is given up, but its stage is not
    // ended, and its sequencer still reports playing.
    EXPECT_EQ(TakeTrace(), (Trace{"break fight"}));
    EXPECT_EQ(controller->ActiveTutorial(), nullptr);
    EXPECT_EQ(league->Sequencer()->Count(), 1u);
    EXPECT_TRUE(fight->Sequencer()->IsPlaying());
}

TEST_F(LibraryTutorial, OnlyTheActiveTutorialGetsTheTicks) {
    RunFrames(2);
    EXPECT_EQ(fight->frames, 0);
    fight->Begin();
    RunFrames(2);
    // Begin itself does not count as a tick: two frames give two updates and two fixed steps.
    EXPECT_EQ(fight->frames, 2);
    EXPECT_EQ(fight->steps, 2);
    RunFrames(2);  // the sequence has ended
    // The sequence ends in the first of these two frames, and the behaviour still gets its update
    // in that frame: 2 + 1 = 3.
    EXPECT_EQ(fight->frames, 3);
}

TEST_F(LibraryTutorial, DelayedCallsWaitScaledTimeOnTheController) {
    fight->Begin();  // gives the stages their owner
    engine::Time::SetTimeScale(0.5f);
    int calls = 0;
    fight->Invoke([&] { ++calls; }, 0.1f);
    // Adds 10 instead of 1, so a cancelled call that ran anyway would be visible in the total.
    const auto cancelled = second->Invoke([&] { calls += 10; }, 0.1f);
    EXPECT_TRUE(cancelled);
    second->StopRoutine(cancelled);
    RunFrames(9);  // 0.09 s of scaled time
    EXPECT_EQ(calls, 0);
    // At 0.01 s of scaled time per frame, eleven frames make 0.11 s and pass the delay of 0.1 s.
    RunFrames(2);
    EXPECT_EQ(calls, 1);

    // Belongs to no behaviour, so it has no controller to wait on: the handle is empty, and the
    // error uses the object's name, not the label.
    auto stray = Stage("stray", 0);
    stray->SetName("Stray");
    EXPECT_FALSE(stray->Invoke([] {}, 0));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "TutorialStage Stray has no tutorial; it is not initialized"));
}

class LibraryTutorialSettings : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        RegisterLibraryTypes();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        root = std::filesystem::temp_directory_path() /
               ("tutorial_settings_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "settings" / "Tutorial");
        Write("TutorialSettings", R"({"behaviors": ["Tutorial/Fight", "Tutorial/Missing"]})");
        // The same stage is listed twice on purpose; the duplicate is kept and the queue holds 2.
        Write("Tutorial/Fight", R"({"id": "fight", "stages": ["Tutorial/Hit", "Tutorial/Hit"]})");
        Write("Tutorial/Hit", "{}");
        // Remembered before the switch so that TearDown can put it back for later tests.
        savedRoot = engine::DataPath::Root();
        engine::DataPath::SetRoot(root);
    }
    void TearDown() override {
        // Restored before the directory is deleted, so the data path does not point at a removed
        // directory.
        engine::DataPath::SetRoot(savedRoot);
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // return. The folder must already exist, as a stream does not create it.
        std::ofstream(root / "settings" / (name + ".json")) << text;
    }
    std::filesystem::path root, savedRoot;
};

TEST_F(LibraryTutorialSettings, LaunchLoadsTheListedTutorialsWithTheirStages) {
    engine::PlayerPrefs::UseStore(nullptr);
    auto* controller =
        engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
    controller->Initialize();
    // Called directly, so no frame has to run before the results are checked.
    controller->OnLaunch();
    const auto& behaviors = TutorialSettings::Instance()->Behaviors();
    // The missing asset keeps its place in the list as an empty entry, so code that walks the list
    // has to test each one.
    ASSERT_EQ(behaviors.size(), 2u);
    ASSERT_TRUE(behaviors[0]);
    EXPECT_FALSE(behaviors[1]);  // a missing asset is skipped
    EXPECT_EQ(behaviors[0]->ID(), "fight");
    EXPECT_EQ(behaviors[0]->Controller(), controller);
    EXPECT_EQ(behaviors[0]->Sequencer()->Count(), 2u);
    EXPECT_TRUE(controller->TryBeginTutorial("fight"));
}

}  // namespace
}  // namespace Module::General
