#pragma once
// Forward declarations of the physics module's public types, for headers that
// only name them (pointers, references, return types).

namespace engine {

class Rigidbody;
class Collider;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class MeshCollider;
class PhysicMaterial;
class Joint;
class ConfigurableJoint;
class CharacterJoint;
class FixedJoint;
class BallJoint;
class Collision;
class ContactPoint;
class RaycastHit;
struct LayerMask;
struct JointDrive;

}  // namespace engine
