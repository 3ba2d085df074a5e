// The container and the scene: a SceneContext building its scene, and scene
// objects made, copied and found by the container, all injected before Awake.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectSystem.h"
#include "engine/assets/Assets.h"
#include "engine/di/AssetInjectors.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SceneInjectors.h"
#include "engine/json/RegisterRecord.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

struct IWeapon {
    virtual ~IWeapon() = default;
};
struct Sword : IWeapon {
    using Inject = InjectCtor<Calls&>;
    explicit Sword(Calls& calls) { calls.push_back("new Sword"); }
};

struct Referee : ITickable, IInitializable, IDisposable {
    using Contracts = std::tuple<ITickable, IInitializable, IDisposable>;
    using Inject = InjectCtor<Calls&>;
    explicit Referee(Calls& calls) : calls(calls) { calls.push_back("new Referee"); }
    void Initialize() override { calls.push_back("Referee.Initialize"); }
    void Tick() override { calls.push_back("Referee.Tick"); }
    void Dispose() override { calls.push_back("Referee.Dispose"); }
    Calls& calls;
};

// A scene behaviour with an inject method; `level` comes from the container
// or from a factory's argument.
class Fighter : public MonoBehaviour {
public:
    void Construct(Calls& calls, IWeapon&, int level) {
        this->calls = &calls;
        this->level = level;
        Record("Construct(" + std::to_string(level) + ")");
    }
    void Awake() override { Record("Awake"); }
    void Start() override { Record("Start"); }
    void Record(const std::string& what) {
        if (calls) calls->push_back(name() + "." + what);
    }
    Calls* calls = nullptr;
    int level = 0;
    class Factory : public PlaceholderFactory<int, Fighter> {};
};

class Limb : public MonoBehaviour {
public:
    void Construct(Calls& calls) {
        this->calls = &calls;
        calls.push_back(name() + ".Construct");
    }
    void Awake() override {
        if (calls) calls->push_back(name() + ".Awake");
    }
    Calls* calls = nullptr;
};

class ArenaInstaller : public MonoInstaller {
public:
    void Construct(Calls& calls) { this->calls = &calls; }
    void InstallBindings() override {
        calls->push_back("ArenaInstaller.InstallBindings");
        Container().Bind<IWeapon>().To<Sword>().AsSingle().NonLazy();
        Container().Bind<int>().FromInstance(1);
        Container().BindInterfacesTo<Referee>().AsSingle();
    }
    Calls* calls = nullptr;
};

// A settings installer: binds its field as an instance.
class RoundsInstaller : public ScriptableObjectInstaller {
public:
    int rounds = 3;
    void InstallBindings() override { Container().Bind<int>().FromInstance(rounds); }
    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("rounds", rounds);
    }
};

// A settings asset with an inject method, and a subclass that registers none.
class Migration : public SettingsAsset {
public:
    void Construct(Calls& calls) { calls.push_back(Name() + ".Construct"); }
};
class LaterMigration : public Migration {};
class PlainAsset : public SettingsAsset {};

class DiScene : public test::EngineFixture {
protected:
    DiScene() {
        RegisterEngineComponents();
        RegisterDiComponents();
        RegisterInjectableComponent<Fighter, MonoBehaviour>("Tests.Di.Fighter");
        RegisterInjectableComponent<Limb, MonoBehaviour>("Tests.Di.Limb");
        RegisterInjectableComponent<ArenaInstaller, MonoInstaller>("Tests.Di.ArenaInstaller");
        RegisterRecord<RoundsInstaller, ScriptableObjectInstaller>("Tests.Di.RoundsInstaller");
        RegisterInjectableAsset<Migration, SettingsAsset>("Tests.Di.Migration");
        RegisterRecord<LaterMigration, Migration>("Tests.Di.LaterMigration");
        calls_ = std::make_shared<Calls>();
    }

    static Fighter* MakeFighter(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<Fighter>();
    }

    // A prefab-like template: a Fighter root with a Limb child, never live.
    static GameObject* MakeTemplate() {
        ObjectSystem& system = *ObjectSystem::Current();
        GameObject* root = system.CreateGameObject("Brawler", &system.assets());
        root->AddComponent<Fighter>();
        GameObject* arm = system.CreateGameObject("Arm", &system.assets());
        arm->AddComponent<Limb>();
        arm->transform()->SetParent(root->transform(), false);
        return root;
    }

    // Every test ends without logged errors (a copy that drops a component logs one).
    void TearDown() override {
        EXPECT_EQ(log().Texts(LogLevel::Error), std::vector<std::string>{});
    }

    std::shared_ptr<Calls> calls_;
};

