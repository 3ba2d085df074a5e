#pragma once
// The battle HUD's drop button: pressed it shrinks and drops what the
// player's fighter holds, released it returns to size; each frame its sprite
// shows whether there is anything to drop. The part sits on the button, so
// the button's press and release reach it. Main thread only.

#include <memory>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "ui/framework/CanvasWindowElement.h"
#include "ui/framework/GameControlButtonsCanvasElementController.h"

namespace Brawnex::UI {

class GameControlButtonsCanvasElement final : public CanvasWindowElement,
                                              public engine::IPointerDownHandler,
                                              public engine::IPointerUpHandler {
public:
    void ConstructGameControlButtonsController(GameControlButtonsCanvasElementController& value) {
        gameControlButtonsController = &value;
    }
    static constexpr auto InjectMethods =
        std::tuple{&GameControlButtonsCanvasElement::ConstructGameControlButtonsController};

    void OnDropItemButtonPointerDown();
    void OnDropItemButtonPointerUp();
    void OnCanvasWindowShowBegin() override { OnDropItemButtonPointerUp(); }
    /// Blocked look when not interactable, else active or inactive by `status`.
    void SetButtonStatus(engine::Image* image, bool status, bool isButtonInteractable);

    void OnPointerDown(engine::PointerEventData&) override { OnDropItemButtonPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnDropItemButtonPointerUp(); }

    engine::Vector3 OnPointerDownScale() const {
        return {pointerDownScale, pointerDownScale, 1.0f};
    }
    engine::Vector3 OnPointerUpScale() const { return {pointerUpScale, pointerUpScale, 1.0f}; }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("dropItemButtonTransform", dropItemButtonTransform);
        v("dropItemButtonImage", dropItemButtonImage);
        v("pointerDownScale", pointerDownScale);
        v("pointerUpScale", pointerUpScale);
        v("activeButtonImage", activeButtonImage);
        v("deactiveButtonImage", deactiveButtonImage);
        v("blockButtonImage", blockButtonImage);
    }

    engine::Ref<engine::Transform> dropItemButtonTransform;
    engine::Ref<engine::Image> dropItemButtonImage;
    float pointerDownScale = 0.9f;
    float pointerUpScale = 1.0f;
    /// Sprite names ("Sheet/Name") of the three looks.
    std::string activeButtonImage;
    std::string deactiveButtonImage;
    std::string blockButtonImage;

protected:
    void Update() override;

private:
    GameControlButtonsCanvasElementController* gameControlButtonsController = nullptr;
};

}  // namespace Brawnex::UI
