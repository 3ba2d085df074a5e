#pragma once
// How far a calculated path gets.


#include "engine/reflect/EnumNames.h"

namespace engine {

enum class NavMeshPathStatus : int {
    PathComplete = 0,  // reaches the target
    PathPartial = 1,   // ends at the reachable point nearest the target
    PathInvalid = 2,   // no path: an end is off the mesh, or no mesh is loaded
};

}  // namespace engine
