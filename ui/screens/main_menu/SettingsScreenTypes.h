#pragma once
// Registers the settings screen's and the rate-us flow's named types: the
// settings buttons, the options part, popup and gear panel, the name field,
// the version label, the rate-us controller and popup, and their records.

namespace Brawnex::UI {

void RegisterSettingsScreenTypes();

}  // namespace Brawnex::UI
