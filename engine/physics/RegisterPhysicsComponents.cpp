/*
 * Enters the physics types into the shared TypeRegistry, each base ahead of the types that name it
 * as parent, then teaches Resources to load a PhysicMaterial by name. A new collider or joint type
 * belongs below its base.
 */
#include "engine/physics/RegisterPhysicsComponents.h"

#include "engine/assets/Assets.h"
#include "engine/physics/BallJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetRefCodec.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Resources.h"

namespace engine {

void RegisterPhysicsComponents() {
    // Runs first, so that the engine's own types are in place before the physics types build on
    // them.
    RegisterEngineComponents();
    auto& types = TypeRegistry::Instance();
    // Collider and Joint go straight to the registry, not through RegisterComponent; they serve
    // here as parents of the concrete types.
    types.Register<Collider, Component>("Engine.Collider");
    types.Register<Joint, Component>("Engine.Joint");
    RegisterComponent<Rigidbody, Component>("Engine.Rigidbody");
    RegisterComponent<BoxCollider, Collider>("Engine.BoxCollider");
    RegisterComponent<SphereCollider, Collider>("Engine.SphereCollider");
    RegisterComponent<CapsuleCollider, Collider>("Engine.CapsuleCollider");
    RegisterComponent<MeshCollider, Collider>("Engine.MeshCollider");
    RegisterComponent<ConfigurableJoint, Joint>("Engine.ConfigurableJoint");
    RegisterComponent<FixedJoint, Joint>("Engine.FixedJoint");
    RegisterComponent<CharacterJoint, Joint>("Engine.CharacterJoint");
    RegisterComponent<BallJoint, Joint>("Engine.BallJoint");
    types.Register<SettingsAsset>("Engine.SettingsAsset");
    types.Register<PhysicMaterial, SettingsAsset>("Engine.PhysicMaterial");
    // The name given to Resources is passed on to Assets::Load unchanged.
    Resources::RegisterLoader<PhysicMaterial>(
        [](std::string_view name) { return Assets::Load<PhysicMaterial>(name); });
}

}  // namespace engine
