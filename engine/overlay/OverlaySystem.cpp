/*
 * Runs the registered drawers once per frame and turns each control call into a recorder entry
 * plus, when a backend is set, a backend call. DrawFrame brackets the drawers with BeginFrame and
 * EndFrame on both. The scopes_ stack holds the open windows, areas, rows and scroll views, from
 * which MakeCall derives depth and window title and End detects a mismatch. Scripted input from
 * the recorder is merged into what Button and TextArea return.
 */
#include "engine/overlay/OverlaySystem.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"

namespace engine {

namespace {
OverlayCallKind EndOf(OverlayCallKind begin) {
    switch (begin) {
        case OverlayCallKind::BeginWindow:
            return OverlayCallKind::EndWindow;
        case OverlayCallKind::BeginArea:
            return OverlayCallKind::EndArea;
        case OverlayCallKind::BeginHorizontal:
            return OverlayCallKind::EndHorizontal;
        // Stands for BeginScrollView, the fourth kind that opens a scope.
        default:
            return OverlayCallKind::EndScrollView;
    }
}
}  // namespace

OverlaySystem::OverlaySystem(Engine& engine) : engine_(engine) {
    // The lambda holds this, so the destructor has to remove the hook.
    hook_ = engine_.AddHook(
        EnginePhase::EndOfFrame, [this] { DrawFrame(); }, kDrawOrder);
}

OverlaySystem::~OverlaySystem() {
    engine_.RemoveHook(hook_);
}

OverlaySystem* OverlaySystem::Instance() {
    Engine* engine = Engine::Current();
    if (!engine || engine->shuttingDown()) return nullptr;
    return &engine->Service<OverlaySystem>();
}

OverlayDrawerHandle OverlaySystem::AddDrawer(std::function<void()> draw) {
    // Calling an empty std::function throws, so it is never stored and the caller gets a false
    // handle.
    if (!draw) return {};
    drawers_.push_back({++lastDrawerId_, std::move(draw)});
    return {lastDrawerId_};
}

void OverlaySystem::RemoveDrawer(OverlayDrawerHandle handle) {
    // Ids start at 1, so a default handle with id 0 removes nothing.
    std::erase_if(drawers_, [&](const Drawer& d) { return d.id == handle.id; });
}

void OverlaySystem::SetBackend(std::unique_ptr<IOverlayBackend> backend) {
    // A swap here would destroy the backend between its BeginFrame and EndFrame.
    if (drawing_) {
        Debug::LogError("Overlay: the backend cannot change while a frame is drawn");
        return;
    }
    backend_ = std::move(backend);
}

void OverlaySystem::SetFontSize(int size) {
    if (size <= 0) {
        Debug::LogError("Overlay: font size must be positive, not " + std::to_string(size));
        return;
    }
    fontSize_ = size;
}

void OverlaySystem::DrawFrame() {
    drawing_ = true;
    textAreaIndex_ = 0;
    recorder_.BeginFrame();
    if (backend_) backend_->BeginFrame();
    // Copy: a drawer may add or remove drawers.
    const auto drawers = drawers_;
    // A drawer removed during this loop still runs this frame; one added during it first runs in
    // the next.
    for (const auto& d : drawers) {
        try {
            d.draw();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Unknown exception in an overlay drawer");
        }
        // Reached after an exception too, so scopes left open by one drawer do not enclose the
        // next drawer's controls.
        CloseOpenScopes("a drawer left it open");
    }
    if (backend_) backend_->EndFrame();
    recorder_.EndFrame();
    drawing_ = false;
}

OverlayCall OverlaySystem::MakeCall(OverlayCallKind kind, std::string_view text) const {
    OverlayCall c;
    c.kind = kind;
    c.text = std::string(text);
    c.fontSize = fontSize_;
    c.depth = static_cast<int>(scopes_.size());
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it)
        if (it->begin == OverlayCallKind::BeginWindow) {
            c.window = it->window;
            break;
        }
    return c;
}

