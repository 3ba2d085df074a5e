// Joint drives as implicit spring-dampers at the 0.02 s step: for any spring,
// damper and maximumForce, on light and heavy limbs, a damper only removes
// speed (by exactly the implicit law), a spring never adds energy and a
// damped one settles on its target. Weightless cubes (isotropic inertia, so
// a spin about any axis stays about it) on joints at their centres, many of
// them in one world.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/ConfigurableJoint.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace engine::test {
namespace {

using M = ConfigurableJointMotion;

constexpr double kStep = 0.02;

// The drive under test, and the world axis it moves the cube along or about.
enum class Kind { Slerp, AngularX, AngularYZ, Linear };
const Kind kKinds[] = {Kind::Slerp, Kind::AngularX, Kind::AngularYZ, Kind::Linear};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Slerp:
            return "slerp";
        case Kind::AngularX:
            return "angular X";
        case Kind::AngularYZ:
            return "angular YZ";
        case Kind::Linear:
            return "linear x";
    }
    return "?";
}

Vector3 KindAxis(Kind kind) {
    switch (kind) {
        case Kind::Slerp:
            return Vector3(0.6f, 0.0f, 0.8f);
        case Kind::AngularX:
            return Vector3::right();
        case Kind::AngularYZ:
            return Vector3::up();
        case Kind::Linear:
            return Vector3::right();
    }
    return Vector3::zero();
}

// Limb-like cubes: a hand, a shin, the hips (the body of the original
// report), a heavy torso.
struct Cube {
    float mass;
    float size;
};
const Cube kCubes[] = {{1.0f, 0.1f}, {4.0f, 0.25f}, {9.0f, 0.3f}, {15.0f, 0.45f}};

JointDrive Drive(float spring, float damper, float maxForce = JointDrive().maximumForce) {
    JointDrive d;
    d.positionSpring = spring;
    d.positionDamper = damper;
    d.maximumForce = maxForce;
    return d;
}

// One cube on one drive.
struct Probe {
    std::string name;
    Kind kind;
    float spring, damper, maxForce;
    Rigidbody* body;
    ConfigurableJoint* joint;
    double inertia;  // kg (linear) or kg m^2 (angular) along the drive axis
    Vector3 start;
    Quaternion target;    // rotation the spring pulls to (angular)
    Vector3 targetPoint;  // position the spring pulls to (linear)

    bool Angular() const { return kind != Kind::Linear; }
    /// rad/s or m/s along the drive's axis (the only motion there is).
    double Speed() const {
        return Angular() ? body->angularVelocity().magnitude() : body->velocity().magnitude();
    }
    /// rad or m from the spring's target (atan2: exact near the target).
    double Error() const {
        if (!Angular()) return Vector3::Distance(body->transform()->position(), targetPoint);
        const Quaternion q = Quaternion::Inverse(target) * body->transform()->rotation();
        const double s = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
        return 2.0 * std::atan2(s, std::fabs(double(q.w)));
    }
    double Energy() const {
        const double v = Speed(), e = Error();
        return 0.5 * inertia * v * v + 0.5 * spring * e * e;
    }
};

class PhysicsDrive : public PhysicsFixture {
protected:
    /// A weightless cube on a joint to the world at its centre, free only
    /// along the kind's axis (linear) or about every axis (angular), with the
    /// drive on the kind's slot and `offset` (rad or m) to go to its target.
    Probe& Add(Kind kind, const Cube& cube, const JointDrive& drive, float offset = 0.0f) {
        const Vector3 at(0.0f, 5.0f, static_cast<float>(probes_.size()) * 2.0f);
        Rigidbody* body = MakeBoxBody("Cube", at, Vector3::one() * cube.size, cube.mass);
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        body->SetAngularDrag(0.0f);
        body->SetSleepThreshold(0.0f);
        auto* joint = body->gameObject()->AddComponent<ConfigurableJoint>();
        const bool linear = kind == Kind::Linear;
        joint->SetXMotion(linear ? M::Free : M::Locked);
        joint->SetYMotion(M::Locked);
        joint->SetZMotion(M::Locked);
        for (auto set :
             {&ConfigurableJoint::SetAngularXMotion, &ConfigurableJoint::SetAngularYMotion,
              &ConfigurableJoint::SetAngularZMotion})
            (joint->*set)(linear ? M::Locked : M::Free);
        joint->SetRotationDriveMode(kind == Kind::Slerp ? RotationDriveMode::Slerp
                                                        : RotationDriveMode::XandYZ);
        if (kind == Kind::Slerp) joint->SetSlerpDrive(drive);
        if (kind == Kind::AngularX) joint->SetAngularXDrive(drive);
        if (kind == Kind::AngularYZ) joint->SetAngularYZDrive(drive);
        if (kind == Kind::Linear) joint->SetXDrive(drive);

        // The joint frame is the world's: joint space is world space, and
        // the joint pose is the inverse of the cube's own move.
        const Vector3 axis = KindAxis(kind);
        Probe p{KindName(kind),
                kind,
                drive.positionSpring,
                drive.positionDamper,
                drive.maximumForce,
                body,
                joint,
                0.0,
                at,
                Quaternion::identity(),
                at};
        char label[96];
        std::snprintf(label, sizeof label, " %g kg k=%g d=%g maxForce=%g", cube.mass, p.spring,
                      p.damper, drive.maximumForce);
        p.name += label;
        if (linear) {
            p.inertia = cube.mass;
            p.targetPoint = at + axis * offset;
            joint->SetTargetPosition(-axis * offset);
        } else {
            p.inertia = cube.mass * cube.size * cube.size / 6.0;
            p.target = Quaternion::AngleAxis(offset * Mathf::Rad2Deg, axis);
            joint->SetTargetRotation(Quaternion::Inverse(p.target));
        }
        probes_.push_back(p);
        return probes_.back();
    }

