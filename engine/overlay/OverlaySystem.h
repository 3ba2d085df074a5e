#pragma once
// The debug overlay's per-engine service: keeps the drawers (debug views
// that draw with the immediate-mode calls of Overlay), runs them once per
// frame at the start of the end-of-frame phase, checks that scopes are
// balanced, records every call and forwards it to the drawing backend when
// there is one. Game code uses the Overlay facade; tests use recorder().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/overlay/IOverlayBackend.h"
#include "engine/overlay/OverlayRecorder.h"

namespace engine {

struct OverlayDrawerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class OverlaySystem {
public:
    /// Hook order in EnginePhase::EndOfFrame: before end-of-frame coroutines.
    static constexpr int kDrawOrder = -1000;
    static constexpr int kDefaultFontSize = 14;

    explicit OverlaySystem(Engine& engine);
    ~OverlaySystem();
    OverlaySystem(const OverlaySystem&) = delete;
    OverlaySystem& operator=(const OverlaySystem&) = delete;

    /// The running engine's overlay (made on first use), or null.
    static OverlaySystem* Instance();

    OverlayDrawerHandle AddDrawer(std::function<void()> draw);
    void RemoveDrawer(OverlayDrawerHandle handle);

    /// Runs every drawer as one overlay frame (the engine does this each frame).
    void DrawFrame();

    OverlayRecorder& recorder() { return recorder_; }
    /// Null headless. The overlay owns it.
    void SetBackend(std::unique_ptr<IOverlayBackend> backend);
    IOverlayBackend* backend() const { return backend_.get(); }

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);

    // ---- calls (see Overlay) ---------------------------------------------------
    void Begin(OverlayCallKind kind, std::string_view text, const Rect* rect);
    void End(OverlayCallKind endKind);
    void Label(std::string_view text);
    bool Button(std::string_view label);
    std::string TextArea(std::string_view text);
    Vector2 BeginScrollView(Vector2 scrollPosition);
    void Space(float pixels);

private:
    struct Drawer {
        uint64_t id;
        std::function<void()> draw;
    };
    struct Scope {
        OverlayCallKind begin;
        std::string window;
    };
    OverlayCall MakeCall(OverlayCallKind kind, std::string_view text) const;
    void CloseOpenScopes(std::string_view reason);

    Engine& engine_;
    PhaseHookHandle hook_;
    std::vector<Drawer> drawers_;
    uint64_t lastDrawerId_ = 0;
    OverlayRecorder recorder_;
    std::unique_ptr<IOverlayBackend> backend_;
    std::vector<Scope> scopes_;
    int fontSize_ = kDefaultFontSize;
    int textAreaIndex_ = 0;
    bool drawing_ = false;
};

}  // namespace engine
