#pragma once
// Registers the general library's named types (saved records, self-instancing
// services, settings assets) with the engine's type registry. Called once at
// start-up, after the engine's own registration; idempotent.

namespace Module::General {

void RegisterLibraryTypes();

}  // namespace Module::General