    static void Launch(Probe& p, float speed) { Launch(p, speed, KindAxis(p.kind)); }
    static void Launch(Probe& p, float speed, const Vector3& axis) {
        const Vector3 v = axis * speed;
        if (p.Angular())
            p.body->SetAngularVelocity(v);
        else
            p.body->SetVelocity(v);
    }

    std::vector<Probe> probes_;
};

// A 9 kg, 0.3 m cube with a pure damper of 5 or less once spun up to the
// speed cap (the soft row overshot in every solver iteration). A damper row
// is the implicit law I w' = I w - dt d w', so each step multiplies the
// speed by I / (I + dt d): exactly that, whatever the damper, the inertia
// or the drive slot.
TEST_F(PhysicsDrive, APureDamperOnlyRemovesSpeedByTheImplicitLaw) {
    const float dampers[] = {0.1f, 0.3f, 1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f};
    for (Kind kind : kKinds)
        for (const Cube& cube : kCubes)
            for (float d : dampers) Launch(Add(kind, cube, Drive(0.0f, d)), 3.0f);
    Steps(1);  // builds the joints; the law holds from here
    std::vector<double> start;
    for (const Probe& p : probes_) start.push_back(p.Speed());

    for (int step = 1; step <= 250; ++step) {
        Steps(1);
        for (size_t i = 0; i < probes_.size(); ++i) {
            const Probe& p = probes_[i];
            const double law = start[i] * std::pow(p.inertia / (p.inertia + kStep * p.damper),
                                                   static_cast<double>(step));
            ASSERT_NEAR(p.Speed(), law, 1e-3 * start[i] + 1e-5) << p.name << " step " << step;
        }
    }
    // The locked axes held.
    for (const Probe& p : probes_) {
        if (p.Angular())
            EXPECT_LT(Vector3::Distance(p.body->transform()->position(), p.start), 1e-3f) << p.name;
        else
            EXPECT_LT(Quaternion::Angle(p.body->transform()->rotation(), Quaternion::identity()),
                      0.1f)
                << p.name;
    }
}

// Backward Euler on the spring-damper contracts its energy (kinetic plus
// k e^2 / 2), so a spring never gains any, damped or not, and a damped one
// settles on its target within eight of its slowest time constants
// (1 / sigma, sigma the slowest decay rate of I x'' + d x' + k x = 0).
// Each cube starts 1 rad (0.3 m) off its target, thrown away from it.
TEST_F(PhysicsDrive, ASpringNeverGainsEnergyAndADampedOneSettlesOnItsTarget) {
    struct Pair {
        float spring, damper;
    };
    const Pair pairs[] = {{1, 0},     {2, 6},       {1000, 0}, {50, 10},
                          {3000, 60}, {20000, 200}, {1e6f, 0}, {1e6f, 1000}};
    for (Kind kind : kKinds)
        for (const Cube& cube : kCubes)
            for (const Pair& pair : pairs)
                Launch(Add(kind, cube, Drive(pair.spring, pair.damper),
                           kind == Kind::Linear ? 0.3f : 1.0f),
                       -2.0f);
    Steps(1);
    std::vector<double> start, last;
    std::vector<int> settleBy;
    for (const Probe& p : probes_) {
        start.push_back(p.Energy());
        const double k = p.spring, d = p.damper, disc = d * d - 4.0 * k * p.inertia;
        const double sigma =
            disc > 0 ? (d - std::sqrt(disc)) / (2.0 * p.inertia) : d / (2.0 * p.inertia);
        settleBy.push_back(d > 0 ? std::max(25, int(std::ceil(8.0 / (sigma * kStep)))) : 0);
    }
    last = start;

    // Long enough for the slowest (the softest spring on the heaviest cube).
    const int run = *std::max_element(settleBy.begin(), settleBy.end());
    for (int step = 1; step <= run; ++step) {
        Steps(1);
        for (size_t i = 0; i < probes_.size(); ++i) {
            const Probe& p = probes_[i];
            const double e = p.Energy();
            ASSERT_LE(e, last[i] * (1 + 1e-4) + 1e-7 * start[i]) << p.name << " step " << step;
            last[i] = e;
            if (step != settleBy[i]) continue;
            EXPECT_LT(e, 1e-3 * start[i]) << p.name << " at step " << step;
            EXPECT_LT(p.Error(), p.Angular() ? 0.02 : 0.006) << p.name << " at step " << step;
        }
    }
}

