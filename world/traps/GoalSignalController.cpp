/*
 * EnableLamp starts a coroutine that switches the lamps frame by frame, and lampRoutine holds its
 * handle. Each flash carries a number, and it clears the handle at its end only if that number is
 * still current.
 */
#include "world/traps/GoalSignalController.h"

#include "engine/core/Time.h"

namespace Brawnex::Traps {

void GoalSignalController::Initialize() {
    SetLampColor(false);
    lampRoutine = {};
    ++currentFlash;
}

void GoalSignalController::EnableLamp() {
    StopLampRoutine();
    const std::uint64_t flash = ++currentFlash;
    lampRoutine = StartCoroutine(LampWorkingProcess(flash));
}

void GoalSignalController::StopLampRoutine() {
    if (!lampRoutine) return;
    StopCoroutine(lampRoutine);
    lampRoutine = {};
}

void GoalSignalController::SetLampColor(bool isLightOn) {
    const auto& material = isLightOn ? lightOnMaterial : lightOffMaterial;
    for (const auto& ref : lampElements)
        if (engine::MeshRenderer* lamp = ref.get()) lamp->SetSharedMaterial(material);
}

engine::Coroutine GoalSignalController::LampWorkingProcess(std::uint64_t flash) {
    int counter = 0;
    float timer = 0.0f;
    bool lit = true;
    SetLampColor(true);
    while (true) {
        // The third lit phase ends at about 2.5 s, when the counter reaches 3 and the lamps go
        // dark; the next frame ends the flash here.
        if (counter >= LAMP_CHANGE_COLOR_COUNT_MAX) {
            if (flash == currentFlash) {
                lampRoutine = {};
                ++currentFlash;
            }
            co_return;
        }
        timer += engine::Time::deltaTime();
        if (timer >= COLOR_TIME_MAX) {
            // Overshoot is dropped, so a phase lasts at least COLOR_TIME_MAX and ends on a frame
            // boundary.
            timer = 0.0f;
            if (lit) ++counter;
            lit = !lit;
            SetLampColor(lit);
        }
        co_await engine::NextFrame();
    }
}

void GoalSignalController::OnDestroy() {
    StopLampRoutine();
}

}  // namespace Brawnex::Traps
