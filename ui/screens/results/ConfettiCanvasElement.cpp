/*
 * Hands the same particle list to the injected controller to play and to stop; until one is
 * injected, both window events pass without effect.
 */
#include "ui/screens/results/ConfettiCanvasElement.h"

namespace Brawnex::UI {

void ConfettiCanvasElement::OnCanvasWindowShowEnd() {
    if (confettiController) confettiController->PlayConfetties(confettiParticles);
}

void ConfettiCanvasElement::OnCanvasWindowHideBegin() {
    if (confettiController) confettiController->StopConfetties(confettiParticles);
}

}  // namespace Brawnex::UI
