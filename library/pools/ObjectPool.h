#pragma once
// The scene-wide pool of reusable clones, one pool per prototype. A
// self-instancing singleton made by the start-up bootstrap.

#include "library/singletons/MonoSingleton.h"

namespace Module::General {

class ObjectPool : public MonoSingleton<ObjectPool> {};

}  // namespace Module::General
