/*
 * Runs a particle effect as a small state machine (stopped, playing, paused, stopping) whose
 * simulation happens in Advance. Enabling the component registers it with the EffectsSystem, which
 * calls Advance each frame; Simulate and a prewarmed Play call it directly. Advance ages the
 * particles, emits new ones through Spawn and PlaceOnShape, and calls Finish once emission is over
 * and the last particle has died.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/fx/EffectsSystem.h"

namespace engine {

namespace {
// Caps the work of one call when a huge time step meets a tiny duration.
constexpr int kMaxCycles = 1000;
}  // namespace

ParticleSystem::~ParticleSystem() {
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<EffectsSystem>()) system->Unregister(this);
}

void ParticleSystem::OnComponentAwake() {
    SetRandomSeed(seed_);
}

void ParticleSystem::OnComponentEnable() {
    if (Engine* engine = Engine::Current()) engine->Service<EffectsSystem>().Register(this);
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnComponentDisable() {
    if (Engine* engine = Engine::Current())
        if (auto* system = engine->FindService<EffectsSystem>()) system->Unregister(this);
    // An inactive effect keeps nothing: it starts afresh when shown again.
    particles_.clear();
    // Set directly instead of through Finish, so disabling raises no stopped event and runs no
    // stop action.
    state_ = State::Stopped;
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren || !gameObject()) return;
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>())
        if (child != this) f(*child);
}

// A paused system resumes with its clock and particles intact. From stopped or stopping, the
// clock, carry and burst counts start over, and particles still alive are kept.
void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing) return;
        if (ps.state_ == State::Paused) {
            ps.state_ = State::Playing;
            return;
        }
        ps.state_ = State::Playing;
        ps.time_ = 0.0f;
        ps.emitCarry_ = 0.0f;
        ps.emissionDone_ = false;
        ps.burstCycles_.assign(ps.emission_.bursts.size(), 0);
        ps.delayLeft_ = std::max(0.0f, ps.main_.startDelay.Evaluate(0.0f, ps.rng_.value()));
        if (ps.main_.prewarm && ps.main_.loop) {
            const float delay = ps.delayLeft_;
            ps.delayLeft_ = 0.0f;
            // Advance multiplies by simulationSpeed, so dividing here yields exactly one duration
            // of simulated time: duration 5 at speed 2 passes 2.5. The start delay is set aside
            // meanwhile, or it would eat into that cycle.
            ps.Advance(ps.main_.duration / std::max(ps.main_.simulationSpeed, 1e-6f));
            ps.delayLeft_ = delay;
        }
    });
}

// With live particles left, the system goes to Stopping: it emits nothing more, and Advance calls
// Finish when the last one dies.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEach(withChildren, [stopBehavior](ParticleSystem& ps) {
        if (ps.state_ == State::Stopped) return;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        if (ps.particles_.empty())
            ps.Finish();
        else
            ps.state_ = State::Stopping;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Playing || ps.state_ == State::Stopping) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps.particles_.clear();
        // A stopping system was waiting for its particles to die; with none left it finishes now.
        if (ps.state_ == State::Stopping) ps.Finish();
    });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [t, restart](ParticleSystem& ps) {
        if (restart) {
            ps.particles_.clear();
            // Makes the Play below take its full restart path instead of resuming, and raises no
            // stopped event.
            ps.state_ = State::Stopped;
        }
        if (ps.state_ != State::Playing) ps.Play(false);
        ps.Advance(t / std::max(ps.main_.simulationSpeed, 1e-6f));
        // Simulate leaves the system paused where it got to, as on a device.
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && !emissionDone_ && emission_.enabled;
}

// Particles over maxParticles are dropped, not deferred, and one that draws a lifetime of zero or
// less still uses up one of count.
void ParticleSystem::Spawn(int count) {
    const float t = main_.duration > 0.0f ? time_ / main_.duration : 0.0f;
    for (int i = 0; i < count && particleCount() < main_.maxParticles; ++i) {
        Particle p;
        p.lifetime = main_.startLifetime.Evaluate(t, rng_.value());
        if (p.lifetime <= 0.0f) continue;
        p.color = main_.startColor.Evaluate(t, rng_.value());
        p.size = main_.startSize.Evaluate(t, rng_.value());
        // Speed and placement draw from shapeRng_, so changing the shape does not shift the
        // lifetime, colour and size sequence of rng_.
        const float speed = main_.startSpeed.Evaluate(t, shapeRng_.value());
        PlaceOnShape(p);
        // PlaceOnShape has left a direction in velocity; the speed scales it afterwards.
        p.velocity = p.velocity * speed;
        particles_.push_back(p);
    }
}

void ParticleSystem::PlaceOnShape(Particle& p) {
    // Local start point and unit direction, then into world space.
    Vector3 point = Vector3::zero();
    Vector3 dir = Vector3::forward();
    const float r = shape_.enabled ? shape_.radius : 0.0f;
    // Picks points in a cube until one falls inside the unit ball, then normalises it, which
    // favours no direction. Points near the centre are rejected to avoid dividing by almost zero.
    // About half the tries succeed, so the fallback to up is very rare.
    auto unitSphere = [this] {
        for (int guard = 0; guard < 16; ++guard) {
            const Vector3 v(shapeRng_.Range(-1.0f, 1.0f), shapeRng_.Range(-1.0f, 1.0f),
                            shapeRng_.Range(-1.0f, 1.0f));
            const float m = v.sqrMagnitude();
            if (m > 1e-4f && m <= 1.0f) return v / std::sqrt(m);
        }
        return Vector3::up();
    };
    if (shape_.enabled) {
        switch (shape_.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere:
            case ParticleSystemShapeType::Mesh:
            case ParticleSystemShapeType::MeshRenderer:
            case ParticleSystemShapeType::SkinnedMeshRenderer: {
                dir = unitSphere();
                if (shape_.shapeType == ParticleSystemShapeType::Hemisphere && dir.z < 0.0f)
                    dir.z = -dir.z;
                // The cube root spreads points evenly through the volume: a draw of 0.125 lands at
                // half the radius, which encloses an eighth of the ball.
                point = dir * (r * std::cbrt(shapeRng_.value()));
                break;
            }
            case ParticleSystemShapeType::Cone:
            case ParticleSystemShapeType::Circle: {
                const float a = shapeRng_.Range(0.0f, 2.0f * Mathf::PI);
                // The square root does the same for a disc's area: a draw of 0.25 gives half the
                // radius.
                const float d = r * std::sqrt(shapeRng_.value());
                const Vector3 radial(std::cos(a), std::sin(a), 0.0f);
                if (shape_.shapeType == ParticleSystemShapeType::Circle) {
                    point = radial * d;
                    dir = radial;
                } else {
                    point = radial * d;
                    // The tilt grows from none on the axis to the full angle at the rim. With
                    // angle 45, a point halfway out gets spread 0.5, about 27 degrees.
                    const float spread = std::tan(shape_.angle * Mathf::Deg2Rad) * (d / std::max(r, 1e-4f));
                    dir = (Vector3::forward() + radial * spread).normalized();
                }
                break;
            }
            case ParticleSystemShapeType::Box:
            case ParticleSystemShapeType::Rectangle:
                // A unit-sized box around the origin; radius plays no part, and the direction
                // stays forward.
                point = Vector3(shapeRng_.Range(-0.5f, 0.5f), shapeRng_.Range(-0.5f, 0.5f),
                                shape_.shapeType == ParticleSystemShapeType::Box
                                    ? shapeRng_.Range(-0.5f, 0.5f)
                                    : 0.0f);
                break;
            case ParticleSystemShapeType::Edge:
                point = Vector3(shapeRng_.Range(-r, r), 0.0f, 0.0f);
                dir = Vector3::up();
                break;
        }
    }
    // Stored in world space, so moving the object later does not drag along particles already
    // emitted.
    if (const Transform* t = transform()) {
        p.position = t->TransformPoint(point);
        p.velocity = t->TransformDirection(dir);
    } else {
        p.position = point;
        p.velocity = dir;
    }
}

void ParticleSystem::Finish() {
    const bool wasRunning = state_ != State::Stopped;
    // Set before the event, so handlers see a stopped system and a nested Finish returns without a
    // second event.
    state_ = State::Stopped;
    if (!wasRunning) return;
    OnParticleSystemStopped.Invoke();
    GameObject* go = gameObject();
    if (!go) return;
    if (main_.stopAction == ParticleSystemStopAction::Disable) go->SetActive(false);
    if (main_.stopAction == ParticleSystemStopAction::Destroy) Object::Destroy(go);
}

void ParticleSystem::Advance(float dt) {
    // Written as a negated comparison so that a NaN step is rejected as well.
    if (state_ == State::Stopped || state_ == State::Paused || !(dt > 0.0f)) return;
    dt *= main_.simulationSpeed;

    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Dead particles go before emission, which frees their places under maxParticles for new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (state_ == State::Playing && !emissionDone_) {
        // Bursts may be set while the system plays (a playOnAwake system
        // configured after it was added): new ones start uncounted.
        burstCycles_.resize(emission_.bursts.size(), 0);
        float remaining = dt;
        // The delay is paid out of this step and the rest still emits: delay 0.3 with a step of
        // 0.5 leaves 0.2.
        if (delayLeft_ > 0.0f) {
            const float used = std::min(delayLeft_, remaining);
            delayLeft_ -= used;
            remaining -= used;
        }
        const float duration = std::max(main_.duration, 0.05f);
        // Splits the step at the end of each cycle. With duration 1, time_ 0.8 and a step of 0.5,
        // it runs 0.2, wraps, then runs 0.3.
        for (int cycle = 0; remaining > 0.0f && cycle < kMaxCycles; ++cycle) {
            const float step = std::min(remaining, duration - time_);
            const float from = time_, to = time_ + step;
            if (emission_.enabled) {
                // Fractions of a particle carry over between frames: rate 10 at 0.016 s adds 0.16,
                // so the seventh frame reaches 1.12, emits one and keeps 0.12.
                emitCarry_ += emission_.rateOverTime.Evaluate(from / duration, rng_.value()) * step;
                // A hair of slack so float frame times that add up to a whole
                // particle emit it.
                const int whole = static_cast<int>(std::floor(emitCarry_ + 1e-4f));
                // The carry may dip just below zero when the slack rounded up, so the early
                // particle is paid back.
                emitCarry_ -= static_cast<float>(whole);
                Spawn(whole);
                for (size_t b = 0; b < emission_.bursts.size(); ++b) {
                    const Burst& burst = emission_.bursts[b];
                    int& done = burstCycles_[b];
                    for (int guard = 0; guard < kMaxCycles; ++guard) {
                        // A cycleCount of zero or less repeats the burst until the duration ends.
                        if (burst.cycleCount > 0 && done >= burst.cycleCount) break;
                        const float at = burst.time + static_cast<float>(done) *
                                                          std::max(burst.repeatInterval, 1e-3f);
                        if (at > to || at >= duration) break;
                        // Repeats whose time has already passed, as for a burst added late, are
                        // counted but not spawned. One falling exactly on the end of a step fires
                        // there, and its count keeps the next step from firing it again.
                        if (at >= from)
                            Spawn(static_cast<int>(
                                std::lround(burst.count.Evaluate(at / duration, rng_.value()))));
                        ++done;
                    }
                }
            }
            time_ = to;
            remaining -= step;
            if (time_ >= duration - 1e-6f) {
                if (!main_.loop) {
                    time_ = duration;
                    emissionDone_ = true;
                    break;
                }
                time_ = 0.0f;
                // Without this reset, bursts with a limited cycleCount would not fire in the next
                // loop.
                std::fill(burstCycles_.begin(), burstCycles_.end(), 0);
            }
        }
    }
    const bool finishing = state_ == State::Stopping || (state_ == State::Playing && emissionDone_);
    // Comes last because the stop action may disable or destroy the object.
    if (finishing && particles_.empty()) Finish();
}

}  // namespace engine
