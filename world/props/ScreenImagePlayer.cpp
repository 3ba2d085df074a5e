/*
 * Steps through the sprites with one endlessly repeating delayed call.
 */
#include "world/props/ScreenImagePlayer.h"

namespace Brawnex::World {

void ScreenImagePlayer::Start() {
    tween = engine::Tween::DelayedCall(timeBetweenSprites, [this] { ShowNext(); });
    tween.SetLoops(-1).SetLink(this);
}

void ScreenImagePlayer::ShowNext() {
    // An empty loop shows nothing.
    if (sprites.empty()) return;
    // Wrapping waits for the next flip, so with three sprites index reads 1, 2, 3, then 1 again.
    if (index >= static_cast<int>(sprites.size())) index = 0;
    if (engine::Image* image = screenImage.get()) image->SetSprite(sprites[index]);
    ++index;
}

void ScreenImagePlayer::OnDestroy() {
    tween.Kill();
}

}  // namespace Brawnex::World
