#pragma once
// A fighter whose sub-container lives as long as it does, so component swaps
// (the giant ability) can make their components: a real entity with either
// one rigid body (and a skinned renderer wearing its own material) or the
// whole fighter template, the fighter contracts bound to the entity as the
// factory binds them, the fake components of FakeComponentBindings with a
// consciousness that records knock-outs, and the real special-abilities
// component holding the giant power. Needs the game's types registered.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "fighters/CharacterControl.h"
#include "fighters/abilities/CharacterHulkPowerSpecialAbility.h"
#include "fighters/abilities/CharacterSpecialAbilitiesComponent.h"
#include "fighters/abilities/SpecialAbilitiesSettings.h"
#include "tests/support/fighters/FakeComponentBindings.h"
#include "tests/support/fighters/RecordingComponents.h"

namespace Brawnex::Characters::test {

/// A battle service with a roster the test fills.
struct RosterBattleService : NullBattleService {
    ICharacterEntity* PlayerFighter() const override { return player; }
    std::vector<engine::Ref<ICharacterEntity>>& OtherFighters() override { return roster; }
    ICharacterEntity* player = nullptr;
    std::vector<engine::Ref<ICharacterEntity>> roster;
};

/// Binds what the fighter factory binds for the entity: the entity itself
/// under its contracts, the component model and the six data records.
inline void BindFighterContracts(engine::DiContainer& c, CharacterControl& control) {
    auto entity = [&c, &control]<class I>(std::type_identity<I>) {
        c.Rebind<I>().FromInstance(std::shared_ptr<I>(&control, [](I*) {}));
    };
    entity(std::type_identity<ICharacterEntity>{});
    entity(std::type_identity<Core::IComponentModel<ICharacterComponent>>{});
    entity(std::type_identity<IDataHoldable<CharacterPhysicalData>>{});
    entity(std::type_identity<IDataHoldable<CharacterPickupData>>{});
    entity(std::type_identity<IDataHoldable<CharacterAnimationData>>{});
    entity(std::type_identity<IDataHoldable<CharacterVisualData>>{});
    entity(std::type_identity<IDataHoldable<CharacterBodyData>>{});
    entity(std::type_identity<IDataHoldable<CharacterSoundData>>{});
}

struct SwappableFighter {
    using Bind = std::function<void(engine::DiContainer&, SwappableFighter&)>;

    Journal journal;
    std::shared_ptr<engine::DiContainer> container = std::make_shared<engine::DiContainer>();
    engine::GameObject* root = nullptr;
    CharacterControl* control = nullptr;
    std::shared_ptr<engine::Material> skin;
    std::shared_ptr<RecordingConscious> conscious =
        std::make_shared<RecordingConscious>(journal, "Conscious");
    FakeCalculatableParams calculated;

    /// `fromTemplate` builds the whole fighter template at `at`; otherwise a
    /// fighter of one rigid body. `bind` may rebind more before the entity is
    /// injected.
    SwappableFighter(const std::string& name, const engine::Vector3& at, CharacterType type,
                     const SpecialAbilitiesSettings& settings, IBattleService& battle,
                     bool fromTemplate = false, const Bind& bind = {},
                     const engine::Quaternion& rotation = engine::Quaternion::identity()) {
        if (fromTemplate) {
            engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>("Fighter");
            if (!prefab) return;
            root = engine::Object::Instantiate(prefab, at, rotation);
            control = root->GetComponent<CharacterControl>();
        } else {
            root = engine::GameObject::Create(name);
            root->transform()->SetPosition(at);
            auto* body = root->AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            control = root->AddComponent<CharacterControl>();
            control->physicalData.characterRigidbody = body;
        }
        root->SetName(name);
        glowProperty = settings.HulkSpecialAbility().MaterialPropertyName();
        // The skin wears a material of its own, so fighters do not share the glow.
        skin = engine::Material::Create("Standard");
        auto* renderer = root->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->SetSharedMaterial(skin);
        control->visualData.skinnedMeshRenderer = renderer;

        auto& c = *container;
        BindFakeComponents(c, journal);
        c.Rebind<IBattleService>().FromInstance(
            std::shared_ptr<IBattleService>(&battle, [](IBattleService*) {}));
        c.Rebind<ICharacterConsciousEffectComponent>().FromInstance(conscious);
        c.Rebind<CharacterType>().FromInstance(type);
        c.Bind<SpecialAbilitiesSettings>().FromInstance(settings);
        c.Bind<ICharacterCalculatableParamsComponent>().FromInstance(
            std::shared_ptr<ICharacterCalculatableParamsComponent>(
                &calculated, [](ICharacterCalculatableParamsComponent*) {}));
        c.Bind<ISpecialAbility>().To<CharacterHulkPowerSpecialAbility>().AsSingle();
        c.Rebind<ICharacterSpecialAbilitiesComponent>()
            .To<CharacterSpecialAbilitiesComponent>()
            .AsSingle();
        BindFighterContracts(c, *control);
        if (bind) bind(c, *this);
        c.Inject(*control);
    }

    ICharacterEntity* Entity() const { return control; }
    CharacterHulkPowerSpecialAbility& Giant() const {
        return *control->CharacterSpecialAbilitiesComponent()
                    ->GetSpecialAbility<CharacterHulkPowerSpecialAbility>();
    }
    float Scale() const { return control->CharacterRigidbody()->transform()->localScale().x; }
    /// The skin material's glow property.
    float Glow() const { return skin->GetFloat(glowProperty); }

    std::string glowProperty;
};

}  // namespace Brawnex::Characters::test
