#pragma once
// The scene-wide performance sampling hub the developer tools read. A
// self-instancing singleton made by the start-up bootstrap.

#include "library/singletons/MonoSingleton.h"

namespace Module::General::Analytics::Performance {

class PerformanceAnalytics : public Module::General::MonoSingleton<PerformanceAnalytics> {};

}  // namespace Module::General::Analytics::Performance
