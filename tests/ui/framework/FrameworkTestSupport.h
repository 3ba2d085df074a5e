#pragma once
// Shared by the window framework's tests: a fresh engine on the game's data
// (the window animator and the overlay wipe), a part that writes every hook it
// hears to a journal, a controller for parts to receive, a sound manager that
// journals the sounds, and a canvas service composed in a container from
// templates made in code.

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "engine/EngineTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InitializableManager.h"
#include "engine/di/SceneInjectors.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "services/economy/EconomyTypes.h"
#include "services/scene/SceneUtilityTypes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"
#include "ui/UiTypes.h"
#include "ui/framework/AnimatedCanvasWindow.h"
#include "ui/framework/CanvasElementControllerFactory.h"
#include "ui/framework/CanvasService.h"
#include "ui/framework/CanvasServiceInstaller.h"
#include "ui/framework/CanvasWindowsSettings.h"
#include "ui/framework/TransitionCanvasWindow.h"
#include "ui/framework/TransitionOverlayCanvasWindowElement.h"
#include "world/audio/IUiSoundManager.h"

namespace Brawnex::UI::test {

/// What the parts and listeners of a test heard, in order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class JournalElement : public CanvasWindowElement {
public:
    void OnCanvasWindowShowBegin() override { Note("show begin"); }
    void OnCanvasWindowShowEnd() override { Note("show end"); }
    void OnCanvasWindowHideBegin() override { Note("hide begin"); }
    void OnCanvasWindowHideEnd() override { Note("hide end"); }
    void Initialize() override { Note("initialize"); }
    void DeInitialize() override { Note("deinitialize"); }

    template <class V>
    void Fields(V& v) {
        CanvasWindowElement::Fields(v);
        v("label", label);
    }

    std::string label = "part";

private:
    void Note(const std::string& what) { Journal().push_back(label + " " + what); }
};

/// A controller the canvas service creates; its part receives it.
class JournalController : public CanvasWindowElementController {
public:
    void Initialize() { Journal().push_back("controller initialize"); }
};

class ControlledElement : public CanvasWindowElement {
public:
    void ConstructJournalController(JournalController& c) { controller = &c; }
    static constexpr auto InjectMethods =
        std::tuple{&ControlledElement::ConstructJournalController};
    void Initialize() override {
        if (controller) controller->Initialize();
    }
    JournalController* controller = nullptr;
};

/// Writes every interface sound it is asked to play to the journal, by kind.
class JournalSounds final : public Audio::IUiSoundManager<Audio::SoundType> {
public:
    void Initialize(engine::AudioSource*, engine::AudioSource*,
                    const Audio::AudioLibrary::Library&) override {}
    void PlaySound(Audio::SoundType soundType, bool loop) override {
        Journal().push_back(std::string(engine::EnumName(soundType)) + (loop ? " looped" : ""));
    }
    void StopSound(Audio::SoundType, bool) override {}
    void StopAllSounds() override {}
};

// Window types of the tests.
class PlainWindow : public CanvasWindow {};
class OtherPlainWindow : public CanvasWindow {};
class FadingWindow : public AnimatedCanvasWindow {};
class OtherFadingWindow : public AnimatedCanvasWindow {};

inline void RegisterFrameworkTestTypes() {
    using engine::RegisterInjectableComponent;
    RegisterInjectableComponent<JournalElement, CanvasWindowElement>("Tests.UI.JournalElement");
    RegisterInjectableComponent<ControlledElement, CanvasWindowElement>(
        "Tests.UI.ControlledElement");
    RegisterInjectableComponent<PlainWindow, CanvasWindow>("Tests.UI.PlainWindow");
    RegisterInjectableComponent<OtherPlainWindow, CanvasWindow>("Tests.UI.OtherPlainWindow");
    RegisterInjectableComponent<FadingWindow, AnimatedCanvasWindow>("Tests.UI.FadingWindow");
    RegisterInjectableComponent<OtherFadingWindow, AnimatedCanvasWindow>(
        "Tests.UI.OtherFadingWindow");
    CanvasElementControllerFactory::Register<JournalController, CanvasWindowElementController>(
        "Tests.UI.JournalController");
}

class FrameworkFixture : public engine::test::EngineFixture {
protected:
    FrameworkFixture() : savedRoot_(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(engine::test::DataDir());
        engine::Screen::SetSize(1080, 1920);
        engine::RegisterEngineTypes();
        RegisterSceneUtilityTypes();
        RegisterUiTypes();
        // The windows' ticket-or-ad buttons carry the ads layer's look.
        Services::Ads::RegisterAdsTypes();
        // The store's list scrolls with the economy's scroll controller.
        Services::RegisterEconomyTypes();
        RegisterFrameworkTestTypes();
        Journal().clear();
    }
    ~FrameworkFixture() override {
        container.reset();
        engine::DataPath::SetRoot(savedRoot_);
    }

    /// An inactive template of window type W with a journal part labelled
    /// after the window; animated windows get the game's window animator.
    template <class W>
    W* MakeTemplate(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        auto* window = go->AddComponent<W>();
        auto* part = go->AddComponent<JournalElement>();
        part->label = name;
        window->canvasWindowElements.push_back(part);
        if constexpr (std::is_base_of_v<AnimatedCanvasWindow, W>) {
            auto* animator = go->AddComponent<engine::Animator>();
            animator->SetController("UI/CanvasWindow");
            window->animator = animator;
        }
        return window;
    }

    /// The overlay transition's window, made like the game's template. Active,
    /// as the copy of an active template is: the service never shows it.
    TransitionCanvasWindow* MakeTransitionTemplate() {
        engine::GameObject* go = engine::GameObject::Create("Transition");
        auto* window = go->AddComponent<TransitionCanvasWindow>();
        go->AddComponent<engine::Canvas>()->SetSortingOrder(1000);
        engine::GameObject* overlayObject = engine::GameObject::Create("Overlay");
        overlayObject->transform()->SetParent(go->transform(), false);
        overlayObject->AddComponent<engine::Canvas>()->SetEnabled(false);
        auto* animator = overlayObject->AddComponent<engine::Animator>();
        animator->SetController("UI/TransitionOverlay");
        auto* overlay = overlayObject->AddComponent<TransitionOverlayCanvasWindowElement>();
        overlay->overlayAnimator = animator;
        window->canvasWindowElements.push_back(overlay);
        return window;
    }

    /// Binds `settings` and the framework in a container and builds it, as a
    /// scene context would: the canvas service is initialised on return.
    CanvasService& Compose() {
        container = std::make_shared<engine::DiContainer>();
        container->Bind<CanvasWindowsSettings>().FromInstance(settings);
        engine::GameObject* installers = engine::GameObject::Create("Installers");
        container->InstallInstance(*installers->AddComponent<CanvasServiceInstaller>());
        InstallMore(*container);
        container->ResolveRoots();
        container->Initializables().Initialize();
        return *container->Resolve<CanvasService>();
    }
    virtual void InstallMore(engine::DiContainer&) {}

    template <class W>
    W& Window() {
        W* window = container->Resolve<CanvasService>()->GetWindow<W>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    std::shared_ptr<CanvasWindowsSettings> settings = std::make_shared<CanvasWindowsSettings>();
    std::shared_ptr<engine::DiContainer> container;

private:
    std::filesystem::path savedRoot_;
};

}  // namespace Brawnex::UI::test
