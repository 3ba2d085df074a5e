#pragma once
// Runs the game's tutorials, one active at a time. A self-instancing singleton
// made by the start-up bootstrap; it loads and starts its tutorials at launch.

#include "library/singletons/MonoSingleton.h"

namespace Module::General {

class TutorialController : public MonoSingleton<TutorialController> {};

}  // namespace Module::General
