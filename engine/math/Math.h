#pragma once
// Umbrella header of the math module: every value type with the engine
// conventions (y up, z forward, x right; degrees; Euler order z, x, y).

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
