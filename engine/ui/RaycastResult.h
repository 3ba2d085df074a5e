#pragma once
// One hit of a pointer raycast: the object hit, the raycaster that found it
// and what orders it against other hits (sorting order, depth, distance).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0.0f;
    /// Order of the hit within its raycaster's results.
    float index = 0.0f;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    bool isValid() const { return module.get() != nullptr && gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
