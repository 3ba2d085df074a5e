#pragma once
// A window whose show and hide are completed from outside: the animator
// state hook (AnimationCompleteHandler) calls these when a show or hide
// animation state is left.

namespace Brawnex::UI {

class IAnimatableWindow {
public:
    virtual ~IAnimatableWindow() = default;

    virtual void OnShowComplete() = 0;
    virtual void OnHideComplete() = 0;
};

}  // namespace Brawnex::UI