// maximumForce caps each drive row's impulse at maximumForce * dt: a damper
// that would stop the cube in a step slows it by at most that much a step,
// and a zero maximumForce leaves it alone. (Spun about one joint axis: the
// slerp drive's three rows are capped each on its own.)
TEST_F(PhysicsDrive, MaximumForceCapsWhatADriveDoesInAStep) {
    const float caps[] = {0.0f, 0.2f, 2.0f, 20.0f};
    for (Kind kind : kKinds)
        for (const Cube& cube : {kCubes[0], kCubes[3]})
            for (float cap : caps)
                Launch(Add(kind, cube, Drive(0.0f, 1000.0f, cap)), 3.0f,
                       kind == Kind::Slerp ? Vector3::forward() : KindAxis(kind));
    Steps(1);
    std::vector<double> last;
    for (const Probe& p : probes_) last.push_back(p.Speed());
    for (int step = 1; step <= 100; ++step) {
        Steps(1);
        for (size_t i = 0; i < probes_.size(); ++i) {
            const Probe& p = probes_[i];
            const double wanted = last[i] * kStep * p.damper / (p.inertia + kStep * p.damper);
            const double most = p.maxForce * kStep / p.inertia;
            ASSERT_NEAR(p.Speed(), last[i] - std::min(wanted, most), 1e-4 * last[i] + 1e-5)
                << p.name << " step " << step;
            last[i] = p.Speed();
        }
    }
}

// A light limb on a heavy one, both free and weightless, sharing a centre:
// the drive row's inverse inertia is both bodies' (1 / I_A + 1 / I_B), so
// the relative spin decays by the implicit law, the pair's angular momentum
// stays and its kinetic energy never grows; with 1, 6 or 20 iterations.
TEST_F(PhysicsDrive, ADamperBetweenALightAndAHeavyLimbOnlyRemovesTheirRelativeSpin) {
    for (int iterations : {1, 6, 20}) {
        Physics::SetDefaultSolverIterations(iterations);
        for (float damper : {0.1f, 2.0f, 50.0f}) {
            Rigidbody* heavy = MakeBoxBody("Heavy", {0, 5, 0}, Vector3::one() * 0.45f, 15.0f);
            Rigidbody* light = MakeBoxBody("Light", {0, 5, 0}, Vector3::one() * 0.1f, 1.0f);
            for (Rigidbody* b : {heavy, light}) {
                b->SetUseGravity(false);
                b->SetAngularDrag(0.0f);
                b->SetSleepThreshold(0.0f);
            }
            auto* joint = light->gameObject()->AddComponent<ConfigurableJoint>();
            joint->SetConnectedBody(heavy);
            joint->SetXMotion(M::Locked);
            joint->SetYMotion(M::Locked);
            joint->SetZMotion(M::Locked);
            joint->SetRotationDriveMode(RotationDriveMode::Slerp);
            joint->SetSlerpDrive(Drive(0.0f, damper));
            const Vector3 axis = Vector3(0.0f, 0.6f, 0.8f);
            light->SetAngularVelocity(axis * 3.0f);
            heavy->SetAngularVelocity(axis * -0.5f);
            const double iHeavy = 15.0 * 0.45 * 0.45 / 6.0, iLight = 1.0 * 0.1 * 0.1 / 6.0;
            auto relative = [&] {
                return (light->angularVelocity() - heavy->angularVelocity()).magnitude();
            };
            auto momentum = [&] {
                return (heavy->angularVelocity() * float(iHeavy) +
                        light->angularVelocity() * float(iLight))
                    .magnitude();
            };
            auto energy = [&] {
                const double a = heavy->angularVelocity().magnitude(),
                             b = light->angularVelocity().magnitude();
                return 0.5 * (iHeavy * a * a + iLight * b * b);
            };
            Steps(1);
            const double rel0 = relative(), l0 = momentum();
            double e = energy();
            const double factor = 1.0 / (1.0 + kStep * damper * (1.0 / iHeavy + 1.0 / iLight));
            for (int step = 1; step <= 100; ++step) {
                Steps(1);
                const std::string name = "iterations " + std::to_string(iterations) + " damper " +
                                         std::to_string(damper) + " step " + std::to_string(step);
                ASSERT_NEAR(relative(), rel0 * std::pow(factor, step), 1e-3 * rel0) << name;
                ASSERT_NEAR(momentum(), l0, 1e-3 * l0) << name;
                ASSERT_LE(energy(), e * (1 + 1e-5)) << name;
                e = energy();
            }
            Object::DestroyImmediate(heavy->gameObject());
            Object::DestroyImmediate(light->gameObject());
        }
    }
}

}  // namespace
}  // namespace engine::test
