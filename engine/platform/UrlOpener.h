#pragma once
// Opens an address in the platform's browser or store app, one per engine.
// Headless (the default and the tests) it only records the addresses; the
// windowed front end of an interactive run plugs in a Backend that hands them
// to the desktop. Called by the settings screen's link button and the rate-us
// flow.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class UrlOpener {
public:
    /// What a desktop supplies (SDL_OpenURL in the windowed front end).
    class Backend {
    public:
        virtual ~Backend() = default;
        /// False when the platform could not open the address.
        virtual bool Open(const std::string& url) = 0;
    };

    explicit UrlOpener(Engine& engine);

    /// The running engine's opener; null without an engine.
    static UrlOpener* Instance();
    /// Instance()->OpenURL(url); false without an engine.
    static bool Open(const std::string& url);

    /// Records `url` and hands it to the backend. An empty address or one with
    /// a control character is refused with an error. False when refused or
    /// when the backend failed; true when only recorded.
    bool OpenURL(const std::string& url);

    /// Replaces the backend; null goes back to recording only.
    void SetBackend(std::shared_ptr<Backend> backend) { backend_ = std::move(backend); }
    bool hasBackend() const { return backend_ != nullptr; }

    /// Every address accepted so far, in order.
    const std::vector<std::string>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

private:
    std::shared_ptr<Backend> backend_;
    std::vector<std::string> requests_;
};

}  // namespace engine
