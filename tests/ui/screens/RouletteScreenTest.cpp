// The roulette screen's arrow and spin-count text: the swing and its one tick
// per pin, the way back to rest, and the one- and many-spin messages.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "services/economy/EconomyTypes.h"
#include "services/economy/StoreData.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/services/FakePreferenceManager.h"
#include "ui/UiTypes.h"
#include "ui/screens/roulette/RouletteArrow.h"
#include "ui/screens/roulette/SpinMessageDescriptionController.h"

namespace Brawnex::UI {
namespace {

using Audio::SoundType;

// Checks two small parts of the roulette screen, each with its own fixture that registers the
// engine types first. The arrow tests place pins by hand, run frames and read the swing angle, the
// recorded sounds and the particle state. The message test saves a free-spin limit, switches the
// controller's object off and on, and reads which texts are shown.
void RegisterTypes() {
    engine::RegisterEngineTypes();
    Services::RegisterEconomyTypes();
    RegisterUiTypes();
}

// Keeps the sound types in the order they were played, repeats included, so the size of the list
// is the number of ticks.
class RecordingUiSounds final : public RouletteArrow::UiSoundManager {
public:
    void Initialize(engine::AudioSource*, engine::AudioSource*,
                    const Audio::AudioLibrary::Library&) override {}
    void PlaySound(SoundType type, bool) override { played.push_back(type); }
    void StopSound(SoundType, bool) override {}
    void StopAllSounds() override {}
    std::vector<SoundType> played;
};

class RouletteArrowTest : public engine::test::EngineFixture {
protected:
    RouletteArrowTest() {
        RegisterTypes();
        auto* root = engine::GameObject::Create("Arrow");
        arrow = root->AddComponent<RouletteArrow>();
        point = engine::GameObject::Create("InteractPoint")->transform();
        point->SetPosition({2, 0, 0});
        particles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
        // Stopped up front, so that isPlaying later shows that the arrow started the particles.
        particles->Stop();
        arrow->interactPoint = point;
        arrow->interactParticleSystem = particles;
        // With the interact point at x = 2, the reach runs from 2 to 3. The swing is 40 x (1 - (x
        // - 2)), so it grows as the pin nears the point.
        arrow->interactDistance = 1.0f;
        arrow->angularLimit = 40.0f;
        // The tick needs a swing of 30 to 40 degrees, which a pin gives between x = 2.25 and x =
        // 2.
        arrow->minRotationForInteractAction = 30.0f;
        arrow->maxRotationForInteractAction = 40.0f;
        arrow->arrowSoundType = SoundType::TimerStepSound;
        arrow->Construct(sounds);
    }

    // Makes a new object per call, which is what lets the arrow tell the next pin from the current
    // one.
    engine::Transform* Pin(float x) {
        auto* pin = engine::GameObject::Create("Pin")->transform();
        pin->SetPosition({x, 0, 0});
        return pin;
    }
    /// The arrow's swing in -180..180 degrees.
    float Angle() const {
        // Euler angles may read 330 for a swing of -30; DeltaAngle from zero turns that back into
        // the signed value.
        return engine::Mathf::DeltaAngle(0.0f, arrow->transform()->eulerAngles().z);
    }

