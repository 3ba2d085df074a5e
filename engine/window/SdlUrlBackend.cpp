/*
 * Passes the URL to SDL_OpenURL and reports its zero result as true.
 */
#include "engine/window/SdlUrlBackend.h"

#include <SDL.h>

namespace engine {

bool SdlUrlBackend::Open(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
