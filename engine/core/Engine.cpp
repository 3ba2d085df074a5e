/*
 * Drives each frame through a fixed order of phases, each with its own list of hooks. RunFrame
 * sets the shared clock, spends accumulated scaled time in whole physics steps, then runs the
 * per-frame phases once. Hook lists are replaced and not edited, so a running phase keeps
 * iterating its own snapshot.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Tolerance for accumulated float error: 0.02 s frames must give exactly one
// 0.02 s step each.
constexpr double kStepEpsilon = 1e-7;
}  // namespace

Engine::Engine() {
    if (g_current) Debug::LogError("A second Engine was created while one is alive");
    g_current = this;
    Time::Reset();
}

Engine::~Engine() {
    // Services go one by one from the back while g_current is still set, so their destructors can
    // reach this engine and see shuttingDown().
    shuttingDown_ = true;
    while (!services_.empty()) services_.pop_back();
    for (auto& list : hooks_) list.reset();
    if (g_current == this) g_current = nullptr;
    Time::Reset();
}

Engine* Engine::Current() {
    return g_current;
}

PhaseHookHandle Engine::AddHook(EnginePhase phase, std::function<void()> fn, int order) {
    if (!fn || phase >= EnginePhase::Count) return {};
    auto& slot = hooks_[static_cast<int>(phase)];
    auto list = slot ? std::make_shared<HookList>(*slot) : std::make_shared<HookList>();
    Hook hook{++lastHookId_, order, std::move(fn)};
    // A new hook lands behind those of equal order: adding order 0 to 0, 0, 10 inserts at index 2.
    auto pos = std::upper_bound(list->begin(), list->end(), order,
                                [](int o, const Hook& h) { return o < h.order; });
    list->insert(pos, std::move(hook));
    slot = std::move(list);
    return {lastHookId_};
}

void Engine::RemoveHook(PhaseHookHandle handle) {
    if (!handle) return;
    for (auto& slot : hooks_) {
        if (!slot) continue;
        auto it = std::find_if(slot->begin(), slot->end(),
                               [&](const Hook& h) { return h.id == handle.id; });
        if (it != slot->end()) {
            auto list = std::make_shared<HookList>(slot->begin(), it);
            list->insert(list->end(), std::next(it), slot->end());
            slot = std::move(list);
            return;
        }
    }
}

void Engine::RunPhase(EnginePhase phase) {
    // The list as it is now: hooks added or removed by a hook take effect
    // from the next phase.
    const std::shared_ptr<const HookList> list = hooks_[static_cast<int>(phase)];
    if (!list) return;
    for (const Hook& hook : *list) {
        // Caught per hook, so one that throws does not keep the later hooks and phases from
        // running.
        try {
            hook.fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Unknown exception in engine phase");
        }
    }
}

int Engine::RunFrame(float dt) {
    // Written as a negation so that NaN is refused too.
    if (!(dt >= 0.0f)) {
        Debug::LogError("RunFrame needs a non-negative frame time");
        return 0;
    }
    auto& s = Time::S();
    // The clamp affects scaled time only: with dt 0.5, a maximum of 0.1 and scale 1, deltaTime is
    // 0.1 while unscaledTime advances by 0.5.
    const float clamped = std::min(dt, s.maximumDeltaTime);
    s.unscaledDeltaTime = dt;
    s.deltaTime = clamped * s.timeScale;
    s.realtime += dt;
    s.unscaledTime += dt;

    // Physics steps: time advances by whole steps up to the frame's scaled time.
    accumulator_ += s.deltaTime;
    int steps = 0;
    const double step = s.fixedDeltaTime;
    // The remainder carries over: at a 0.02 step, a 0.05 frame runs two steps and leaves 0.01, so
    // the next 0.05 frame runs three.
    while (accumulator_ + kStepEpsilon >= step) {
        accumulator_ -= step;
        s.fixedTime += step;
        s.inFixedStep = true;
        Time::Publish();
        RunPhase(EnginePhase::FixedUpdate);
        RunPhase(EnginePhase::PhysicsSimulate);
        RunPhase(EnginePhase::PhysicsCallbacks);
        s.inFixedStep = false;
        ++steps;
    }
    // The tolerance can start a step slightly early and leave a tiny negative remainder, dropped
    // here.
    if (accumulator_ < 0) accumulator_ = 0;
    steps_ += steps;

    // Advanced after the physics steps, so fixed-step hooks run before this frame's time and
    // frameCount are set.
    s.time += s.deltaTime;
    ++s.frameCount;
    Time::Publish();
    for (auto phase : {EnginePhase::Update, EnginePhase::Coroutines, EnginePhase::LateUpdate,
                       EnginePhase::Tweens, EnginePhase::EndOfFrame, EnginePhase::Cleanup})
        RunPhase(phase);
    ++frames_;
    return steps;
}

}  // namespace engine
