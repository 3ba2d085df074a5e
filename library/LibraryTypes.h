#pragma once
// Registers the general library's named types with the engine's type registry.
// Called once at start-up, after the engine's own registration; idempotent.
//
// The self-instancing services are met by the start-up bootstrap in
// registration order, so they are registered apart, in the order the game's
// composition fixes (RegisterLibrarySelfInstancing and
// RegisterABTestSelfInstancing).

namespace Module::General {

/// Records, settings assets and components of the library.
void RegisterLibraryTypes();
/// ObjectPool, VersionHandler, TutorialController, AutoReferencesManager,
/// PerformanceAnalytics and Tooltips, in that order.
void RegisterLibrarySelfInstancing();
/// The A/B test module's service.
void RegisterABTestSelfInstancing();

}  // namespace Module::General
