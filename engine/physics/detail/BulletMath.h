#pragma once
// Conversions between the engine's math types and Bullet's. Both use the
// same component order and the same formulas (cross product, quaternion
// product), so the values pass through unchanged. Private to engine/physics.

#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}
inline btTransform MakeTransform(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

}  // namespace engine::detail
