#pragma once
// The panel's widget templates, one per widget class
// (settings/DevPanel/Widgets.json, naming prefabs under prefabs/DevPanel/).

#include "devtools/panel/DevMenuCollection.h"
#include "devtools/panel/Widget.h"
#include "engine/core/Ref.h"
#include "engine/scene/RefCodec.h"

namespace Orvello::DevPanel {

class WidgetsCollection : public DevMenuCollection<engine::Ref<Widget>> {};

}  // namespace Orvello::DevPanel
