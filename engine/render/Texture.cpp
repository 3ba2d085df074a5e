/*
 * Keeps one process-wide set of the addresses of living textures, guarded by a mutex. Constructors
 * and the destructor go through Track, and the two counters read the set under the same lock.
 */
#include "engine/render/Texture.h"

#include <mutex>
#include <unordered_set>

namespace engine {

namespace {

struct LiveTextures {
    std::mutex mutex;
    std::unordered_set<const Texture*> set;
};

// Leaked on purpose: textures held by statics die after any ordinary static.
LiveTextures& Live() {
    static auto* live = new LiveTextures;
    return *live;
}

}  // namespace

// Only the sign of delta matters: positive inserts this address, anything else erases it.
void Texture::Track(int delta) {
    LiveTextures& live = Live();
    std::lock_guard lock(live.mutex);
    if (delta > 0)
        live.set.insert(this);
    else
        live.set.erase(this);
}

int64_t Texture::liveCount() {
    LiveTextures& live = Live();
    std::lock_guard lock(live.mutex);
    return static_cast<int64_t>(live.set.size());
}

int64_t Texture::liveBytes() {
    LiveTextures& live = Live();
    std::lock_guard lock(live.mutex);
    int64_t bytes = 0;
    // Widened to 64 bits before multiplying, so large sides cannot overflow int; 16 x 16 gives
    // 1024.
    for (const Texture* t : live.set)
        bytes += static_cast<int64_t>(t->width) * static_cast<int64_t>(t->height) * 4;
    return bytes;
}

}  // namespace engine
