#pragma once
// The panel's sections, in tab order (settings/DevPanel/Sections.json).

#include "devtools/panel/DevMenuCollection.h"
#include "devtools/panel/Section.h"

namespace Orvello::DevPanel {

class SectionsCollection : public DevMenuCollection<Section> {};

}  // namespace Orvello::DevPanel
