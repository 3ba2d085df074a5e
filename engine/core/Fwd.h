#pragma once
// Forward declarations of the core module's scene-object types, for headers
// that only name them (pointers, references, return types).

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;
class MonoBehaviour;
class Transform;
class Scene;
template <class T>
class Ref;

}  // namespace engine
