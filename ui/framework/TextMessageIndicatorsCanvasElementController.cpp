/*
 * Shows damage numbers from a fixed pool and staggers those that land on the same fighter.
 * Initialize fills the pool and registers for ticks, PlayDamageMessage gives an idle number the
 * fighter's next place, and Tick ages the stacks and drops the quiet ones. Construct must come
 * before Initialize, which does nothing without the settings it stores.
 */
#include "ui/framework/TextMessageIndicatorsCanvasElementController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "world/camera/CameraController.h"

namespace Brawnex::UI {

TextMessageIndicatorsCanvasElementController::~TextMessageIndicatorsCanvasElementController() {
    DeInititalize();
}

void TextMessageIndicatorsCanvasElementController::Construct(
    engine::Optional<CameraController> cameraController,
    engine::Optional<TextMessageIndicatorParameters> parameters,
    engine::Optional<engine::TickableManager> tickables) {
    сameraController = std::move(cameraController);
    textMessageIndicatorParameters = parameters.Get();
    tickableManager = std::move(tickables);
}

void TextMessageIndicatorsCanvasElementController::Initialize(engine::Canvas* canvas) {
    if (!textMessageIndicatorParameters) return;
    const TextMessageIndicatorParameters& settings = *textMessageIndicatorParameters;
    engine::Camera* camera = сameraController ? сameraController->Camera() : nullptr;
    engine::Transform* parent = canvas ? canvas->transform() : nullptr;
    textMessageIndicators.clear();
    for (int i = 0; i < settings.IndicatorsCount(); ++i) {
        auto* number = widgetFactory.Create<ITextMessageIndicatorController>(
            settings.TextMessageIndicatorTemplate(), parent);
        // The first failed creation ends the loop, leaving a smaller pool that holds no null from
        // the factory.
        if (!number) break;
        number->Initialize(canvas, camera, &settings);
        textMessageIndicators.emplace_back(number);
    }
    targetMessageQueue.clear();
    // The flag keeps a repeated Initialize from adding this object to the tick manager twice.
    if (tickableManager && !isTicking) {
        tickableManager->Add(static_cast<engine::ITickable&>(*this));
        isTicking = true;
    }
}

void TextMessageIndicatorsCanvasElementController::DeInititalize() {
    // The destructor comes through here too, so the manager isn't left ticking a dead object; the
    // flag makes a second call harmless.
    if (tickableManager && isTicking) tickableManager->Remove(*this);
    isTicking = false;
}

void TextMessageIndicatorsCanvasElementController::PlayDamageMessage(
    int damage, bool isPlayerTarget, Characters::ICharacterEntity& target) {
    ITextMessageIndicatorController* idle = nullptr;
    for (const auto& number : textMessageIndicators)
        if (number && !number->IsActive()) {
            idle = number.get();
            break;
        }
    // With each number busy the hit is not shown, and the fighter's place and timer stay as they
    // were.
    if (!idle) return;

    auto entry = std::find_if(targetMessageQueue.begin(), targetMessageQueue.end(),
                              [&](const auto& e) { return e.first == &target; });
    int queueIndex = 0;
    if (entry != targetMessageQueue.end()) {
        queueIndex = entry->second.queue;
        // Each shown hit restarts the quiet time. With a limit of 1 second, hits at 0 and 0.6
        // seconds take places 0 and 1, and the stack then lasts until about 1.6 seconds; a hit
        // after that starts at place 0.
        entry->second.time = 0.0f;
    } else {
        targetMessageQueue.push_back({&target, TargetMessageQueue{}});
        // The push may have moved the vector's storage, so the iterator is taken afresh before it
        // is used below.
        entry = targetMessageQueue.end() - 1;
    }
    idle->PlayDamageTextAnimation(static_cast<float>(damage), queueIndex, isPlayerTarget, target);
    entry->second.queue = queueIndex + 1;
}

void TextMessageIndicatorsCanvasElementController::Tick() {
    if (targetMessageQueue.empty() || !textMessageIndicatorParameters) return;
    const float dt = engine::Time::deltaTime();
    for (auto& entry : targetMessageQueue) entry.second.time += dt;
    const float limit = textMessageIndicatorParameters->UpdateQueueTime();
    auto expired = std::find_if(targetMessageQueue.begin(), targetMessageQueue.end(),
                                [&](const auto& e) { return e.second.time >= limit; });
    if (expired != targetMessageQueue.end()) targetMessageQueue.erase(expired);
}

}  // namespace Brawnex::UI
