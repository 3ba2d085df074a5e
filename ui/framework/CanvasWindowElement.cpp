/*
 * Shows and hides a part through its canvas alone, leaving the object's active state as it was.
 */
#include "ui/framework/CanvasWindowElement.h"

#include "ui/framework/CanvasWindow.h"

namespace Brawnex::UI {

engine::Canvas* CanvasWindowElement::Canvas() {
    // Unlike a window's canvas, one added here does not get override sorting.
    if (!canvas) canvas = CanvasOf(*this);
    return canvas.get();
}

void CanvasWindowElement::ShowWindowElement() {
    if (engine::Canvas* c = Canvas()) c->SetEnabled(true);
}

void CanvasWindowElement::HideWindowElement() {
    if (engine::Canvas* c = Canvas()) c->SetEnabled(false);
}

}  // namespace Brawnex::UI
