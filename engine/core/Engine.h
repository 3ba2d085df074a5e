#pragma once
// The engine loop. `RunFrame(dt)` advances one frame with a fixed clock:
// physics steps while enough scaled time has accumulated, then the frame phase,
// the late phase, tweens, end of frame and deferred destruction. Modules attach
// to the loop through phase hooks, so the order below is the one place that
// fixes when each of them runs.
//
// One Engine is alive at a time (the app's or a test fixture's); constructing
// it resets the clock and the shared services.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Loop phases in the order they run. The physics phases repeat once per step.
enum class EnginePhase : int {
    FixedUpdate = 0,   // scene behaviours' FixedUpdate, fixed tickables
    PhysicsSimulate,   // one simulation step of fixedDeltaTime
    PhysicsCallbacks,  // trigger and collision callbacks, then fixed-step tweens
    Update,            // scene behaviours' Update, tickables, scheduler
    Coroutines,        // coroutines resumed after Update
    LateUpdate,        // scene behaviours' LateUpdate, late tickables
    Tweens,            // the tween runner's frame update
    EndOfFrame,        // end-of-frame coroutines
    Cleanup,           // deferred destroys
    Count
};

struct PhaseHookHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The live engine, or null.
    static Engine* Current();

    /// Advances one frame of `dt` unscaled seconds. Returns the number of physics
    /// steps that ran.
    int RunFrame(float dt);

    /// Runs `fn` in `phase` every frame (every step for the physics phases).
    /// Within a phase, hooks run by ascending `order`, then in adding order.
    PhaseHookHandle AddHook(EnginePhase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(PhaseHookHandle handle);

    /// The engine's instance of a service module (scene manager, tween runner,
    /// physics world...), made on first use as `T(Engine&)`; its constructor
    /// usually adds its phase hooks. Services die with the engine, newest
    /// first, so every test gets fresh ones.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto ptr = std::make_shared<T>(*this);
        T& ref = *ptr;
        services_.push_back({&kServiceKey<T>, std::static_pointer_cast<void>(std::move(ptr))});
        return ref;
    }
    /// The service if it was made, else null.
    template <class T>
    T* FindService() {
        for (auto& s : services_)
            if (s.key == &kServiceKey<T>) return static_cast<T*>(s.ptr.get());
        return nullptr;
    }

    /// True while the destructor tears the services down; code that would
    /// make a service on first use must not do so then.
    bool shuttingDown() const { return shuttingDown_; }

    /// Frames run so far by this engine.
    int64_t frames() const { return frames_; }
    int64_t physicsSteps() const { return steps_; }

private:
    struct Hook {
        uint64_t id;
        int order;
        std::function<void()> fn;
    };
    void RunPhase(EnginePhase phase);

    // One address per service type: lookups compare pointers, where type
    // ids would compare mangled names.
    template <class T>
    static inline const char kServiceKey = 0;
    struct ServiceSlot {
        const char* key;
        std::shared_ptr<void> ptr;
    };
    // Copied on write: a phase runs the list as it was when the phase began
    // (a hook may add or remove hooks) without copying it every phase.
    using HookList = std::vector<Hook>;
    std::shared_ptr<const HookList> hooks_[static_cast<int>(EnginePhase::Count)];
    std::vector<ServiceSlot> services_;
    uint64_t lastHookId_ = 0;
    double accumulator_ = 0.0;
    int64_t frames_ = 0;
    int64_t steps_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace engine
