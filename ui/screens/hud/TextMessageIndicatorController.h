#pragma once
// One pooled damage number: shown over its victim's head, it jumps up by
// FlyUpHeight (one stack place = OffsetWight right and OffsetHeight up from
// the head anchor), fades in, waits, falls FlyDownHeight below its start and
// fades out (3.8 s with the defaults), then hides and is free again. The
// text material tells a number on the player's fighter from one on another
// fighter. Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/contracts/hud/ITextMessageIndicatorController.h"

namespace Brawnex::UI {

class TextMessageIndicatorController : public engine::MonoBehaviour,
                                       public ITextMessageIndicatorController {
public:
    void Initialize(engine::Canvas* messageCanvas, engine::Camera* camera,
                    const TextMessageIndicatorParameters* parameters) override;
    bool IsActive() const override { return numberIndicatorSequence.IsActive(); }
    void PlayDamageTextAnimation(float gottenDamage, int queueIndex, bool isPlayerTarget,
                                 Characters::ICharacterEntity& target) override;
    void PlayJumpAnimation(int queueIndex);
    void OnCompleteSequence();

    /// The four heights in screen pixels.
    float OffsetWight() const;
    float OffsetHeight() const;
    float FlyUpHeight() const;
    float FlyDownHeight() const;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("messageTransform", messageTransform);
        v("messageText", messageText);
    }

    engine::Ref<engine::RectTransform> messageTransform;
    engine::Ref<engine::Text> messageText;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Canvas* messageCanvas = nullptr;
    const TextMessageIndicatorParameters* textMessageIndicatorParameters = nullptr;
    engine::Ref<engine::Transform> indicatorTarget;
    engine::RectTransform* messageIndicatorTransform = nullptr;
    engine::Ref<engine::Camera> mainCamera;
    engine::Sequence numberIndicatorSequence;
};

}  // namespace Brawnex::UI
