#pragma once
// Registers the UI and on-screen input component types by full name, for
// scene and prefab files and Instantiate ("Engine.UI.Button",
// "Engine.RectTransform"...), and the Font loader for Resources. Called once
// by the app and by tests, after RegisterEngineComponents; repeated calls do
// nothing.

namespace engine {

void RegisterUiComponents();

}  // namespace engine
