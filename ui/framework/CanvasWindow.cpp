#include "ui/framework/CanvasWindow.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Brawnex::UI {

namespace {

/// Raises a one-shot event: its listeners are taken out first, so listeners
/// added while it runs stay for the next raise.
void RaiseOnce(engine::Event<>& event) {
    engine::Event<> listeners = std::move(event);  // leaves `event` empty, ids kept
    listeners.Invoke();
}

}  // namespace

engine::Canvas* CanvasOf(engine::Component& owner) {
    engine::GameObject* go = owner.gameObject();
    if (!go) return nullptr;
    if (auto* existing = go->GetComponent<engine::Canvas>()) return existing;
    return go->AddComponent<engine::Canvas>();
}

engine::Canvas* CanvasWindow::Canvas() {
    if (!canvas) {
        engine::GameObject* go = gameObject();
        const bool added = go && !go->GetComponent<engine::Canvas>();
        canvas = CanvasOf(*this);
        // A nested canvas follows its parent's order unless it sorts on its own.
        if (added && canvas) canvas->SetOverrideSorting(true);
    }
    return canvas.get();
}

void CanvasWindow::Initialize() {
    for (const auto& element : canvasWindowElements) {
        if (CanvasWindowElement* e = element.get()) {
            e->Initialize();
        } else {
            engine::Debug::LogError("Can't found CanvasWindowElement in " + name() +
                                    ". Check canvasWindowElements list.");
        }
    }
}

void CanvasWindow::DeInitialize() {
    ForEachElement([](CanvasWindowElement& e) { e.DeInitialize(); });
}

void CanvasWindow::Show(bool immediately, Callback callback) {
    ++phaseStarts_;
    // A show that interrupts a hide completes it first, so its end listeners run.
    if (phase_ == Phase::Hiding) OnHideComplete();
    if (callback) onShowEnd.Subscribe(std::move(callback));
    phase_ = Phase::Showing;
    if (engine::GameObject* go = gameObject()) go->SetActive(true);
    RaiseOnce(onShowBegin);
    ForEachElement([](CanvasWindowElement& e) { e.OnCanvasWindowShowBegin(); });
    if (immediately || !CompletesByAnimation(true)) OnShowComplete();
}

void CanvasWindow::OnShowComplete() {
    if (phase_ != Phase::Showing) return;
    phase_ = Phase::Shown;
    isActive = true;
    RaiseOnce(onShowEnd);
    ForEachElement([](CanvasWindowElement& e) { e.OnCanvasWindowShowEnd(); });
}

void CanvasWindow::Hide(bool immediately, Callback callback) {
    ++phaseStarts_;
    if (phase_ == Phase::Showing) OnShowComplete();
    if (callback) onHideEnd.Subscribe(std::move(callback));
    phase_ = Phase::Hiding;
    RaiseOnce(onHideBegin);
    ForEachElement([](CanvasWindowElement& e) { e.OnCanvasWindowHideBegin(); });
    // An inactive window cannot animate its hide.
    engine::GameObject* go = gameObject();
    if (immediately || !go || !go->activeInHierarchy() || !CompletesByAnimation(false))
        OnHideComplete();
}

void CanvasWindow::OnHideComplete() {
    if (phase_ != Phase::Hiding) return;
    phase_ = Phase::Hidden;
    isActive = false;
    if (engine::GameObject* go = gameObject()) go->SetActive(false);
    RaiseOnce(onHideEnd);
    ForEachElement([](CanvasWindowElement& e) { e.OnCanvasWindowHideEnd(); });
}

void CanvasWindow::OnDestroy() {
    DeInitialize();
}

}  // namespace Brawnex::UI
