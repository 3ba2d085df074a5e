/*
 * Keeps timed calls in the running engine's lists and steps them once per frame. Scheduling fills
 * addList and unscheduling fills removeList; RunUpdate applies both, then gives each task its
 * scaled or unscaled frame time, and the task decides whether its call is due. Pausing and
 * interval changes act on the tasks directly, without waiting for the next update. With no engine
 * running, scheduling does nothing.
 */
#include "services/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "library/extensions/TextConvert.h"

namespace Brawnex::Services {

SchedulerTask::SchedulerTask(const void* target, MethodId methodId, std::function<void()> method,
                             float interval, bool unscaled, bool autoRemove)
    : Target(target),
      MethodKey(std::move(methodId)),
      Method(std::move(method)),
      Interval(interval),
      AutoRemove(autoRemove),
      IsNeedUnscaledDeltaTime(unscaled) {}

void SchedulerTask::CustomUpdate(float deltaTime) {
    // A paused task gathers no time, so it resumes with the wait it had left.
    if (!Target || !Method || Paused || (TargetAlive && !TargetAlive())) return;
    Elapsed += deltaTime;
    if (Elapsed < Interval) return;
    // The overshoot carries over; at most one call per update.
    Elapsed -= Interval;
    if (AutoRemove) {
        // The lists hold shared pointers, so the task looks up its own. The removal is applied
        // before the next pass runs, which keeps this to a single call.
        if (auto* lists = Scheduler::Lists()) {
            for (const auto& t : lists->schedulers) {
                if (t.get() == this) {
                    lists->removeList.push_back(t);
                    break;
                }
            }
        }
    }
    Method();
}

float SchedulerTask::GetRemainingTime() const {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; a negative interval gives 0.
    return std::clamp(Interval - Elapsed, 0.0f, std::max(Interval, 0.0f));
}

SchedulerLists* Scheduler::Lists() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->Service<SchedulerLists>() : nullptr;
}

template <class Fn>
void Scheduler::ForEachTask(Fn&& fn) {
    SchedulerLists* lists = Lists();
    if (!lists) return;
    for (const auto& t : lists->schedulers) fn(t);
    // Tasks still waiting to join are visited too, so a call can be changed or cancelled in the
    // frame that scheduled it. The callback must not add to either list while it is being walked.
    for (const auto& t : lists->addList) fn(t);
}

void Scheduler::ScheduleMethod(const void* target, const MethodId& id, std::function<void()> method,
                               float interval, bool unscaled, std::function<bool()> alive) {
    SchedulerLists* lists = Lists();
    if (!lists) return;
    bool found = false;
    ForEachTask([&](const SchedulerTaskPtr& t) {
        if (t->Target != target || !(t->MethodKey == id)) return;
        found = true;
        engine::Debug::Log("Scheduler: update interval for method " + id.ToString() +
                           " from: " + Module::General::ToText(t->Interval) +
                           " to: " + Module::General::ToText(interval));
        // A task already present keeps its method, its time scale and its alive check; only the
        // interval changes and the wait starts over.
        t->Interval = interval;
        t->Elapsed = 0;
    });
    if (found) return;
    auto task = std::make_shared<SchedulerTask>(target, id, std::move(method), interval, unscaled);
    task->TargetAlive = std::move(alive);
    lists->addList.push_back(std::move(task));
}

SchedulerTaskPtr Scheduler::CallMethodWithDelay(const void* target, const MethodId& id,
                                                std::function<void()> method, float delay,
                                                bool unscaled, std::function<bool()> alive) {
    SchedulerLists* lists = Lists();
    if (!lists) return nullptr;
    // No search for the same call here: two requests give two tasks, and each fires once.
    auto task =
        std::make_shared<SchedulerTask>(target, id, std::move(method), delay, unscaled, true);
    task->TargetAlive = std::move(alive);
    lists->addList.push_back(task);
    return task;
}

void Scheduler::UnscheduleMethod(const void* target, const MethodId& id) {
    SchedulerLists* lists = Lists();
    if (!lists) return;
    std::vector<SchedulerTaskPtr> matches;
    ForEachTask([&](const SchedulerTaskPtr& t) {
        if (t->Target == target && t->MethodKey == id) matches.push_back(t);
    });
    // Takes effect at the next update, so a task whose turn is still to come in the current pass
    // can run once more.
    for (auto& t : matches) lists->removeList.push_back(t);
}

void Scheduler::UnscheduleAllMethodForTarget(const void* target) {
    SchedulerLists* lists = Lists();
    if (!lists) return;
    std::vector<SchedulerTaskPtr> matches;
    ForEachTask([&](const SchedulerTaskPtr& t) {
        if (t->Target == target) matches.push_back(t);
    });
    for (auto& t : matches) lists->removeList.push_back(t);
}

void Scheduler::UnscheduleTask(const SchedulerTaskPtr& task) {
    if (SchedulerLists* lists = Lists(); lists && task) lists->removeList.push_back(task);
}

void Scheduler::SetPaused(const void* target, const MethodId& id, bool paused) {
    ForEachTask([&](const SchedulerTaskPtr& t) {
        if (t->Target == target && t->MethodKey == id) t->Paused = paused;
    });
}

void Scheduler::PauseAllMethodForTarget(const void* target) {
    ForEachTask([&](const SchedulerTaskPtr& t) {
        if (t->Target == target) t->Paused = true;
    });
}

void Scheduler::UnpauseAllMethodForTarget(const void* target) {
    ForEachTask([&](const SchedulerTaskPtr& t) {
        if (t->Target == target) t->Paused = false;
    });
}

engine::Event<>& Scheduler::OnApplicationPaused() {
    // Gives callers a valid event when no engine runs; listeners added to it are not carried over
    // to an engine's lists.
    static engine::Event<> detached;
    SchedulerLists* lists = Lists();
    return lists ? lists->OnApplicationPaused : detached;
}

engine::Event<>& Scheduler::OnApplicationUnpaused() {
    static engine::Event<> detached;
    SchedulerLists* lists = Lists();
    return lists ? lists->OnApplicationUnpaused : detached;
}

void Scheduler::RunUpdate() {
    SchedulerLists* lists = Lists();
    if (!lists) return;
    // Additions go first, so a task scheduled and cancelled between two updates is found by the
    // removal and never runs.
    if (!lists->addList.empty()) {
        for (auto& t : lists->addList) lists->schedulers.push_back(t);
        lists->addList.clear();
    }
    if (!lists->removeList.empty()) {
        for (auto& t : lists->removeList) {
            // A task queued for removal twice is simply not found the second time.
            auto it = std::find(lists->schedulers.begin(), lists->schedulers.end(), t);
            if (it != lists->schedulers.end()) lists->schedulers.erase(it);
        }
        lists->removeList.clear();
    }
    const float scaled = engine::Time::deltaTime();
    const float unscaled = engine::Time::unscaledDeltaTime();
    // Iterate a snapshot: removal only ever happens at the start of an update,
    // but a method may schedule (which only touches addList).
    const std::vector<SchedulerTaskPtr> pass(lists->schedulers.begin(), lists->schedulers.end());
    for (const auto& t : pass) t->CustomUpdate(t->IsNeedUnscaledDeltaTime ? unscaled : scaled);
}

void Scheduler::OnApplicationPause(bool paused) {
    if (paused)
        OnApplicationPaused().Invoke();
    else
        OnApplicationUnpaused().Invoke();
}

}  // namespace Brawnex::Services
