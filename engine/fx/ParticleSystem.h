#pragma once
// A particle effect (punch sparks, knock-out stars, confetti, gas, fire).
// Headless it simulates what game code can observe: playing, paused and
// stopped states, the system clock over its duration (looping or not), start
// delay, emission by rate and bursts, and each particle's lifetime, so
// particleCount, isPlaying, isEmitting and isStopped behave as on a device.
// Particles also move from where the shape emitted them at their start
// speed, in world space, which is what the front end draws.
//
// Simulated once per frame after the scene's Update callbacks, on scaled time
// (or unscaled with main().useUnscaledTime) times main().simulationSpeed.
// Play/Stop/Pause/Clear act on child systems too unless withChildren is false.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/fx/MinMaxCurve.h"
#include "engine/fx/MinMaxGradient.h"
#include "engine/reflect/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class ParticleSystemStopBehavior : int { StopEmittingAndClear = 0, StopEmitting = 1 };

enum class ParticleSystemStopAction : int { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

enum class ParticleSystemShapeType : int {
    Sphere = 0,
    Hemisphere = 2,
    Cone = 4,
    Box = 5,
    Mesh = 6,
    Circle = 10,
    Edge = 12,
    MeshRenderer = 13,
    SkinnedMeshRenderer = 14,
    Rectangle = 18
};

class ParticleSystem final : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool prewarm = false;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxGradient startColor = Color::white();
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

        template <class V>
        void Fields(V& v) {
            v("duration", duration);
            v("loop", loop);
            v("prewarm", prewarm);
            v("startDelay", startDelay);
            v("startLifetime", startLifetime);
            v("startSpeed", startSpeed);
            v("startSize", startSize);
            v("startColor", startColor);
            v("simulationSpeed", simulationSpeed);
            v("useUnscaledTime", useUnscaledTime);
            v("playOnAwake", playOnAwake);
            v("maxParticles", maxParticles);
            v("stopAction", stopAction);
        }
    };
    struct Burst {
        float time = 0.0f;
        MinMaxCurve count = 30.0f;
        int cycleCount = 1;  // 0 = every interval for ever
        float repeatInterval = 0.01f;

        template <class V>
        void Fields(V& v) {
            v("time", time);
            v("count", count);
            v("cycleCount", cycleCount);
            v("repeatInterval", repeatInterval);
        }
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;

        template <class V>
        void Fields(V& v) {
            v("enabled", enabled);
            v("rateOverTime", rateOverTime);
            v("bursts", bursts);
        }
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        std::shared_ptr<Mesh> mesh;
        float radius = 1.0f;
        float angle = 25.0f;

        template <class V>
        void Fields(V& v) {
            v("enabled", enabled);
            v("shapeType", shapeType);
            v("mesh", mesh);
            v("radius", radius);
            v("angle", angle);
        }
    };
    struct Particle {
        float age = 0.0f;
        float lifetime = 0.0f;
        Color color;
        float size = 1.0f;
        /// World space: emitted from the shape, moving at startSpeed.
        Vector3 position;
        Vector3 velocity;
    };

    ~ParticleSystem() override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }

    /// Starts (or resumes when paused); a stopped system restarts its clock.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Adds `count` particles now (capped by maxParticles).
    void Emit(int count);
    /// Advances by `t` seconds as if that much time had passed.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    /// Playing, or finishing its particles after a non-looping run.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Not playing and no particle left.
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    /// Playing or with live particles.
    bool IsAlive() const { return state_ != State::Stopped; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    uint32_t randomSeed() const { return seed_; }
    void SetRandomSeed(uint32_t seed) {
        seed_ = seed;
        rng_.InitState(seed);
        shapeRng_.InitState(seed ^ 0x9E3779B9u);
    }

    /// Raised when the system has stopped and its last particle died
    /// (stopAction Callback, or any stop action).
    Event<> OnParticleSystemStopped;

    /// One frame of `dt` seconds (the effects system calls it).
    void Advance(float dt);

    template <class V>
    void Fields(V& v) {
        Behaviour::Fields(v);
        v("main", main_);
        v("emission", emission_);
        v("shape", shape_);
        v("randomSeed", seed_);
    }

protected:
    void OnComponentAwake() override;
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    enum class State { Stopped, Playing, Paused, Stopping };
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void Spawn(int count);
    void PlaceOnShape(Particle& p);
    void Finish();

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    uint32_t seed_ = 1;
    Rng rng_{1};
    // Emission points draw from their own stream, so where particles start
    // never changes their lifetimes, colours or sizes.
    Rng shapeRng_{1};
    State state_ = State::Stopped;
    float time_ = 0.0f;  // into the current cycle
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;  // fractional particles owed by the rate
    bool emissionDone_ = false;
    std::vector<int> burstCycles_;
    std::vector<Particle> particles_;
};

}  // namespace engine
