#include "engine/platform/UrlOpener.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

UrlOpener::UrlOpener(Engine&) {}

UrlOpener* UrlOpener::Instance() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<UrlOpener>();
}

bool UrlOpener::Open(const std::string& url) {
    UrlOpener* opener = Instance();
    return opener && opener->OpenURL(url);
}

bool UrlOpener::OpenURL(const std::string& url) {
    // The address goes to the desktop's opener as one argument; a control
    // character (a new line, say) has no place in an address.
    const bool control = std::any_of(url.begin(), url.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f;
    });
    if (url.empty() || control) {
        Debug::LogError("UrlOpener: refused the address \"" + url + "\"");
        return false;
    }
    requests_.push_back(url);
    if (!backend_) return true;
    if (backend_->Open(url)) return true;
    Debug::LogError("UrlOpener: could not open " + url);
    return false;
}

}  // namespace engine
