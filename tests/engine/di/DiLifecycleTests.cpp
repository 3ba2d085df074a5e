// A container's managed services over its life: registration when built,
// Initialize in binding order, ticks driven from the engine's phases, Dispose in
// reverse order, and a sub-container sharing its parent's managers.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/DisposableManager.h"
#include "engine/di/InitializableManager.h"
#include "engine/di/Kernel.h"
#include "engine/di/TickableManager.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// A service under every managed contract; `Name` tells the instances apart.
template <const char* Name>
struct Service : ITickable, IFixedTickable, ILateTickable, IInitializable, IDisposable {
    using Contracts =
        std::tuple<ITickable, IFixedTickable, ILateTickable, IInitializable, IDisposable>;
    using Inject = InjectCtor<Log&>;
    explicit Service(Log& log) : log(log) { log.push_back(std::string("new ") + Name); }
    void Tick() override { log.push_back(std::string("tick ") + Name); }
    void FixedTick() override { log.push_back(std::string("fixed ") + Name); }
    void LateTick() override { log.push_back(std::string("late ") + Name); }
    void Initialize() override { log.push_back(std::string("init ") + Name); }
    void Dispose() override { log.push_back(std::string("dispose ") + Name); }
    Log& log;
};
constexpr char kA[] = "a";
constexpr char kB[] = "b";
constexpr char kC[] = "c";
using A = Service<kA>;
using B = Service<kB>;
using C = Service<kC>;

// Built before its turn: B depends on it.
struct BNeedsC : B {
    using Inject = InjectCtor<Log&, C&>;
    BNeedsC(Log& log, C&) : B(log) {}
};

struct Thrower : ITickable {
    void Tick() override { throw std::runtime_error("tick failed"); }
};

class DiLifecycle : public test::EngineFixture {
protected:
    std::shared_ptr<DiContainer> NewContainer() {
        auto c = std::make_shared<DiContainer>();
        c->Bind<Log>().FromInstance(std::shared_ptr<Log>(&log_, [](Log*) {}));
        return c;
    }
    Log log_;
};

TEST_F(DiLifecycle, InitializeInBindingOrderTicksFromThePhasesDisposeReversed) {
    auto c = NewContainer();
    c->BindInterfacesTo<A>().AsSingle();
    c->BindInterfacesAndSelfTo<BNeedsC>().AsSingle();
    c->BindInterfacesAndSelfTo<C>().AsSingle();
    c->Bind<ITickable>().To<Thrower>().AsSingle();
    engine().AddHook(EnginePhase::Update, [&] { log_.push_back("scene update"); });
    {
        Kernel kernel(c);
        kernel.Build();
        EXPECT_EQ(log_, (Log{"new a", "new c", "new b", "init a", "init b", "init c"}));
        log_.clear();
        RunFrames(1, 0.04f);
        EXPECT_EQ(log_, (Log{"fixed a", "fixed b", "fixed c", "fixed a", "fixed b", "fixed c",
                             "scene update", "tick a", "tick b", "tick c", "late a", "late b",
                             "late c"}));
        EXPECT_EQ(log().Texts(LogLevel::Exception), std::vector<std::string>{"tick failed"});
        log_.clear();
    }
    EXPECT_EQ(log_, (Log{"dispose c", "dispose b", "dispose a"}));
    log_.clear();
    RunFrames(1);
    EXPECT_EQ(log_, Log{"scene update"});
}

TEST_F(DiLifecycle, ASubContainerSharingItsParentsManagersLeavesThemWhenDisposed) {
    auto parent = NewContainer();
    parent->BindInterfacesTo<A>().AsSingle();
    Kernel kernel(parent);
    kernel.Build();

    auto sub = parent->CreateSubContainer(SubContainerManagers::Parent);
    sub->BindInterfacesTo<B>().AsSingle();
    sub->ResolveRoots();
    kernel.Initialize();
    // A second kernel on the shared manager would tick it twice.
    Kernel second(sub);
    EXPECT_EQ(log().Texts(LogLevel::Error),
              std::vector<std::string>{
                  "Kernel: this TickableManager is already driven by another kernel"});
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"new a", "init a", "new b", "init b", "fixed a", "fixed b", "tick a",
                         "tick b", "late a", "late b"}));

    log_.clear();
    sub->Dispose();
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"dispose b", "fixed a", "tick a", "late a"}));
    EXPECT_EQ(parent->Disposables().Count(), 1u);

    // A later object of a built container registers when it is created.
    log_.clear();
    parent->BindInterfacesTo<C>().AsSingle();
    parent->ResolveAll<ITickable>();
    kernel.Initialize();
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"new c", "init c", "fixed a", "fixed c", "tick a", "tick c", "late a",
                         "late c"}));
}

// Objects add and remove themselves through the injected manager.
struct SelfRemover : ITickable {
    using Inject = InjectCtor<TickableManager&, Log&>;
    SelfRemover(TickableManager& m, Log& log) : manager(m), log(log) { manager.Add(*this); }
    void Tick() override {
        log.push_back("tick once");
        manager.Remove(*this);
    }
    TickableManager& manager;
    Log& log;
};

TEST_F(DiLifecycle, ServicesAddAndRemoveThemselvesAtRunTime) {
    auto c = NewContainer();
    c->Bind<SelfRemover>().AsSingle().NonLazy();
    Kernel kernel(c);
    kernel.Build();
    RunFrames(3);
    EXPECT_EQ(log_, Log{"tick once"});
}

// An object a method's closure holds (made once, bound as made) goes before the
// service it was built from, not after it.
struct Used {
    using Inject = InjectCtor<Log&>;
    explicit Used(Log& log) : log(log) {}
    ~Used() { log.push_back("used gone"); }
    Log& log;
};
struct User {
    explicit User(Used& used) : used(used) {}
    ~User() { used.log.push_back("user gone"); }
    Used& used;
};

TEST_F(DiLifecycle, AnObjectHeldByAMethodClosureDiesBeforeWhatItUses) {
    {
        auto c = NewContainer();
        c->Bind<Used>().AsSingle();
        auto user = std::make_shared<User>(*c->Resolve<Used>());
        c->Bind<User>().FromMethod([user] { return user; }).AsSingle();
        user.reset();
        c->Resolve<User>();
    }
    EXPECT_EQ(log_, (Log{"user gone", "used gone"}));
}

}  // namespace
}  // namespace engine
