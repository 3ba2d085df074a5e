#pragma once
// Delayed and repeated calls inside the frame loop, on scaled or unscaled time,
// and the application's pause and resume events. A self-instancing singleton
// whose task lists are reachable statically, so any code can schedule a call.
// Adding and removing never touch the list being run: both are queued and
// applied at the start of the next update.
//
// Two tasks are "the same call" when they have the same target object and the
// same method (a member function pointer, or an explicitly named method).
// The task lists belong to the running engine, so each test starts empty.

#include <array>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "library/singletons/MonoSingleton.h"

namespace Brawnex::Services {

/// Identifies a task's method for "same call" checks.
struct MethodId {
    std::type_index type = typeid(void);
    std::array<unsigned char, 32> bytes{};
    std::string name;

    template <class T>
    static MethodId Of(void (T::*method)()) {
        MethodId id;
        id.type = typeid(method);
        static_assert(sizeof(method) <= sizeof(id.bytes));
        std::memcpy(id.bytes.data(), &method, sizeof(method));
        return id;
    }
    static MethodId Named(std::string name) {
        MethodId id;
        id.name = std::move(name);
        return id;
    }
    bool operator==(const MethodId& o) const {
        return type == o.type && bytes == o.bytes && name == o.name;
    }
    /// How the method reads in log lines.
    std::string ToString() const { return name.empty() ? "System.Action" : name; }
};

class SchedulerTask {
public:
    SchedulerTask(const void* target, MethodId methodId, std::function<void()> method,
                  float interval, bool unscaled, bool autoRemove = false);

    const void* Target;
    MethodId MethodKey;
    std::function<void()> Method;
    float Interval;
    float Elapsed = 0;
    bool AutoRemove;
    bool Paused = false;
    bool IsNeedUnscaledDeltaTime;
    /// False once a scene-object target has been destroyed (it then counts as null).
    std::function<bool()> TargetAlive;

    void CustomUpdate(float deltaTime);
    /// Interval − Elapsed, clamped to [0, Interval].
    float GetRemainingTime() const;
};

using SchedulerTaskPtr = std::shared_ptr<SchedulerTask>;

/// The scheduler's lists, one set per running engine.
struct SchedulerLists {
    explicit SchedulerLists(engine::Engine&) {}
    std::list<SchedulerTaskPtr> schedulers;
    std::vector<SchedulerTaskPtr> addList;
    std::vector<SchedulerTaskPtr> removeList;
    engine::Event<> OnApplicationPaused;
    engine::Event<> OnApplicationUnpaused;
};

class Scheduler : public Module::General::MonoSingleton<Scheduler> {
public:
    // ---- scheduling by member function -------------------------------------
    template <class T>
    static void ScheduleMethod(T* target, void (T::*method)(), float interval, bool unscaled) {
        ScheduleMethod(target, MethodId::Of(method), Bind(target, method), interval, unscaled,
                       AliveCheck(target));
    }
    template <class T>
    static SchedulerTaskPtr CallMethodWithDelay(T* target, void (T::*method)(), float delay,
                                                bool unscaled) {
        return CallMethodWithDelay(target, MethodId::Of(method), Bind(target, method), delay,
                                   unscaled, AliveCheck(target));
    }
    template <class T>
    static void UnscheduleMethod(T* target, void (T::*method)()) {
        UnscheduleMethod(target, MethodId::Of(method));
    }
    template <class T>
    static void PauseMethod(T* target, void (T::*method)()) {
        SetPaused(target, MethodId::Of(method), true);
    }
    template <class T>
    static void UnpauseMethod(T* target, void (T::*method)()) {
        SetPaused(target, MethodId::Of(method), false);
    }
    /// Instance form: a call on every scheduler update.
    template <class T>
    void ScheduleMethod(T* target, void (T::*method)()) {
        ScheduleMethod(target, method, 0.0f, false);
    }

    // ---- type-erased forms (lambdas with a named method) --------------------
    static void ScheduleMethod(const void* target, const MethodId& id, std::function<void()> method,
                               float interval, bool unscaled, std::function<bool()> alive = {});
    static SchedulerTaskPtr CallMethodWithDelay(const void* target, const MethodId& id,
                                                std::function<void()> method, float delay,
                                                bool unscaled, std::function<bool()> alive = {});
    static void UnscheduleMethod(const void* target, const MethodId& id);
    static void UnscheduleAllMethodForTarget(const void* target);
    static void UnscheduleTask(const SchedulerTaskPtr& task);
    static void SetPaused(const void* target, const MethodId& id, bool paused);
    static void PauseAllMethodForTarget(const void* target);
    static void UnpauseAllMethodForTarget(const void* target);

    static engine::Event<>& OnApplicationPaused();
    static engine::Event<>& OnApplicationUnpaused();

    /// One scheduler pass; the singleton runs it from its frame callback.
    static void RunUpdate();

    void Update() override { RunUpdate(); }
    void OnApplicationPause(bool paused) override;

    /// The running engine's lists; null when no engine runs.
    static SchedulerLists* Lists();

private:
    template <class T>
    static std::function<void()> Bind(T* target, void (T::*method)()) {
        return [target, method] { (target->*method)(); };
    }
    template <class T>
    static std::function<bool()> AliveCheck(T* target) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            engine::Ref<T> ref(target);
            return [ref] { return ref.get() != nullptr; };
        } else {
            return {};
        }
    }
    template <class Fn>
    static void ForEachTask(Fn&& fn);
};

}  // namespace Brawnex::Services
