#pragma once
// The desktop's URL opener backend: SDL_OpenURL (the desktop's default
// browser or handler). Plugged in only for an interactive windowed run;
// scripted runs (frames, taps, screenshots) and tests keep recording only.

#include "engine/platform/UrlOpener.h"

namespace engine {

class SdlUrlBackend final : public UrlOpener::Backend {
public:
    bool Open(const std::string& url) override;
};

}  // namespace engine
