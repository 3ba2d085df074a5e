#pragma once
// The bare-physics baseline the fighter and match benchmarks are read
// against: engine-layer ragdolls of the shared test prefab
// (tests/data/prefabs/PhysicsRagdoll.json, 22 capsule limbs, fixed slerp
// targets) standing on a floor, kept awake, one physics step per frame.

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/StepClock.h"
#include "engine/core/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"

namespace bench {

class RagdollBaseline {
public:
    static constexpr float kStep = 0.02f;

    /// `count` ragdolls 2 m apart on a fresh engine; `types` registers what
    /// the prefab needs (the caller's type list).
    RagdollBaseline(int count, const std::filesystem::path& sourceDir, void (*types)()) {
        engine::Debug::ClearSinks();
        types();
        engine::DataPath::SetRoot(sourceDir / "tests/data");
        engine_ = std::make_unique<engine::Engine>();
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>("PhysicsRagdoll");
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = engine::Object::Instantiate(
                prefab, engine::Vector3(2.0f * i, 0, 0), engine::Quaternion::identity());
            for (engine::Rigidbody* body : go->GetComponentsInChildren<engine::Rigidbody>())
                body->SetSleepThreshold(0.0f);
            heads_.push_back(go->transform()->Find("Pelvis/Spine1/Spine2/Chest/Neck/Head"));
        }
    }
    ~RagdollBaseline() {
        heads_.clear();
        engine_.reset();
        engine::Debug::ResetSinks();
    }
    RagdollBaseline(const RagdollBaseline&) = delete;
    RagdollBaseline& operator=(const RagdollBaseline&) = delete;

    engine::Engine& engine() { return *engine_; }

    /// Seconds per step over `steps` steps.
    StepCost Time(int steps) {
        return TimeSteps(steps, [this] { return engine_->RunFrame(kStep) >= 0; });
    }
    /// About 1.74 while they stand.
    float MeanHeadHeight() const {
        float sum = 0;
        for (engine::Transform* head : heads_) sum += head->position().y;
        return sum / static_cast<float>(heads_.size());
    }

private:
    std::unique_ptr<engine::Engine> engine_;
    std::vector<engine::Transform*> heads_;
};

}  // namespace bench
