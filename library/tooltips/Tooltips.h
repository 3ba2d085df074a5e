#pragma once
// Shows tooltip templates over the screens. A self-instancing singleton made by
// the start-up bootstrap.

#include "library/singletons/MonoSingleton.h"

namespace Module::General {

class Tooltips : public MonoSingleton<Tooltips> {};

}  // namespace Module::General
