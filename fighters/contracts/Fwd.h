#pragma once
// Forward declarations of the fighter's contracts: the entity and its twenty
// component interfaces. Headers that only name them (pointers, references,
// events) include this; code that calls them includes the interface's own
// header. The generic interfaces get their default arguments here, once.

namespace Brawnex::Characters {

class ICharacterEntity;
class ICharacterComponent;
struct CharacterVisualData;

template <class TAnimationTypeAction = void, class TAnimationTypeValue = void>
class ICharacterAnimationComponent;
template <class TEffectType = void>
class ICharacterEffectsComponent;
template <class TSoundType = void>
class ICharacterSoundComponent;

class ICharacterAttackComponent;
class ICharacterBaseLogicComponent;
class ICharacterCompleteBattleActionComponent;
class ICharacterConsciousEffectComponent;
class ICharacterLiveComponent;
class ICharacterMotionComponent;
class ICharacterNicknameComponent;
class ICharacterPickUpComponent;
class ICharacterPickableComponent;
class ICharacterRaycastComponent;
class ICharacterSkinComponent;
class ICharacterSpawnComponent;
class ICharacterSpecialAbilitiesComponent;
class ICharacterStatisticComponent;
class ICharacterTossComponent;
class ICharacterVibrationComponent;
class ICharacterWeaponComponent;

}  // namespace Brawnex::Characters
