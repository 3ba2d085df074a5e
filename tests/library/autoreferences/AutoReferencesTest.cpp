/*
 * Checks how AutoReferencesManager writes source objects into the reference members of target
 * objects. A context lists sources, with the types they are offered under, and targets, with
 * member names; it reaches the manager through the static ContextHandler, before or after the
 * manager is initialized. Adding or removing a context changes the manager's dictionaries and
 * fills the remaining targets again. Contexts come from FakeContext, from a settings asset or from
 * a scene. Those made on the stack must be removed before they go out of scope, because the
 * handler is given their bare address.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "library/LibraryTypes.h"
#include "library/autoreferences/AutoReferencesErrors.h"
#include "library/autoreferences/AutoReferencesManager.h"
#include "library/autoreferences/ContextHandler.h"
#include "library/autoreferences/SceneReferencesContext.h"
#include "library/autoreferences/SerializedContext.h"
#include "library/containers/ScriptableList.h"
#include "library/singletons/RegisterSelfInstancing.h"
#include "library/singletons/SelfInstancingTemplates.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace Module::General::AutoReferences {
namespace {

// Unrelated to engine::Object, so a source held as an Object has to be cast across to this
// interface at run time. That works because both sides are polymorphic.
class IWeapon {
public:
    virtual ~IWeapon() = default;
};
class Sword : public engine::MonoBehaviour, public IWeapon {};
class Axe : public engine::MonoBehaviour, public IWeapon {};
class Shield : public engine::MonoBehaviour {};

class Rack : public engine::MonoBehaviour {
public:
    engine::Ref<IWeapon> weapon;
    std::vector<engine::Ref<IWeapon>> weapons;
    ScriptableList<engine::Ref<Shield>> shields;
    // Listed in Members although it is no reference, so the refusal test can name a member that
    // exists but cannot take a source.
    int count = 0;

    Sword* Favourite() const { return favourite_.get(); }
    void SetFavourite(Sword* value) {
        favourite_ = value;
        // Counts calls of the setter, whatever value they bring, null included.
        ++favouriteWrites;
    }
    // Has no setter and is registered with its getter alone, which makes it the read-only property
    // of the refusal test.
    Shield* Guard() const { return nullptr; }
    int favouriteWrites = 0;

    template <class M>
    static void Members(M& m) {
        m.Field("weapon", &Rack::weapon);
        m.Field("weapons", &Rack::weapons);
        m.Field("shields", &Rack::shields);
        m.Field("count", &Rack::count);
        // Typed by Sword, not IWeapon, so it is filled from sources offered as Sword. The write
        // goes through SetFavourite, never straight into the private field.
        m.Property("Favourite", &Rack::Favourite, &Rack::SetFavourite);
        m.Property("Guard", &Rack::Guard);
    }

private:
    engine::Ref<Sword> favourite_;
};

// Its own table lists only its own member; the rest is found on Rack.
class WallRack : public Rack {
public:
    engine::Ref<Shield> spare;
    template <class M>
    static void Members(M& m) {
        m.Field("spare", &WallRack::spare);
    }
};

// Settings assets as sources and targets.
class Blade : public engine::SettingsAsset {
public:
    int sharpness = 0;
    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
        v("sharpness", sharpness);
    }
};
class Loadout : public engine::SettingsAsset {
public:
    engine::AssetRef<Blade> blade;
    // Does not visit blade, so loading the asset leaves that reference alone. Members lists it
    // instead, which lets the manager find and fill it.
    template <class V>
    void Fields(V& v) {
        SettingsAsset::Fields(v);
    }
    template <class M>
    static void Members(M& m) {
        m.Field("blade", &Loadout::blade);
    }
};

/// A context made in code.
class FakeContext : public SerializedContext {
public:
    // Offers one object under one or more types. The order of calls is the order of the sources,
    // and a single reference takes the first that matches. Returning *this lets calls be chained.
    FakeContext& Source(engine::Object* object, std::vector<SerializedType> types) {
        sources.emplace_back(object, std::move(types));
        return *this;
    }
    // Takes member names as plain text and checks nothing here. A wrong name shows up when the
    // context is added and the names are resolved on the target's type.
    FakeContext& Target(engine::Object* object, std::vector<std::string> fields,
                        std::vector<std::string> properties = {}) {
        SerializedTarget target;
        target.targetObject = object;
        target.fieldPaths = std::move(fields);
        target.propertyPaths = std::move(properties);
        targets.push_back(std::move(target));
        return *this;
    }
};

// Puts the component on a GameObject of its own, so destroying one test object does not take
// another with it. The engine owns the result; callers get a bare pointer.
template <class T>
T* Make(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

// Points the data root at the test data and registers the types the tests use. Among the test
// types, bases come before the types that name them: IWeapon before Sword and Axe, Rack before
// WallRack.
class AutoReferences : public engine::test::EngineFixture {
protected:
    AutoReferences() : savedRoot_(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(engine::test::TestDataDir());
        engine::RegisterEngineComponents();
        RegisterLibraryTypes();
        auto& types = engine::TypeRegistry::Instance();
        types.Register<IWeapon>("Tests.AutoReferences.IWeapon");
        engine::RegisterComponent<Sword, engine::MonoBehaviour, IWeapon>(
            "Tests.AutoReferences.Sword");
        engine::RegisterComponent<Axe, engine::MonoBehaviour, IWeapon>("Tests.AutoReferences.Axe");
        engine::RegisterComponent<Shield, engine::MonoBehaviour>("Tests.AutoReferences.Shield");
        engine::RegisterComponent<Rack, engine::MonoBehaviour>("Tests.AutoReferences.Rack");
        // Names Rack alone as its base; MonoBehaviour and Rack's members are reached by following
        // the chain.
        engine::RegisterComponent<WallRack, Rack>("Tests.AutoReferences.WallRack");
        engine::RegisterRecord<Blade, engine::SettingsAsset>("Tests.AutoReferences.Blade");
        engine::RegisterRecord<Loadout, engine::SettingsAsset>("Tests.AutoReferences.Loadout");
    }
    // The data root is static state that outlives the fixture, so the old one has to be put back
    // for whatever runs next.
    ~AutoReferences() override { engine::DataPath::SetRoot(savedRoot_); }

    // Calls Initialize by hand, which also takes up the contexts the handler already holds. Tests
    // may therefore add contexts before or after this call.
    AutoReferencesManager* MakeManager() {
        auto* manager = Make<AutoReferencesManager>("Manager");
        manager->Initialize();
        return manager;
    }

    // These are functions rather than constants so that a type is looked up after the constructor
    // has registered it.
    static SerializedType IWeaponType() { return SerializedType::Of<IWeapon>(); }
    static SerializedType SwordType() { return SerializedType::Of<Sword>(); }
    static SerializedType ShieldType() { return SerializedType::Of<Shield>(); }

private:
    std::filesystem::path savedRoot_;
};

TEST_F(AutoReferences, FillsSingleReferencesWithTheFirstSourceAndSequencesWithEveryMatch) {
    auto* sword = Make<Sword>("Sword");
    auto* axe = Make<Axe>("Axe");
    auto* shield = Make<Shield>("Shield");
    auto* rack = Make<Rack>("Rack");
    FakeContext context;
    // The sword is offered as a weapon and as a sword; the axe only as a weapon.
    context.Source(sword, {IWeaponType(), SwordType()})
        .Source(axe, {IWeaponType()})
        .Source(shield, {ShieldType()})
        .Target(rack, {"weapon", "weapons", "shields"}, {"Favourite"});
    ContextHandler::Add(&context);  // before the manager: taken up by Initialize
    AutoReferencesManager* manager = MakeManager();

    // Sources match by the types they were offered under. Under IWeapon the list is sword, axe:
    // the single reference takes the sword and the vector takes both in that order.
    EXPECT_EQ(rack->weapon.get(), sword);  // the first of two weapons
    ASSERT_EQ(rack->weapons.size(), 2u);
    EXPECT_EQ(rack->weapons[0].get(), sword);
    EXPECT_EQ(rack->weapons[1].get(), axe);
    ASSERT_EQ(rack->shields.size(), 1u);
    EXPECT_EQ(rack->shields[0].get(), shield);
    // The sword arrives here through its second offer, as a Sword; the axe was never offered under
    // that type.
    EXPECT_EQ(rack->Favourite(), sword);
    // Counts the offers under one type: sword and axe give 2, and the sword's other offer is kept
    // under its own key.
    EXPECT_EQ(manager->sourcesDictionary().at(typeid(IWeapon)).size(), 2u);
    ContextHandler::Remove(&context);
}

TEST_F(AutoReferences, AContextThatLeavesTakesItsSourcesAndEveryTargetIsFilledAgain) {
    auto* sword = Make<Sword>("Sword");
    auto* axe = Make<Axe>("Axe");
    auto* rack = Make<Rack>("Rack");
    AutoReferencesManager* manager = MakeManager();

    FakeContext racks;
    racks.Target(rack, {"weapon", "weapons", "shields"});
    // Targets come first here, with no source known yet, so the later additions must reach a rack
    // that is already registered.
    ContextHandler::Add(&racks);
    // The shields' list did not exist: the member gets an empty list and the
    // list is registered for later sources.
    EXPECT_TRUE(rack->shields.empty());
    EXPECT_EQ(manager->sourcesDictionary().count(typeid(Shield)), 1u);
    EXPECT_EQ(rack->weapon.get(), nullptr);

    FakeContext swords, axes, shields;
    swords.Source(sword, {IWeaponType()});
    axes.Source(axe, {IWeaponType()});
    auto* shield = Make<Shield>("Shield");
    shields.Source(shield, {ShieldType()});
    // The order of these calls matters: the swords' context is added before the axes', so the
    // sword is the first weapon.
    ContextHandler::Add(&swords);
    ContextHandler::Add(&axes);
    ContextHandler::Add(&shields);
    EXPECT_EQ(rack->weapon.get(), sword);
    EXPECT_EQ(rack->weapons.size(), 2u);
    ASSERT_EQ(rack->shields.size(), 1u);

    // Taking the first source away moves the single reference on to the next one. The vector is
    // rebuilt rather than appended to, so it shrinks from two entries to the axe alone.
    ContextHandler::Remove(&swords);
    EXPECT_EQ(rack->weapon.get(), axe);
    ASSERT_EQ(rack->weapons.size(), 1u);
    EXPECT_EQ(rack->weapons[0].get(), axe);

    ContextHandler::Remove(&axes);
    EXPECT_EQ(rack->weapon.get(), nullptr);
    EXPECT_TRUE(rack->weapons.empty());
    // The key stays with an empty list after its last source has gone; at() would throw if the key
    // were erased.
    EXPECT_TRUE(manager->sourcesDictionary().at(typeid(IWeapon)).empty());

    // A target whose context left is no longer written.
    ContextHandler::Remove(&racks);
    // Brings back a source that would fill the weapon if the rack were still a target, so the null
    // below proves that it is not.
    ContextHandler::Add(&swords);
    EXPECT_EQ(rack->weapon.get(), nullptr);
    EXPECT_TRUE(manager->targetsDictionary().empty());
    ContextHandler::Remove(&swords);
    ContextHandler::Remove(&shields);
}

TEST_F(AutoReferences, MembersAreFoundAlongTheTypeChainOfTheTargetsOwnType) {
    auto* sword = Make<Sword>("Sword");
    auto* shield = Make<Shield>("Shield");
    auto* rack = Make<WallRack>("Wall rack");
    // The manager exists before the context here, so the filling happens inside Add and not in
    // Initialize.
    MakeManager();
    FakeContext context;
    context.Source(sword, {IWeaponType(), SwordType()})
        .Source(shield, {ShieldType()})
        .Target(rack, {"spare", "weapon"}, {"Favourite"});
    ContextHandler::Add(&context);
    // The target's own type lists spare, while weapon and Favourite are found one step up, on
    // Rack. All three are named in one target entry for the same object.
    EXPECT_EQ(rack->spare.get(), shield);
    EXPECT_EQ(rack->weapon.get(), sword);
    EXPECT_EQ(rack->Favourite(), sword);
    ContextHandler::Remove(&context);
}

TEST_F(AutoReferences, MembersThatCannotBeFilledAndTargetsListedTwiceThrow) {
    auto* rack = Make<Rack>("Rack");
    MakeManager();
    struct Case {
        std::vector<std::string> fields, properties;
        const char* why;
    };
    // Every row names one member, as a field or as a property, and a part of the message expected
    // for it.
    const Case cases[] = {
        {{"count"}, {}, "holds no references"},               // an int
        {{"missing"}, {}, "holds no references"},             // a name that resolves to nothing
        {{}, {"Guard"}, "no source can be written into it"},  // read-only
    };
    for (const Case& c : cases) {
        FakeContext context;
        context.Target(rack, c.fields, c.properties);
        try {
            ContextHandler::Add(&context);
            // Records a failure without leaving the test, so the Remove below still runs.
            ADD_FAILURE() << c.why << " did not throw";
        } catch (const AutoReferenceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        // Needed even after Add has thrown, so that the handler keeps no pointer to a context that
        // ends with this pass of the loop.
        ContextHandler::Remove(&context);
    }

    // A live source offered under a type it is not cannot be written either.
    FakeContext wrong;
    wrong.Source(Make<Shield>("Shield"), {IWeaponType()}).Target(rack, {"weapon"});
    EXPECT_THROW(ContextHandler::Add(&wrong), AutoReferenceError);
    ContextHandler::Remove(&wrong);

    FakeContext first, second;
    first.Target(rack, {"weapon"});
    second.Target(rack, {"weapons"});
    ContextHandler::Add(&first);
    // A target object may be listed by one context at a time. The two contexts name different
    // members, weapon and weapons, but the same rack, and the object is what counts. The error is
    // an ArgumentError here, not an AutoReferenceError.
    EXPECT_THROW(ContextHandler::Add(&second), ArgumentError);
    ContextHandler::Remove(&second);
    ContextHandler::Remove(&first);
}

TEST_F(AutoReferences, TheManagerMadeFromItsTemplateFillsTheSettingsAssetContextItKeeps) {
    // The template references a settings-asset context, which loads with it
    // and registers before the manager exists.
    RegisterSelfInstancing<AutoReferencesManager, SelfInstancingMono>(
        "Module.General.AutoReferences.AutoReferencesManager");
    // The template is stored under the same name that RegisterSelfInstancing was given above; the
    // two strings must stay equal for the template to be found.
    SelfInstancingTemplates::Instance()->Set(
        "Module.General.AutoReferences.AutoReferencesManager",
        engine::Resources::Load<engine::GameObject>("AutoReferencesTestManager"));
    auto loadout = engine::Assets::Load<Loadout>("AutoReferencesTestLoadout");
    auto blade = engine::Assets::Load<Blade>("AutoReferencesTestBlade");
    ASSERT_TRUE(loadout && blade);

    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find<AutoReferencesManager>();
    // CreateSelfInstance is driven by the type info, so its result has to be cast down. The cast
    // gives null for another type, which the next check catches.
    auto* manager =
        dynamic_cast<AutoReferencesManager*>(SelfInstancingMono::CreateSelfInstance(*type));
    ASSERT_NE(manager, nullptr);
    // The instance does not come from MakeManager, so it has to be initialized here before
    // anything is filled.
    manager->Initialize();
    EXPECT_EQ(loadout->blade.get(), blade.get());
    EXPECT_EQ(loadout->blade.name(), "AutoReferencesTestBlade");

    // Unloading the context takes its source and its target away; the target
    // keeps what it was given last.
    EXPECT_TRUE(engine::Assets::Unload("AutoReferencesTestContext"));
    EXPECT_TRUE(ContextHandler::GetCurrentContexts().empty());
    EXPECT_TRUE(manager->sourcesDictionary().at(typeid(Blade)).empty());
    EXPECT_TRUE(manager->targetsDictionary().empty());
    // Leaving the targets is not a reset: the reference still points at the blade although the
    // manager has forgotten both objects.
    EXPECT_EQ(loadout->blade.get(), blade.get());
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(AutoReferences, TheExampleSceneIsFilledWhenItLoadsAndEmptiedWhenItsContextGoes) {
    // Made before the scene loads, so the manager has to notice a context that registers during
    // loading.
    AutoReferencesManager* manager = MakeManager();
    engine::SceneManager::LoadScene("AutoReferencesExample");
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
    auto* rack = engine::Object::FindObjectOfType<Rack>();
    auto* sword = engine::Object::FindObjectOfType<Sword>();
    auto* axe = engine::Object::FindObjectOfType<Axe>();
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(rack->weapon.get(), sword);
    ASSERT_EQ(rack->weapons.size(), 2u);
    EXPECT_EQ(rack->weapons[1].get(), axe);
    ASSERT_EQ(rack->shields.size(), 1u);
    EXPECT_EQ(rack->Favourite(), sword);

    // The context goes with its sources; the rack is no longer a target.
    engine::Object::Destroy(engine::GameObject::Find("Armory"));
    // Destroy takes effect at the end of the frame, so the checks below need one frame to pass.
    RunFrames(1);
    EXPECT_TRUE(ContextHandler::GetCurrentContexts().empty());
    EXPECT_TRUE(manager->targetsDictionary().empty());
    EXPECT_TRUE(manager->sourcesDictionary().at(typeid(IWeapon)).empty());
    // The manager does not clear a target that leaves; the reference itself reads as null once its
    // object is destroyed.
    EXPECT_EQ(rack->weapon.get(), nullptr);  // the sword was destroyed with it
}

}  // namespace
}  // namespace Module::General::AutoReferences
