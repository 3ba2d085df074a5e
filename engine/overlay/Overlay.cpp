/*
 * Thin static wrappers over OverlaySystem that look up Instance() on each call and keep no pointer
 * between calls. The lookup gives null without a current engine and also while that engine shuts
 * down, so each wrapper tests it before forwarding. Apart from the scroll view's opening call,
 * scopes go through the shared Begin and End methods and differ in the OverlayCallKind they pass.
 */
#include "engine/overlay/Overlay.h"

namespace engine {

OverlayDrawerHandle Overlay::AddDrawer(std::function<void()> draw) {
    auto* s = OverlaySystem::Instance();
    // The empty handle has id 0 and tests false, the same result an empty function gets from the
    // system.
    return s ? s->AddDrawer(std::move(draw)) : OverlayDrawerHandle{};
}
void Overlay::RemoveDrawer(OverlayDrawerHandle handle) {
    if (auto* s = OverlaySystem::Instance()) s->RemoveDrawer(handle);
}
void Overlay::Begin(std::string_view title) {
    if (auto* s = OverlaySystem::Instance()) s->Begin(OverlayCallKind::BeginWindow, title, nullptr);
}
void Overlay::Begin(std::string_view title, const Rect& rect) {
    if (auto* s = OverlaySystem::Instance()) s->Begin(OverlayCallKind::BeginWindow, title, &rect);
}
void Overlay::End() {
    if (auto* s = OverlaySystem::Instance()) s->End(OverlayCallKind::EndWindow);
}
void Overlay::BeginArea(const Rect& rect) {
    // An area carries no title, so calls inside it still record the title of the window around it.
    if (auto* s = OverlaySystem::Instance()) s->Begin(OverlayCallKind::BeginArea, {}, &rect);
}
void Overlay::EndArea() {
    if (auto* s = OverlaySystem::Instance()) s->End(OverlayCallKind::EndArea);
}
void Overlay::BeginHorizontal() {
    if (auto* s = OverlaySystem::Instance())
        s->Begin(OverlayCallKind::BeginHorizontal, {}, nullptr);
}
void Overlay::EndHorizontal() {
    if (auto* s = OverlaySystem::Instance()) s->End(OverlayCallKind::EndHorizontal);
}
Vector2 Overlay::BeginScrollView(Vector2 scrollPosition) {
    auto* s = OverlaySystem::Instance();
    return s ? s->BeginScrollView(scrollPosition) : scrollPosition;
}
void Overlay::EndScrollView() {
    if (auto* s = OverlaySystem::Instance()) s->End(OverlayCallKind::EndScrollView);
}
void Overlay::Label(std::string_view text) {
    if (auto* s = OverlaySystem::Instance()) s->Label(text);
}
bool Overlay::Button(std::string_view label) {
    auto* s = OverlaySystem::Instance();
    return s && s->Button(label);
}
std::string Overlay::TextArea(std::string_view text) {
    auto* s = OverlaySystem::Instance();
    return s ? s->TextArea(text) : std::string(text);
}
void Overlay::Space(float pixels) {
    if (auto* s = OverlaySystem::Instance()) s->Space(pixels);
}
int Overlay::fontSize() {
    auto* s = OverlaySystem::Instance();
    // The size a new OverlaySystem starts with, so callers get a positive value without an engine
    // too.
    return s ? s->fontSize() : OverlaySystem::kDefaultFontSize;
}
void Overlay::SetFontSize(int size) {
    if (auto* s = OverlaySystem::Instance()) s->SetFontSize(size);
}
OverlayRecorder* Overlay::recorder() {
    auto* s = OverlaySystem::Instance();
    // Points at a member of the service, so it is valid only while that OverlaySystem lives.
    return s ? &s->recorder() : nullptr;
}

}  // namespace engine
