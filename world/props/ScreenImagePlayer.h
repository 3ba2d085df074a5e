#pragma once
// ScreenImagePlayer: a screen that flips through its pictures, one every
// timeBetweenSprites seconds (unscaled), forever; the first shows after the
// first interval. Main thread.

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Brawnex::World {

class ScreenImagePlayer final : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnDestroy() override;
    /// One flip: wraps to the first picture after the last.
    void ShowNext();
    int Index() const { return index; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("screenImage", screenImage);
        v("sprites", sprites);
        v("timeBetweenSprites", timeBetweenSprites);
    }

    engine::Ref<engine::Image> screenImage;
    /// The pictures by sprite name, as the image stores its own.
    std::vector<std::string> sprites;
    /// Seconds.
    float timeBetweenSprites = 0.1f;

private:
    engine::Tween tween;
    int index = 0;
};

}  // namespace Brawnex::World
