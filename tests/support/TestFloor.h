#pragma once
// A static floor for physics tests: a box 1 m thick whose top is at y = 0.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace engine::test {

inline GameObject* CreateFloor(float size) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({size, 1, size});
    return floor;
}

}  // namespace engine::test
