#pragma once
// Registers the developer panel kit's named types: the panel and its parts,
// the widgets, the settings and collections, and the section behaviour base.

namespace Orvello::DevPanel {

void RegisterPanelTypes();

}  // namespace Orvello::DevPanel