TEST_F(DiScene, SceneContextInstallsBuildsAndInjectsBeforeStart) {
    Fighter* early = MakeFighter("Early");  // awake before the context exists
    GameObject* contextObject = GameObject::Create("Context");
    contextObject->SetActive(false);
    auto* installer = contextObject->AddComponent<ArenaInstaller>();
    auto* context = contextObject->AddComponent<SceneContext>();
    context->monoInstallers.push_back(Ref<MonoInstaller>(installer));
    // The container knows Calls from a parent, as an arena knows the game scene's.
    auto parent = std::make_shared<DiContainer>();
    parent->Bind<Calls>().FromInstance(calls_);
    context->SetParentContainer(parent);
    GameObject* late = GameObject::Create("Late");
    late->SetActive(false);
    late->AddComponent<Fighter>();

    contextObject->SetActive(true);
    EXPECT_EQ(*calls_, (Calls{"ArenaInstaller.InstallBindings", "new Sword", "new Referee",
                              "Early.Construct(1)", "Late.Construct(1)", "Referee.Initialize"}));
    EXPECT_EQ(context->Container()->Parent(), parent.get());
    EXPECT_EQ(SceneContext::Find(contextObject->scene()), context);

    calls_->clear();
    late->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(*calls_, (Calls{"Late.Awake", "Early.Start", "Late.Start", "Referee.Tick"}));
    EXPECT_EQ(early->level, 1);

    calls_->clear();
    Object::Destroy(contextObject);
    RunFrames(2);  // destroyed at the end of the first frame
    EXPECT_EQ(*calls_, (Calls{"Referee.Tick", "Referee.Dispose"}));
}

// A settings installer whose file did not load is installed with the defaults
// of the installer type named like it; an unknown name is skipped.
TEST_F(DiScene, SettingsInstallerThatDidNotLoadIsInstalledWithItsDefaults) {
    GameObject* contextObject = GameObject::Create("Context");
    contextObject->SetActive(false);
    auto* context = contextObject->AddComponent<SceneContext>();
    context->scriptableObjectInstallers = {
        AssetRef<ScriptableObjectInstaller>("Rules/RoundsInstaller", nullptr),
        AssetRef<ScriptableObjectInstaller>("NoSuchInstaller", nullptr)};
    contextObject->SetActive(true);
    EXPECT_EQ(*context->Container()->Resolve<int>(), 3);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "SceneContext: the settings installer \"Rules/RoundsInstaller\" did not load; "
                  "it is installed with its defaults",
                  "SceneContext: the settings installer \"NoSuchInstaller\" is missing; it is "
                  "skipped"}));
    log().Clear();
}

TEST_F(DiScene, SettingsAssetsAreInjectedByTheirNearestRegisteredClass) {
    DiContainer c;
    c.Bind<Calls>().FromInstance(calls_);
    auto first = Assets::CreateInstance<Migration>();
    first->SetName("First");
    auto later = Assets::CreateInstance<LaterMigration>();
    later->SetName("Later");
    auto plain = Assets::CreateInstance<PlainAsset>();
    EXPECT_TRUE(AssetInjectors::Instance().Inject(c, *first));
    EXPECT_TRUE(AssetInjectors::Instance().Inject(c, *later));
    EXPECT_FALSE(AssetInjectors::Instance().Inject(c, *plain));
    EXPECT_EQ(*calls_, (Calls{"First.Construct", "Later.Construct"}));
}

TEST_F(DiScene, ObjectsMadeByTheContainerAreInjectedBeforeAwake) {
    auto c = std::make_shared<DiContainer>();
    c->Bind<Calls>().FromInstance(calls_);
    c->Bind<IWeapon>().To<Sword>().AsSingle();
    c->Bind<int>().FromInstance(1);
    GameObject* prefab = MakeTemplate();

    GameObject* copy = c->InstantiatePrefab(prefab, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*calls_, (Calls{"new Sword", "Brawler(Clone).Construct(1)", "Arm.Construct",
                              "Brawler(Clone).Awake", "Arm.Awake"}));
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->scene(), ObjectSystem::Current()->activeScene());
    EXPECT_EQ(copy->transform()->childCount(), 1);

    // A factory's argument goes to its product; the other components get the bound value.
    calls_->clear();
    c->BindFactory<int, Fighter, Fighter::Factory>().FromComponentInNewPrefab(prefab);
    auto made = c->Resolve<Fighter::Factory>()->Create(7);
    EXPECT_EQ(made->level, 7);
    EXPECT_EQ(*calls_, (Calls{"Brawler(Clone).Construct(7)", "Arm.Construct",
                              "Brawler(Clone).Awake", "Arm.Awake"}));

    // Found in the scene: the first live Fighter; a new one on its own object.
    calls_->clear();
    auto sub = c->CreateSubContainer();
    sub->Bind<Fighter>().FromComponentInHierarchy().AsSingle();
    sub->Bind<Limb>().FromNewComponentOnNewGameObject().AsSingle();
    EXPECT_EQ(sub->Resolve<Fighter>().get(), copy->GetComponent<Fighter>());
    EXPECT_EQ(sub->Resolve<Limb>()->gameObject()->name(), "Limb");
    EXPECT_EQ(*calls_, (Calls{"Limb.Construct", "Limb.Awake"}));

    // With the copy as its context, a sub-container searches only there.
    auto scoped = c->CreateSubContainer();
    scoped->SetContextRoot(made->gameObject());
    scoped->Bind<Fighter>().FromComponentInHierarchy();
    EXPECT_EQ(scoped->Resolve<Fighter>().get(), made.get());
    scoped->Bind<SceneContext>().FromComponentInHierarchy();
    EXPECT_THROW(scoped->Resolve<SceneContext>(), DiException);
}

}  // namespace
}  // namespace engine
