#pragma once
// Registers the physics component types for scene and prefab files
// ("Engine.Rigidbody", "Engine.BoxCollider", "Engine.ConfigurableJoint"...)
// and the PhysicMaterial asset type (settings asset, also loadable through
// Resources for collider fields). Called once by the app and by tests;
// repeated calls do nothing new.

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
