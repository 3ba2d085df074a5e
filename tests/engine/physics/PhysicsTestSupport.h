/*
 * Lets a physics test build a small scene, advance it and check it. The static helpers create
 * named objects and hand back raw pointers: a Rigidbody where one was added, otherwise the
 * GameObject. The test then advances the engine in frames exactly one fixed step long and reads
 * transforms, or the strings and collisions a recorder on one of the objects has gathered.
 * Registration happens while the fixture is constructed, so a test body can add physics components
 * from its first line.
 */
#pragma once
// Shared fixture of the physics tests: a fresh engine with the physics
// components registered, helpers that build bodies and static colliders, and
// a behaviour that records the callbacks it gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace engine::test {

/// Records "<callback>:<other object name>" for every physics callback.
class PhysicsRecorder : public MonoBehaviour {
public:
    std::vector<std::string> calls;
    // Held by value, so a test can look at them after the callback has returned.
    std::vector<Collision> collisions;  // enter events, as received

    void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other.name()); }
    void OnTriggerStay(Collider& other) override {
        // Stay events are counted instead of listed, and trigger and collision stays share the one
        // counter.
        ++stays;
        (void)other;
    }
    void OnTriggerExit(Collider& other) override { Add("TriggerExit", other.name()); }
    void OnCollisionEnter(const Collision& c) override {
        // A collision without a game object is recorded as "CollisionEnter:?" instead of
        // dereferencing null.
        Add("CollisionEnter", c.gameObject() ? c.gameObject()->name() : "?");
        collisions.push_back(c);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& c) override {
        Add("CollisionExit", c.gameObject() ? c.gameObject()->name() : "?");
    }

    int stays = 0;

private:
    void Add(const char* what, const std::string& other) {
        calls.push_back(std::string(what) + ":" + other);
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    PhysicsFixture() { RegisterPhysicsComponents(); }

    static GameObject* MakeObject(const std::string& name, const Vector3& position,
                                  Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        // Parenting comes before the position, so the position written last is the one the object
        // keeps.
        if (parent) go->transform()->SetParent(parent, false);
        go->transform()->SetPosition(position);
        return go;
    }

    /// A static box whose top face is at y = 0.
    static GameObject* MakeFloor(const std::string& name = "Floor") {
        // The box is 1 high and centred at -0.5, so it spans y from -1 to 0, and x and z from -20
        // to 20. It gets no Rigidbody, which is what makes it static.
        GameObject* go = MakeObject(name, {0, -0.5f, 0});
        go->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        return go;
    }

    static Rigidbody* MakeSphereBody(const std::string& name, const Vector3& position,
                                     float radius = 0.5f, float mass = 1.0f) {
        GameObject* go = MakeObject(name, position);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }

    static Rigidbody* MakeBoxBody(const std::string& name, const Vector3& position,
                                  const Vector3& size = Vector3::one(), float mass = 1.0f) {
        GameObject* go = MakeObject(name, position);
        go->AddComponent<BoxCollider>()->SetSize(size);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }

    // One frame per fixed step: with a step of 0.02 s, Steps(250) covers 5 s.
    void Steps(int count) { RunFrames(count, Time::fixedDeltaTime()); }
};

// The tolerance holds for each axis on its own, so the distance between the points may reach about
// 1.7 times it. All three axes are reported, even if the first one fails.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::test