void OverlaySystem::Begin(OverlayCallKind kind, std::string_view text, const Rect* rect) {
    OverlayCall c = MakeCall(kind, text);
    if (rect) c.rect = *rect;
    // MakeCall sees only the scopes outside this one, so a window's own title is filled in here.
    if (kind == OverlayCallKind::BeginWindow) c.window = std::string(text);
    recorder_.Record(c);
    scopes_.push_back({kind, c.window});
    if (!backend_) return;
    switch (kind) {
        case OverlayCallKind::BeginWindow:
            backend_->BeginWindow(text, rect);
            break;
        case OverlayCallKind::BeginArea:
            backend_->BeginArea(rect ? *rect : Rect{});
            break;
        case OverlayCallKind::BeginHorizontal:
            backend_->BeginHorizontal();
            break;
        default:
            break;
    }
}

void OverlaySystem::End(OverlayCallKind endKind) {
    // With a row open inside a window, End() finds BeginHorizontal on top, logs and returns; both
    // scopes stay open until matching calls or CloseOpenScopes close them.
    if (scopes_.empty() || EndOf(scopes_.back().begin) != endKind) {
        Debug::LogError("Overlay: " + EnumName(endKind) + " does not match an open " +
                        (scopes_.empty() ? std::string("scope") : EnumName(scopes_.back().begin)));
        return;
    }
    // Popped before MakeCall so that the end call gets the depth of its begin: an outermost window
    // records 0, its controls 1 and its end 0 again.
    scopes_.pop_back();
    recorder_.Record(MakeCall(endKind, {}));
    if (!backend_) return;
    switch (endKind) {
        case OverlayCallKind::EndWindow:
            backend_->EndWindow();
            break;
        case OverlayCallKind::EndArea:
            backend_->EndArea();
            break;
        case OverlayCallKind::EndHorizontal:
            backend_->EndHorizontal();
            break;
        case OverlayCallKind::EndScrollView:
            backend_->EndScrollView();
            break;
        default:
            break;
    }
}

void OverlaySystem::CloseOpenScopes(std::string_view reason) {
    if (scopes_.empty()) return;
    // Only the innermost scope is named. The loop then closes from the inside out, and as each End
    // is given the matching kind, it pops one scope per pass.
    Debug::LogError("Overlay: " + EnumName(scopes_.back().begin) + " was not closed (" +
                    std::string(reason) + ")");
    while (!scopes_.empty()) End(EndOf(scopes_.back().begin));
}

void OverlaySystem::Label(std::string_view text) {
    recorder_.Record(MakeCall(OverlayCallKind::Label, text));
    if (backend_) backend_->Label(text, fontSize_);
}

bool OverlaySystem::Button(std::string_view label) {
    OverlayCall c = MakeCall(OverlayCallKind::Button, label);
    bool clicked = backend_ ? backend_->Button(label, fontSize_) : false;
    // TakeClick stands first so that || cannot skip it: a scripted click is used up even if the
    // backend reported one as well.
    clicked = recorder_.TakeClick(label) || clicked;
    c.result = clicked;
    recorder_.Record(std::move(c));
    return clicked;
}

std::string OverlaySystem::TextArea(std::string_view text) {
    recorder_.Record(MakeCall(OverlayCallKind::TextArea, text));
    std::string result = backend_ ? backend_->TextArea(text, fontSize_) : std::string(text);
    // The index advances on each call, edited or not, and DrawFrame resets it. A scripted edit
    // replaces the backend's text.
    recorder_.TakeEdit(textAreaIndex_++, result);
    return result;
}

Vector2 OverlaySystem::BeginScrollView(Vector2 scrollPosition) {
    OverlayCall c = MakeCall(OverlayCallKind::BeginScrollView, {});
    c.scroll = scrollPosition;
    recorder_.Record(c);
    scopes_.push_back({OverlayCallKind::BeginScrollView, c.window});
    return backend_ ? backend_->BeginScrollView(scrollPosition) : scrollPosition;
}

void OverlaySystem::Space(float pixels) {
    OverlayCall c = MakeCall(OverlayCallKind::Space, {});
    c.rect = {0.0f, 0.0f, pixels, pixels};
    recorder_.Record(c);
    if (backend_) backend_->Space(pixels);
}

}  // namespace engine
