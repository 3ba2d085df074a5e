#pragma once
// A canvas service with no windows, for the sound system's tests below the UI
// layer: its events exist, its window look-ups find nothing.

#include "tests/support/ui/StubCanvasService.h"

namespace Brawnex::Audio::test {

using NoWindowsCanvasService = UI::test::StubCanvasService;

}  // namespace Brawnex::Audio::test
