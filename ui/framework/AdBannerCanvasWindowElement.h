#pragma once
// The ad banner window's part: while its window shows, it polls every frame
// until an interstitial banner is ready, asks for it, and polls again after
// a failed show (not when the part has been disabled meanwhile). It starts
// over when the window shows and at every battle ready and battle end while
// its object is active; the polling stops when the window begins to hide.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/di/Optional.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/CanvasWindowElement.h"

namespace Brawnex::UI {

class AdBannerCanvasWindowElementController;

class AdBannerCanvasWindowElement : public CanvasWindowElement {
public:
    void Construct(engine::Optional<IBattleService> battleService,
                   AdBannerCanvasWindowElementController& controller);

    void OnCanvasWindowShowBegin() override;
    void OnCanvasWindowHideBegin() override;
    void OnCanvasWindowHideEnd() override { HideWindowElement(); }
    void OnDestroy() override;

    /// Nothing while the object is inactive; else the polling starts over.
    void ShowBanner();

    /// The polling runs (for tests).
    bool IsPolling() const { return static_cast<bool>(routine_); }
    bool WasAdShown() const { return wasAdShown; }

private:
    engine::Coroutine ShowBannerRoutine(bool isRetry);
    void StopRoutine();

    AdBannerCanvasWindowElementController* adBannerCanvasWindowElementController = nullptr;
    engine::CoroutineHandle routine_{};
    bool wasAdShown = false;
    std::shared_ptr<IBattleService> battleService_;
    engine::EventHandle battleReady_{};
    engine::EventHandle battleEnd_{};
};

}  // namespace Brawnex::UI
