#pragma once
// A window: one full screen or popup, made once from its template by the
// canvas service, shown and hidden through it. Its parts (canvasWindowElements)
// hear every phase.
//
// Phases: hidden (object inactive) -> showing (Show: object active, OnShowBegin)
// -> shown (OnShowComplete: IsActive, OnShowEnd) -> hiding (Hide: OnHideBegin)
// -> hidden (OnHideComplete: object inactive, OnHideEnd). With `immediately`
// a phase completes within the call; otherwise an animated window completes
// it when its animation state is left (IAnimatableWindow), and a plain window
// completes it at once. A show that interrupts a hide (or the reverse)
// completes the interrupted phase first, so no end listener is lost; a
// completion that arrives for a phase the window is no longer in is ignored.
//
// The four events are one-shot: every listener is removed when the event is
// raised, so a listener added for one show never hears the next one.

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/ContractName.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/contracts/IAnimatableWindow.h"
#include "ui/framework/contracts/ICanvasWindowEvents.h"

namespace Brawnex::UI {

class CanvasWindow : public engine::MonoBehaviour,
                     public IAnimatableWindow,
                     public ICanvasWindowEvents {
public:
    using Callback = std::function<void()>;

    /// Makes a window from its template under a parent (bound to CanvasWindowFactory).
    class Factory
        : public engine::PlaceholderFactory<const CanvasWindow*, engine::Transform*, CanvasWindow> {
    };

    /// Completes a show: IsActive, OnShowEnd, then the parts' show end.
    void OnShowComplete() override;
    /// Completes a hide: inactive object, OnHideEnd, then the parts' hide end.
    void OnHideComplete() override;
    /// Nothing reads it.
    virtual std::optional<std::type_index> ControllerType() const { return std::nullopt; }
    /// True: the canvas service keeps the window's own sorting order.
    virtual bool OverrideSorting() const { return false; }
    /// Initialises every part, in list order.
    virtual void Initialize();
    virtual void DeInitialize();
    /// Begins a show; `callback` runs once, when the show completes.
    virtual void Show(bool immediately, Callback callback = {});
    /// Begins a hide; `callback` runs once, when the hide completes.
    virtual void Hide(bool immediately, Callback callback = {});

    /// Between show completion and hide completion.
    bool IsActive() const { return isActive; }
    /// The window's canvas: the one cached, else the object's, else a new one
    /// (which sorts on its own).
    engine::Canvas* Canvas();
    engine::Event<>& OnShowBegin() override { return onShowBegin; }
    engine::Event<>& OnShowEnd() override { return onShowEnd; }
    engine::Event<>& OnHideBegin() override { return onHideBegin; }
    engine::Event<>& OnHideEnd() override { return onHideEnd; }

    /// The first part that is a T; null (with an error) when there is none.
    template <class T>
    T* GetCanvasWindowElement() const {
        for (const auto& element : canvasWindowElements)
            if (auto* t = dynamic_cast<T*>(element.get())) return t;
        engine::Debug::LogError("Not found " + engine::ContractName(typeid(T)) + ".");
        return nullptr;
    }

    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("canvasWindowElements", canvasWindowElements);
        v("canvas", canvas);
    }

    std::vector<engine::Ref<CanvasWindowElement>> canvasWindowElements;

protected:
    /// Whether a show (or hide) without `immediately` waits for an animation
    /// to complete it; a plain window completes at once.
    virtual bool CompletesByAnimation(bool /*show*/) const { return false; }
    /// Calls `hook` on every part in list order.
    template <class F>
    void ForEachElement(F hook) {
        for (const auto& element : canvasWindowElements)
            if (CanvasWindowElement* e = element.get()) hook(*e);
    }

    /// Between Show and its completion / Hide and its completion.
    bool IsShowing() const { return phase_ == Phase::Showing; }
    bool IsHiding() const { return phase_ == Phase::Hiding; }
    /// Counts the shows and hides begun, so an override can tell whether a
    /// listener began another one during the base call.
    unsigned PhaseStarts() const { return phaseStarts_; }

    bool isActive = false;
    engine::Ref<engine::Canvas> canvas;

private:
    enum class Phase { Hidden, Showing, Shown, Hiding };

    engine::Event<> onShowBegin;
    engine::Event<> onShowEnd;
    engine::Event<> onHideBegin;
    engine::Event<> onHideEnd;
    Phase phase_ = Phase::Hidden;
    unsigned phaseStarts_ = 0;
};

/// The canvas on `owner`'s object, or a new one added there.
engine::Canvas* CanvasOf(engine::Component& owner);

}  // namespace Brawnex::UI
