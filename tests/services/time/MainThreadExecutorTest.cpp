/*
 * Checks a queue that brings work from any thread onto the main thread. Actions go into a scene
 * queue or a global one, and each step takes up to five of them, looking at the scene queue first
 * each time. Steps do nothing until the executor is marked as resolved. Most tests call the step
 * by hand; the last one lets the frames of the update service drive it.
 */
#include "services/time/MainThreadExecutor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/GameTypes.h"
#include "library/singletons/SceneUpdateService.h"
#include "tests/support/EngineFixture.h"

namespace Brawnex::Services {
namespace {

class ServicesMainThreadExecutor : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        RegisterGameTypes();
        executor = engine::GameObject::Create("Executor")->AddComponent<MainThreadExecutor>();
        // Set by hand, since a step runs nothing without it.
        executor->SetIsResolved(true);
    }
    MainThreadExecutor::Action Note(std::string text) {
        // The text is captured by value because the action runs long after the argument is gone.
        return [this, text] { ran.push_back(text); };
    }

    MainThreadExecutor* executor = nullptr;
    std::vector<std::string> ran;
};

TEST_F(ServicesMainThreadExecutor, RunsAtMostFiveActionsPerStep) {
    for (int i = 1; i <= 7; ++i) executor->Run(Note(std::to_string(i)));
    executor->OnUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // The two actions left over from the first step run here, in the order they were queued.
    executor->OnUpdate();
    EXPECT_EQ(ran.size(), 7u);
    EXPECT_EQ(ran.back(), "7");
}

TEST_F(ServicesMainThreadExecutor, TheSceneQueueIsServedFirstAtEveryChoice) {
    executor->RunGlobal(Note("g1"));
    executor->RunGlobal([this] {
        ran.push_back("g2");
        executor->Run(Note("s2"));  // queued meanwhile: goes before g3
    });
    executor->RunGlobal(Note("g3"));
    executor->Run(Note("s1"));
    // Exactly five actions run, the most one step allows, so the whole order shows in a single
    // step.
    executor->OnUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"s1", "g1", "g2", "s2", "g3"}));
}

TEST_F(ServicesMainThreadExecutor, AFailingActionIsLoggedAndCountsTowardsFive) {
    executor->Run(Note("1"));
    executor->Run([] { throw std::runtime_error("action failed"); });
    executor->Run(nullptr);  // skipped without counting
    for (int i = 3; i <= 6; ++i) executor->Run(Note(std::to_string(i)));
    // The five are 1, the throwing action, 3, 4 and 5. The empty action uses up no place, and 6
    // waits for the next step.
    executor->OnUpdate();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Exception, "action failed"));
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "3", "4", "5"}));
    executor->OnUpdate();
    EXPECT_EQ(ran.back(), "6");
}

TEST_F(ServicesMainThreadExecutor, UnresolvedStepsRunNothingAndKeepTheQueues) {
    executor->SetIsResolved(false);
    executor->Run(Note("s"));
    executor->RunGlobal(Note("g"));
    executor->OnUpdate();
    EXPECT_TRUE(ran.empty());
    // Both actions survived the idle step and now run in the usual order, scene queue first.
    executor->SetIsResolved(true);
    executor->OnUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"s", "g"}));
}

TEST_F(ServicesMainThreadExecutor, ActionsFromOtherThreadsRunOnTheFramesOfTheUpdateService) {
    auto* service =
        engine::GameObject::Create("Updates")->AddComponent<Module::General::SceneUpdateService>();
    service->AddUpdatableObject(executor);
    const std::thread::id mainThread = std::this_thread::get_id();
    int count = 0;
    bool allOnMain = true;
    auto action = [&] {
        // The counter needs no lock as long as the actions run on the main thread, which the next
        // line checks.
        ++count;
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
    };
    {
        // Both threads join at the end of this block, so all 20 actions are queued before the
        // first frame.
        std::jthread a([&] {
            for (int i = 0; i < 10; ++i) executor->Run(action);
        });
        std::jthread b([&] {
            for (int i = 0; i < 10; ++i) executor->RunGlobal(action);
        });
    }
    RunFrames(1);  // registration takes effect at the end of this frame
    EXPECT_EQ(count, 0);
    // Two frames at five actions each give 10, and the next two the remaining 10.
    RunFrames(2);
    EXPECT_EQ(count, 10);
    RunFrames(2);
    EXPECT_EQ(count, 20);
    EXPECT_TRUE(allOnMain);
}

}  // namespace
}  // namespace Brawnex::Services
