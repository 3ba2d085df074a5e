#pragma once
// The battle HUD's damage numbers: a pool of numbers made once from the
// settings' template, and a stacking queue per fighter, so that hits on one
// fighter less than updateQueueTime apart climb one place each while a quiet
// spell starts the fighter again at place 0. Bound also as the contract the
// fighters' live component calls on every hit between the player's fighter
// and another one. Ticks on the scene's frame tick between Initialize and
// DeInititalize. Main thread only.

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ITickable.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "engine/di/TickableManager.h"
#include "fighters/contracts/Fwd.h"
#include "ui/framework/CanvasWindowElementController.h"
#include "ui/framework/HudWidgetFactory.h"
#include "ui/framework/contracts/ITextMessageIndicatorsCanvasElementController.h"
#include "ui/screens/contracts/TextMessageIndicatorParameters.h"
#include "ui/screens/contracts/hud/ITextMessageIndicatorController.h"
#include "world/camera/CameraController.h"

namespace engine {
class Canvas;
}

namespace Brawnex::UI {

class TextMessageIndicatorsCanvasElementController final
    : public CanvasWindowElementController,
      public ITextMessageIndicatorsCanvasElementController,
      public engine::ITickable {
public:
    using Contracts = std::tuple<ITextMessageIndicatorsCanvasElementController>;
    using Inject = engine::InjectCtor<engine::DiContainer&>;
    explicit TextMessageIndicatorsCanvasElementController(engine::DiContainer& container)
        : widgetFactory(container) {}
    ~TextMessageIndicatorsCanvasElementController() override;

    /// One fighter's stack: seconds since its last number and the place of its next.
    struct TargetMessageQueue {
        float time = 0.0f;
        int queue = 0;
    };

    /// All optional, so that a scene without a battle still builds its
    /// windows: without a camera controller the numbers project through the
    /// main camera; without settings there are no numbers.
    void Construct(engine::Optional<CameraController> cameraController,
                   engine::Optional<TextMessageIndicatorParameters> textMessageIndicatorParameters,
                   engine::Optional<engine::TickableManager> tickableManager);

    /// Makes the pool under `canvas` and starts ticking.
    void Initialize(engine::Canvas* canvas);
    void DeInititalize();

    void PlayDamageMessage(int damage, bool isPlayerTarget,
                           Characters::ICharacterEntity& target) override;
    void Tick() override;

    const std::vector<engine::Ref<ITextMessageIndicatorController>>& TextMessageIndicators() const {
        return textMessageIndicators;
    }
    /// The stacks, oldest entry first.
    const std::vector<std::pair<const Characters::ICharacterEntity*, TargetMessageQueue>>&
    TargetQueues() const {
        return targetMessageQueue;
    }

private:
    HudWidgetFactory widgetFactory;
    engine::Optional<CameraController> сameraController;
    engine::Optional<engine::TickableManager> tickableManager;
    std::shared_ptr<TextMessageIndicatorParameters> textMessageIndicatorParameters;
    std::vector<engine::Ref<ITextMessageIndicatorController>> textMessageIndicators;
    // Keys are compared, never followed: an entry outlives its fighter by at
    // most updateQueueTime.
    std::vector<std::pair<const Characters::ICharacterEntity*, TargetMessageQueue>>
        targetMessageQueue;
    bool isTicking = false;
};

}  // namespace Brawnex::UI
