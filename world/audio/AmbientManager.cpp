/*
 * Turns battle and window events into music changes on one source. The constructor makes the
 * source and subscribes; the handlers call PlayAmbient or StopAmbient, and lastAmbientType, which
 * both write, decides whether a request starts anything. The battle and canvas services are held
 * by reference and must outlive this object, since the destructor unsubscribes from them.
 */
#include "world/audio/AmbientManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "library/extensions/Extensions.h"
#include "ui/screens/contracts/ScreenWindowNames.h"

namespace Brawnex::Audio {

namespace {

engine::AudioSource* MakeMusicSource(const engine::Ref<engine::Camera>& camera,
                                     IAudioSystemManager& audioSystemManager) {
    engine::Camera* cam = camera.get();
    if (!cam) {
        engine::Debug::LogError("AmbientManager: no camera to carry the music source");
        return nullptr;
    }
    return audioSystemManager.CreateAudioSource(cam->gameObject(), AudioSystemType::Type::Music);
}

}  // namespace

// Members are initialised in the order the class declares them: audioController must stay ahead of
// ambientAudioSource, which reads its source.
AmbientManager::AmbientManager(std::shared_ptr<AudioLibrary::Library> library,
                               engine::Ref<engine::Camera> camera,
                               IAudioSystemManager& audioSystemManager,
                               IBattleService& battleService, UI::ICanvasService& canvasService)
    : audioController(MakeMusicSource(camera, audioSystemManager)),
      library(std::move(library)),
      ambientAudioSource(audioController.AudioSource()),
      battleService(battleService),
      canvasService(canvasService) {
    battlePrepareHandle_ = battleService.OnBattlePrepare().Subscribe(
        [this](IBattleContext&) { PlayAmbient(AmbientType::Gameplay, true); });
    mainMenuShownHandle_ = canvasService.OnShowWindow().Subscribe([this](UI::CanvasWindow& window) {
        if (IsWindow(window, UI::ScreenWindowNames::MainMenuCanvasWindow))
            PlayAmbient(AmbientType::MainMenu, true);
    });
    resultShownHandle_ = canvasService.OnShowWindow().Subscribe([this](UI::CanvasWindow& window) {
        if (IsWindow(window, UI::ScreenWindowNames::VictoryCanvasWindow) ||
            IsWindow(window, UI::ScreenWindowNames::DefeatCanvasWindow))
            StopAmbient();
    });
}

// The handlers capture this, so none may stay subscribed after destruction.
AmbientManager::~AmbientManager() {
    battleService.OnBattlePrepare().Unsubscribe(battlePrepareHandle_);
    canvasService.OnShowWindow().Unsubscribe(mainMenuShownHandle_);
    canvasService.OnShowWindow().Unsubscribe(resultShownHandle_);
}

void AmbientManager::PlayAmbient(AmbientType type, bool loop) {
    // Showing the menu again while its piece was the last one requested does not restart it.
    if (type == lastAmbientType) return;
    lastAmbientType = type;
    if (auto clip = GetAmbientByType(type)) audioController.PlaySound(clip, loop);
}

void AmbientManager::StopAmbient() {
    // Without this reset, a battle piece stopped by a result window would be skipped at the next
    // battle if no other piece came between.
    lastAmbientType = AmbientType::None;
    audioController.StopSound();
}

std::shared_ptr<engine::AudioClip> AmbientManager::GetAmbientByType(AmbientType type) const {
    std::shared_ptr<engine::AudioClip> clip;
    const Audio::AmbientLibrary* ambients = library ? library->AmbientLibrary() : nullptr;
    // A missing library, a missing ambient part and a type without a clip all end in the same
    // error.
    if (!ambients || !ambients->ambients.TryGetValue(type, clip)) {
        engine::Debug::LogError(Module::General::SafeStringFormat("Not found ambient {0}!", type));
        return nullptr;
    }
    return clip;
}

bool AmbientManager::IsWindow(const UI::CanvasWindow& window, std::string_view typeName) const {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().FindByName(typeName);
    // Compares identity with the instance the canvas service finds for that type; an unregistered
    // name matches no window.
    return type && canvasService.FindWindow(type->cppType) == &window;
}

}  // namespace Brawnex::Audio
