#pragma once
// Plays the background music on one source on the camera: the battle piece
// when a battle is prepared, the menu piece when the main menu shows, silence
// when a victory or defeat window shows. Bound as a single, eager instance
// behind IAmbientManager.

#include <memory>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/render/Camera.h"
#include "services/battle/IBattleService.h"
#include "ui/framework/contracts/ICanvasService.h"
#include "library/audio/AudioController.h"
#include "world/contracts/audio/AudioLibrary.h"
#include "world/audio/IAmbientManager.h"
#include "world/audio/IAudioSystemManager.h"

namespace Brawnex::Audio {

class AmbientManager final : public IAmbientManager {
public:
    using Contracts = std::tuple<IAmbientManager>;
    using Inject =
        engine::InjectCtor<std::shared_ptr<AudioLibrary::Library>, engine::Ref<engine::Camera>,
                           IAudioSystemManager&, IBattleService&, UI::ICanvasService&>;

    AmbientManager(std::shared_ptr<AudioLibrary::Library> library,
                   engine::Ref<engine::Camera> camera, IAudioSystemManager& audioSystemManager,
                   IBattleService& battleService, UI::ICanvasService& canvasService);
    ~AmbientManager() override;
    AmbientManager(const AmbientManager&) = delete;
    AmbientManager& operator=(const AmbientManager&) = delete;

    engine::AudioSource* AmbientAudioSource() const override { return ambientAudioSource.get(); }
    void PlayAmbient(AmbientType type, bool loop) override;
    void StopAmbient() override;

    AmbientType LastAmbientType() const { return lastAmbientType; }

private:
    /// The piece's clip; null after the error when the library has none.
    std::shared_ptr<engine::AudioClip> GetAmbientByType(AmbientType type) const;
    /// Whether `window` is the pooled window of the registered type `typeName`.
    bool IsWindow(const UI::CanvasWindow& window, std::string_view typeName) const;

    AmbientType lastAmbientType = AmbientType::None;
    AudioController audioController;
    std::shared_ptr<AudioLibrary::Library> library;
    engine::Ref<engine::AudioSource> ambientAudioSource;
    IBattleService& battleService;
    UI::ICanvasService& canvasService;
    engine::EventHandle battlePrepareHandle_;
    engine::EventHandle mainMenuShownHandle_;
    engine::EventHandle resultShownHandle_;
};

}  // namespace Brawnex::Audio
