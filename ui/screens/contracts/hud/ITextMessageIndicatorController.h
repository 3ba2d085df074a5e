#pragma once
// One pooled damage number, as the HUD's damage-number controller plays it.

#include "fighters/contracts/Fwd.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Brawnex::UI {

class TextMessageIndicatorParameters;

class ITextMessageIndicatorController {
public:
    virtual ~ITextMessageIndicatorController() = default;
    /// Keeps the numbers' canvas, the camera that projects the heads (null:
    /// the main camera) and the settings; hides the text.
    virtual void Initialize(engine::Canvas* messageCanvas, engine::Camera* camera,
                            const TextMessageIndicatorParameters* parameters) = 0;
    /// An animation is running.
    virtual bool IsActive() const = 0;
    virtual void PlayDamageTextAnimation(float gottenDamage, int queueIndex, bool isPlayerTarget,
                                         Characters::ICharacterEntity& target) = 0;
};

}  // namespace Brawnex::UI