    RouletteArrow* arrow = nullptr;
    engine::Transform* point = nullptr;
    engine::ParticleSystem* particles = nullptr;
    RecordingUiSounds sounds;
};

TEST_F(RouletteArrowTest, APinWithinReachSwingsTheArrowAndTicksOnce) {
    engine::Transform* pin = Pin(2.5f);  // halfway: 40 x (1 - 0.5) = 20 degrees, no tick
    arrow->SetupCurrentPin(pin);
    RunFrames(1);
    EXPECT_NEAR(Angle(), 20.0f, 1e-3f);
    EXPECT_TRUE(sounds.played.empty());

    pin->SetPosition({2.1f, 0, 0});  // 36 degrees: within 30..40
    // Three frames inside the tick range, yet one sound is expected: the tick belongs to the pin,
    // not to the frame.
    RunFrames(3);
    EXPECT_NEAR(Angle(), 36.0f, 1e-3f);
    EXPECT_EQ(sounds.played, std::vector<SoundType>{SoundType::TimerStepSound});
    EXPECT_TRUE(particles->isPlaying());

    pin->SetPosition({2.0f, 0, 0});  // the full 40 degrees, still the same pin
    RunFrames(1);
    EXPECT_NEAR(Angle(), 40.0f, 1e-3f);
    EXPECT_EQ(sounds.played.size(), 1u);

    // A swing of 38 degrees, inside the range from its first frame, so the new pin ticks at once.
    arrow->SetupCurrentPin(Pin(2.05f));  // the next pin ticks again
    RunFrames(1);
    EXPECT_EQ(sounds.played.size(), 2u);
}

TEST_F(RouletteArrowTest, PinsOutOfReachLetTheArrowFallBack) {
    arrow->idleBackSpeed = 10.0f;
    arrow->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    // Left of the interact point, and at the reach's end: no push, no tick.
    for (float x : {1.9f, 3.0f, 4.0f}) {
        arrow->SetupCurrentPin(Pin(x));
        // The angle carries over from one pin to the next, 30 to 24 to 19.2 to 15.36, so the
        // expected value is taken from the angle just before the frame.
        const float before = Angle();
        RunFrames(1);  // 10 per second x 0.02 s: a fifth of the way back
        EXPECT_NEAR(Angle(), before * 0.8f, 1e-3f) << x;
    }
    EXPECT_TRUE(sounds.played.empty());

    // From the other side the way back is the short one too.
    arrow->transform()->SetRotation(engine::Quaternion::Euler(0, 0, -30));
    // The pin at x = 4 is still set and out of reach. A plain blend from 330 down to 0 would give
    // 264, which is -96, instead of -24.
    RunFrames(1);
    EXPECT_NEAR(Angle(), -24.0f, 1e-3f);
}

class SpinMessageTest : public engine::test::EngineFixture {
protected:
    SpinMessageTest() {
        RegisterTypes();
        // The expected text is English, so the language is fixed here.
        engine::LocalizationManager::Get().SetCurrentLanguage("English");
        auto* root = engine::GameObject::Create("SpinMessage");
        // Inactive while the texts, the key and the preferences are set; Enable switches it on
        // once a store has been saved.
        root->SetActive(false);
        controller = root->AddComponent<SpinMessageDescriptionController>();
        // Two texts per list, so the checks show that the whole list is switched and not just its
        // first entry.
        for (auto* list : {&controller->oneSpinMessages, &controller->manySpinsMessages})
            for (int i = 0; i < 2; ++i)
                list->push_back(engine::GameObject::Create("Text")->AddComponent<engine::Text>());
        controller->manuSpinMessageLocKey = engine::LocalizedString("Roulette/ManySpinsMessage");
        controller->Construct(prefs);
    }

    void Enable(int32_t maxFreeSpins) {
        auto store = std::make_shared<StoreData>();
        store->SetFreeSpinCountMax(maxFreeSpins);
        // Saved before the object is switched on, so the new limit is in place when the controller
        // becomes active.
        prefs.SaveValue(store);
        // Switching off first makes the next line a real change even when an earlier call left the
        // object active.
        controller->gameObject()->SetActive(false);
        controller->gameObject()->SetActive(true);
    }
    // True only if all texts have the wanted state; an empty list would also pass, which the two
    // texts made in the constructor rule out.
    static bool Shown(const std::vector<engine::Ref<engine::Text>>& texts, bool shown) {
        for (const auto& text : texts)
            if (text->gameObject()->activeSelf() != shown) return false;
        return true;
    }

    Tests::FakePreferenceManager prefs;
    SpinMessageDescriptionController* controller = nullptr;
};

TEST_F(SpinMessageTest, OneOrManyFreeSpins) {
    Enable(1);
    EXPECT_TRUE(Shown(controller->oneSpinMessages, true));
    EXPECT_TRUE(Shown(controller->manySpinsMessages, false));

    // The second call starts from the one-spin state, so both lists have to flip, and the count 3
    // has to appear in the localized message.
    Enable(3);
    EXPECT_TRUE(Shown(controller->oneSpinMessages, false));
    EXPECT_TRUE(Shown(controller->manySpinsMessages, true));
    for (const auto& text : controller->manySpinsMessages) EXPECT_EQ(text->text(), "3 free spins");
}

}  // namespace
}  // namespace Brawnex::UI
