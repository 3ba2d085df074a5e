#pragma once
// The fighter's animation. `ICharacterAnimationComponent<>` is the plain form,
// all that the giant and tutorial animation offer; the generic form
// `ICharacterAnimationComponent<TAnimationTypeAction, TAnimationTypeValue>`
// extends it with the typed triggers and values of the normal animation.
// (The empty argument list stands for the documented non-generic interface:
// C++ cannot give a class and a class template one name.)

#include "fighters/contracts/Fwd.h"
#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

template <>
class ICharacterAnimationComponent<void, void> : public ICharacterComponent {
public:
    virtual bool IsAnimationPunchReleased() const = 0;
    virtual void SetAnimatorActive(bool isActive) = 0;
};

template <class TAnimationTypeAction, class TAnimationTypeValue>
class ICharacterAnimationComponent : public ICharacterAnimationComponent<> {
public:
    virtual void PlayAnimation(TAnimationTypeAction animationType, bool isActive) = 0;
    virtual void SetAnimationValue(TAnimationTypeValue animationType, float value) = 0;
};

}  // namespace Brawnex::Characters
