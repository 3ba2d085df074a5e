#pragma once
// PlayerInstaller: the game scene's installer of the fighter factory. It
// binds the arena weapon holder (eagerly), the fighter factory and the
// fighters layer's components installer source (the player fighter's). Its
// settings record, which the fighter settings asset binds, holds the fighter
// template and the tuning of the five fighter kinds.

#include "engine/core/Ref.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/RefCodec.h"
#include "fighters/CharacterControl.h"
#include "fighters/parameters/CharacterBaseParameters.h"

namespace Brawnex::Characters {

class PlayerInstaller : public engine::MonoInstaller {
public:
    struct Settings {
        engine::Ref<CharacterControl> fighterTemplate;
        CharacterBaseParameters playerCharacterBaseParameters;
        CharacterBaseParameters aiCharacterBaseParameters;
        CharacterBaseParameters aiTutorialCharacterParameters;
        CharacterBaseParameters aiWeakTutorialCharacterParameters;
        CharacterBaseParameters aiStrongTutorialCharacterParameters;

        CharacterControl* FighterTemplate() const { return fighterTemplate.get(); }
        /// The player's (also the shark's and the robot teacher's).
        const CharacterBaseParameters& PlayerCharacterBaseParameters() const {
            return playerCharacterBaseParameters;
        }
        const CharacterBaseParameters& AiCharacterBaseParameters() const {
            return aiCharacterBaseParameters;
        }
        const CharacterBaseParameters& AiTutorialCharacterParameters() const {
            return aiTutorialCharacterParameters;
        }
        const CharacterBaseParameters& AiWeakTutorialCharacterParameters() const {
            return aiWeakTutorialCharacterParameters;
        }
        const CharacterBaseParameters& AiStrongTutorialCharacterParameters() const {
            return aiStrongTutorialCharacterParameters;
        }

        template <class V>
        void Fields(V& v) {
            v("fighterTemplate", fighterTemplate);
            v("playerCharacterBaseParameters", playerCharacterBaseParameters);
            v("aiCharacterBaseParameters", aiCharacterBaseParameters);
            v("aiTutorialCharacterParameters", aiTutorialCharacterParameters);
            v("aiWeakTutorialCharacterParameters", aiWeakTutorialCharacterParameters);
            v("aiStrongTutorialCharacterParameters", aiStrongTutorialCharacterParameters);
        }
    };

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
    }
};

}  // namespace Brawnex::Characters
