// Binding, resolution and injection scenarios of the container. Each service
// writes to a shared Trace when it is built, so a scenario's result is the
// build order plus what it observed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Collects the events of one scenario; Text joins them with single spaces so that a whole run
// compares against one string.
struct Trace {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::string Text() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

struct IFoo {
    virtual ~IFoo() = default;
    virtual std::string Name() const = 0;
};
// The virtual destructor makes the type polymorphic, which the dynamic_cast from IBar back to Foo
// needs.
struct IBar {
    virtual ~IBar() = default;
};

// Inject lists the constructor's parameters for the container, and Contracts names the interfaces
// that BindInterfacesTo binds. The two lists must follow the constructor and the bases by hand.
struct Foo : IFoo, IBar {
    using Inject = InjectCtor<Trace&>;
    using Contracts = std::tuple<IFoo, IBar>;
    explicit Foo(Trace& t) { t.Add("new Foo"); }
    std::string Name() const override { return "Foo"; }
};
struct OtherFoo : IFoo {
    using Inject = InjectCtor<Trace&>;
    explicit OtherFoo(Trace& t) { t.Add("new OtherFoo"); }
    std::string Name() const override { return "OtherFoo"; }
};
// Takes its dependency by reference and so does not keep it alive; OtherUser below asks for the
// same contract as a shared_ptr.
struct FooUser {
    using Inject = InjectCtor<Trace&, IFoo&>;
    FooUser(Trace& t, IFoo& foo) : foo(foo) { t.Add("new FooUser(" + foo.Name() + ")"); }
    IFoo& foo;
};
struct OtherUser {
    using Inject = InjectCtor<Trace&, std::shared_ptr<IFoo>>;
    OtherUser(Trace& t, std::shared_ptr<IFoo> foo) : foo(std::move(foo)) {
        // this-> is needed: the plain name is the parameter, which has been moved from and is null
        // by now.
        t.Add("new OtherUser(" + this->foo->Name() + ")");
    }
    std::shared_ptr<IFoo> foo;
};
// Asks for all bindings of a contract at once. The names are joined without a separator, so
// OtherFoo followed by Foo reads "OtherFooFoo".
struct AllUser {
    using Inject = InjectCtor<Trace&, const std::vector<std::shared_ptr<IFoo>>&>;
    AllUser(Trace& t, const std::vector<std::shared_ptr<IFoo>>& all) {
        std::string names;
        for (auto& f : all) names += f->Name();
        t.Add("all=" + names);
    }
};

// Skin is unused in the body; it only makes each instantiation a type, and with it a contract, of
// its own.
template <class Skin>
struct IWardrobe {
    virtual ~IWardrobe() = default;
};
struct SkinData {};
struct HatData {};
struct SkinWardrobe : IWardrobe<SkinData> {};

// Inject methods: the inherited Construct alone, and a declared list.
struct Base {
    void Construct(Trace& t) { t.Add("Base::Construct"); }
};
// Declares no InjectMethods, so the container has to find the inherited Construct by itself.
struct Inherits : Base {};
struct Derived : Base {
    void ConstructMore(Trace& t, IFoo& foo) { t.Add("Derived::ConstructMore(" + foo.Name() + ")"); }
    // A declared list has to name the base's method as well, and its order is the order of the
    // calls.
    static constexpr auto InjectMethods = std::tuple{&Base::Construct, &Derived::ConstructMore};
};

// The level comes from the caller of the factory, while the trace and the foo are resolved from
// the container.
struct Enemy {
    using Inject = InjectCtor<Trace&, int, IFoo&>;
    Enemy(Trace& t, int level, IFoo& foo) : level(level) {
        t.Add("new Enemy(" + std::to_string(level) + "," + foo.Name() + ")");
    }
    int level;
    // A type of its own, so that this factory can be bound and resolved by its class.
    class Factory : public PlaceholderFactory<int, Enemy> {};
};
// Multiplies the level by ten, so the trace shows whether the call went through this class:
// Create(2) gives an Enemy of level 20.
struct BossFactory : IFactory<int, Enemy> {
    using Inject = InjectCtor<DiContainer&>;
    explicit BossFactory(DiContainer& c) : container(c) {}
    std::shared_ptr<Enemy> Create(int level) override {
        return container.Instantiate<Enemy>(level * 10);
    }
    DiContainer& container;
};

// run gets a fresh container in which just the trace is bound, and expected is the joined text of
// that trace.
struct Scenario {
    const char* name;
    std::function<void(DiContainer& c, Trace& t)> run;
    const char* expected;
};

TEST(DiContainer, Scenarios) {
    const Scenario scenarios[] = {
        {"single gives one object, transient a new one each time",
         [](DiContainer& c, Trace& t) {
             c.Bind<IFoo>().To<Foo>().AsSingle();
             c.Bind<FooUser>().AsTransient();
             auto a = c.Resolve<FooUser>();
             auto b = c.Resolve<FooUser>();
             // Two different users that hold the same foo: comparing the addresses of the
             // references compares the objects behind them.
             t.Add(&a->foo == &b->foo && a != b ? "shared" : "not shared");
         },
         "new Foo new FooUser(Foo) new FooUser(Foo) shared"},
        {"one statement under two contracts is one object",
         [](DiContainer& c, Trace& t) {
             c.Bind<IFoo, IBar>().To<Foo>().AsSingle();
             // IFoo and IBar are separate bases of Foo, so a cross cast is needed before their
             // pointers can be compared.
             t.Add(dynamic_cast<IBar*>(c.Resolve<IFoo>().get()) == c.Resolve<IBar>().get()
                       ? "same"
                       : "different");
         },
         "new Foo same"},
        {"separate AsSingle statements of one type share it; AsCached ones do not",
         [](DiContainer& c, Trace& t) {
             c.Bind<IFoo>().To<Foo>().AsSingle();
             c.Bind<IBar>().To<Foo>().AsSingle();
             // AsCached keeps one object for this statement alone, hence the second "new Foo" even
             // though a single Foo exists.
             c.Bind<Foo>().AsCached();
             auto* foo = dynamic_cast<Foo*>(c.Resolve<IFoo>().get());
             t.Add(foo == dynamic_cast<Foo*>(c.Resolve<IBar>().get()) ? "single shared"
                                                                      : "single apart");
             t.Add(foo == c.Resolve<Foo>().get() ? "cached shared" : "cached apart");
         },
         "new Foo single shared new Foo cached apart"},
        {"BindInterfacesTo binds the declared contracts; AndSelf adds the class",
         [](DiContainer& c, Trace& t) {
             c.BindInterfacesTo<Foo>().AsSingle();
             // BindInterfacesTo leaves the class itself unbound, so resolving Foo would fail in
             // this container.
             t.Add(c.HasBinding<Foo>() ? "self" : "no self");
             // A sub-container gives the second statement a place of its own. The parent's Foo is
             // not resolved, so the trace has one "new Foo".
             auto sub = c.CreateSubContainer();
             sub->BindInterfacesAndSelfTo<Foo>().AsSingle();
             auto* foo = sub->Resolve<Foo>().get();
             t.Add(foo == sub->Resolve<IFoo>().get() &&
                           static_cast<IBar*>(foo) == sub->Resolve<IBar>().get()
                       ? "one object"
                       : "several");
         },
         "no self new Foo one object"},
        {"non-lazy statements are built by ResolveRoots in binding order, lazy ones never",
         [](DiContainer& c, Trace& t) {
             c.Bind<IBar>().To<Foo>().AsSingle().NonLazy();
             // Bound before the IFoo it needs. Its turn comes first, which pulls OtherFoo in as a
             // dependency; when the IFoo statement is reached, its object exists already.
             c.Bind<OtherUser>().AsSingle().NonLazy();
             c.Bind<FooUser>().AsSingle();
             c.Bind<IFoo>().To<OtherFoo>().AsSingle().NonLazy();
             // Nothing stands before this mark in the trace, which shows that NonLazy does not
             // build at the time of binding.
             t.Add("roots:");
             c.ResolveRoots();
         },
         "roots: new Foo new OtherFoo new OtherUser(OtherFoo)"},
        {"a sub-container shadows its parent; the parent's services keep the parent's bindings",
         [](DiContainer& c, Trace& t) {
             c.Bind<IFoo>().To<Foo>().AsSingle();
             c.Bind<FooUser>().AsSingle();
             auto sub = c.CreateSubContainer();
             sub->Bind<IFoo>().To<OtherFoo>().AsSingle();
             sub->Bind<OtherUser>().AsSingle();
             sub->Resolve<OtherUser>();
             // Found in the parent and built with the parent's bindings, so it gets Foo although
             // the request came through the sub-container.
             sub->Resolve<FooUser>();
             t.Add(c.Resolve<IFoo>()->Name());
         },
         "new OtherFoo new OtherUser(OtherFoo) new Foo new FooUser(Foo) Foo"},
        {"ResolveAll lists the ancestors' bindings first, each in binding order",
         [](DiContainer& c, Trace& t) {
             c.Bind<IFoo>().To<OtherFoo>().AsSingle();
             c.Bind<IFoo>().To<Foo>().AsSingle();
             auto sub = c.CreateSubContainer();
             sub->Bind<IFoo>().To<OtherFoo>().AsSingle();
             sub->Bind<AllUser>().AsTransient();
             sub->Resolve<AllUser>();
             // The parent does not see the sub-container's binding, so it counts 2 where the list
             // above had 3.
             t.Add("parent has " + std::to_string(c.ResolveAll<IFoo>().size()));
             // No statement names IBar here, and ResolveAll answers that with an empty list
             // instead of an exception.
             t.Add("bars " + std::to_string(c.ResolveAll<IBar>().size()));
         },
         "new OtherFoo new Foo new OtherFoo all=OtherFooFooOtherFoo parent has 2 bars 0"},
        {"WhenInjectedInto beats the plain statement for its target only",
         [](DiContainer& c, Trace& t) {
             c.Bind<IFoo>().To<Foo>().AsSingle();
             c.Bind<IFoo>().To<OtherFoo>().AsSingle().WhenInjectedInto<OtherUser>();
             c.Bind<FooUser>().AsTransient();
             c.Bind<OtherUser>().AsTransient();
             c.Resolve<OtherUser>();
             c.Resolve<FooUser>();
             // A direct request has no target, so the conditional statement does not apply; it
             // returns the Foo already built for FooUser.
             t.Add(c.Resolve<IFoo>()->Name());
         },
         "new OtherFoo new OtherUser(OtherFoo) new Foo new FooUser(Foo) Foo"},
        {"Rebind replaces the earlier statement of the contract only",
         [](DiContainer& c, Trace& t) {
             c.Bind<IFoo, IBar>().To<Foo>().AsSingle();
             c.Rebind<IFoo>().To<OtherFoo>().AsSingle();
             t.Add(c.Resolve<IFoo>()->Name());
             t.Add(std::to_string(c.ResolveAll<IFoo>().size()));
             // The first statement still serves IBar and builds its Foo only now, because nothing
             // asked for it earlier.
             c.Resolve<IBar>();
         },
         "new OtherFoo OtherFoo 1 new Foo"},
        {"each instantiation of a generic interface is its own contract",
         [](DiContainer& c, Trace& t) {
             c.Bind<IWardrobe<SkinData>>().To<SkinWardrobe>().AsSingle();
             t.Add(c.HasBinding<IWardrobe<SkinData>>() ? "skins" : "no skins");
             t.Add(c.TryResolve<IWardrobe<HatData>>() ? "hats" : "no hats");
         },
         "skins no hats"},
        {"inject methods run base first; an inherited Construct needs nothing declared",
         [](DiContainer& c, Trace&) {
             c.Bind<IFoo>().To<Foo>().AsSingle();
             Inherits inherits;
             // Injects an object the container did not create and does not own; no constructor is
             // involved, just the inject methods.
             c.Inject(inherits);
             // "new Foo" comes after the second Base::Construct, so the arguments of a method are
             // resolved right before that method runs, not all in advance.
             c.Instantiate<Derived>();
         },
         "Base::Construct Base::Construct new Foo Derived::ConstructMore(Foo)"},
        {"a placeholder factory builds with its arguments plus resolved dependencies",
         [](DiContainer& c, Trace& t) {
             c.Bind<IFoo>().To<Foo>().AsSingle();
             c.BindFactory<int, Enemy, Enemy::Factory>();
             auto factory = c.Resolve<Enemy::Factory>();
             auto a = factory->Create(3);
             auto b = factory->Create(4);
             t.Add(a != b && a->level == 3 && b->level == 4 ? "two enemies" : "wrong");
             // The factory is one shared object even though its binding names no lifetime.
             t.Add(factory == c.Resolve<Enemy::Factory>() ? "one factory" : "factories");
         },
         "new Foo new Enemy(3,Foo) new Enemy(4,Foo) two enemies one factory"},
        {"a custom factory class serves a placeholder factory",
         [](DiContainer& c, Trace&) {
             c.Bind<IFoo>().To<OtherFoo>().AsSingle();
             c.BindFactory<int, Enemy, Enemy::Factory>().FromFactory<BossFactory>();
             c.Resolve<Enemy::Factory>()->Create(2);
         },
         "new OtherFoo new Enemy(20,OtherFoo)"},
        {"bindings added after ResolveRoots resolve later",
         [](DiContainer& c, Trace& t) {
             auto sub = c.CreateSubContainer();
             sub->Bind<IFoo>().To<Foo>().AsSingle().NonLazy();
             sub->ResolveRoots();
             sub->Bind<FooUser>().AsSingle().NonLazy();
             t.Add("added");
             // Picks up the statement added since the first call without building Foo again, and
             // the further call adds nothing to the trace.
             sub->ResolveRoots();
             sub->ResolveRoots();
         },
         "new Foo added new FooUser(Foo)"},
    };
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.name);
        ScopedLogCapture log;
        auto c = std::make_shared<DiContainer>();
        Trace trace;
        // The deleter does nothing because trace lives on the stack. It is declared after c and so
        // is destroyed first: the services used here must not write to it from their destructors.
        c->Bind<Trace>().FromInstance(std::shared_ptr<Trace>(&trace, [](Trace*) {}));
        s.run(*c, trace);
        EXPECT_EQ(trace.Text(), s.expected);
        // Problems that do not throw, such as an unused extra argument, are logged as errors and
        // would be missed by the trace alone.
        EXPECT_EQ(log.sink().Count(LogLevel::Error), 0u);
    }
}

// ---- Parameter forms and sources ----------------------------------------------

struct Settings {
    int lives = 0;
};
// Takes one parameter of each form: by value, by const reference, optional, and the container
// itself. The constructor copies what it saw into plain fields, so the checks need not reach into
// the container.
struct Consumer {
    using Inject = InjectCtor<Settings, const std::vector<int>&, Optional<IFoo>, Optional<IBar>,
                              DiContainer&, const std::string&>;
    Consumer(Settings s, const std::vector<int>& v, Optional<IFoo> foo, Optional<IBar> bar,
             DiContainer& c, const std::string& tag)
        : lives(s.lives),
          count(v.size()),
          hasFoo(bool(foo)),
          hasBar(bool(bar)),
          container(&c),
          tag(tag) {}
    int lives;
    size_t count;
    bool hasFoo, hasBar;
    DiContainer* container;
    std::string tag;
};

TEST(DiContainer, ParameterFormsAndSources) {
    ScopedLogCapture log;
    auto root = std::make_shared<DiContainer>();
    root->Bind<Settings>().FromInstance(Settings{3});
    root->Bind<std::vector<int>>().FromInstance(std::vector<int>{1, 2});
    root->Bind<std::string>().FromInstance(std::string("bound"));
    root->Bind<IFoo>().FromMethod(
        [](DiContainer& c) { return std::make_shared<OtherFoo>(*c.Resolve<Trace>()); });
    // Bound after the method that resolves it. That works because the method runs when an IFoo is
    // asked for, not when it is bound.
    Trace trace;
    root->Bind<Trace>().FromInstance(std::shared_ptr<Trace>(&trace, [](Trace*) {}));
    auto sub = root->CreateSubContainer();

    // Extra arguments are matched by exact type before bindings.
    auto made = sub->Instantiate<Consumer>(std::string("extra"));
    EXPECT_EQ(made->lives, 3);
    EXPECT_EQ(made->count, 2u);
    EXPECT_TRUE(made->hasFoo);
    // Nothing binds IBar yet, and an Optional parameter is then empty instead of making the build
    // throw.
    EXPECT_FALSE(made->hasBar);
    // The object receives the container that Instantiate was called on, although its other
    // dependencies come from the parent.
    EXPECT_EQ(made->container, sub.get());
    EXPECT_EQ(made->tag, "extra");
    EXPECT_EQ(trace.Text(), "new OtherFoo");  // transient FromMethod

    // A parent's binding is built with the parent as its container.
    root->Bind<Consumer>().AsSingle();
    EXPECT_EQ(sub->Resolve<Consumer>()->container, root.get());
    // No extra argument is passed this time, so the tag comes from the string binding.
    EXPECT_EQ(sub->Resolve<Consumer>()->tag, "bound");

    // FromResolve and an unused extra argument.
    sub->Bind<IBar>().To<Foo>().FromResolve();
    // FromResolve forwards to whatever Foo is bound as, looked up on request, so this statement
    // may follow the one that relies on it.
    sub->Bind<Foo>().AsSingle();
    EXPECT_EQ(sub->Resolve<IBar>().get(), static_cast<IBar*>(sub->Resolve<Foo>().get()));
    EXPECT_EQ(log.sink().Count(LogLevel::Error), 0u);
    // Settings takes no dependencies, so the 42 finds no parameter. That is logged, not thrown.
    sub->Instantiate<Settings>(42);
    EXPECT_EQ(log.sink().Texts(LogLevel::Error),
              std::vector<std::string>{
                  "An extra argument of type 'int' was not used by 'engine::(anonymous "
                  "namespace)::Settings'"});
}

// A bound instance gets its inject methods once, before it is handed out.
struct Listener {
    // Copies the name and counts the calls, which shows both that the dependency was ready and how
    // often injection happened.
    void Construct(IFoo& foo) {
        seen = foo.Name();
        ++calls;
    }
    std::string seen;
    int calls = 0;
};

TEST(DiContainer, BoundInstancesAreInjectedOnce) {
    auto c = std::make_shared<DiContainer>();
    Trace trace;
    c->Bind<Trace>().FromInstance(std::shared_ptr<Trace>(&trace, [](Trace*) {}));
    auto listener = std::make_shared<Listener>();
    c->Bind<Listener>().FromInstance(listener);
    c->Bind<IFoo>().To<Foo>().AsSingle();
    // Binding the instance does not inject it; its IFoo has only just been bound, after it.
    EXPECT_EQ(listener->calls, 0);
    // Injects the bound instance even though nobody has resolved it and it is not marked NonLazy.
    c->ResolveRoots();
    EXPECT_EQ(listener->seen, "Foo");
    c->Resolve<Listener>();
    EXPECT_EQ(listener->calls, 1);
}

// A service that still uses what it was built from when it goes.
struct Unsubscriber {
    using Inject = InjectCtor<std::shared_ptr<Trace>>;
    // Keeps a raw and a weak pointer, neither of which owns the trace. The weak one can tell later
    // whether the trace has already been destroyed.
    explicit Unsubscriber(std::shared_ptr<Trace> t) : trace(t.get()), weak(t) {}
    ~Unsubscriber() { trace->Add(weak.expired() ? "gone first" : "unsubscribed"); }
    Trace* trace;
    std::weak_ptr<Trace> weak;
};

TEST(DiContainer, BoundInstancesOutliveTheObjectsBuiltFromThem) {
    Trace outside;
    {
        auto c = std::make_shared<DiContainer>();
        auto given = std::make_shared<Trace>();
        c->Bind<Trace>().FromInstance(given);
        c->Bind<Unsubscriber>().AsSingle().NonLazy();
        c->ResolveRoots();
        // Leaves the container as the remaining owner, so the order in which it releases its
        // objects decides the result.
        given.reset();
        // The destructor must write to something that is still alive in either outcome, so its
        // output is sent to the trace outside the block.
        c->Resolve<Unsubscriber>()->trace = &outside;
    }
    EXPECT_EQ(outside.Text(), "unsubscribed");
}

// ---- Installers ------------------------------------------------------------------

struct FooInstaller : Installer {
    using Inject = InjectCtor<std::string, Trace&>;
    // The string is an argument of Install, while the trace is resolved from the container being
    // filled.
    FooInstaller(std::string which, Trace& t) : which(std::move(which)), trace(t) {}
    void InstallBindings() override {
        trace.Add("install " + which);
        if (which == "other")
            Container().Bind<IFoo>().To<OtherFoo>().AsSingle();
        else
            Container().Bind<IFoo>().To<Foo>().AsSingle();
        // Marked NonLazy so that ResolveRoots builds it, and with it the IFoo chosen above.
        Container().Bind<FooUser>().AsSingle().NonLazy();
    }
    std::string which;
    Trace& trace;
};

TEST(DiContainer, InstallersGetArgumentsAndFillTheContainer) {
    auto c = std::make_shared<DiContainer>();
    Trace trace;
    c->Bind<Trace>().FromInstance(std::shared_ptr<Trace>(&trace, [](Trace*) {}));
    // Arguments are matched by exact type, so a bare literal would not count as a std::string.
    c->Install<FooInstaller>(std::string("other"));
    c->ResolveRoots();
    // "install" comes first because the installer just makes statements; the services are built by
    // ResolveRoots.
    EXPECT_EQ(trace.Text(), "install other new OtherFoo new FooUser(OtherFoo)");
}

// ---- Errors ----------------------------------------------------------------------

struct IMissing {
    virtual ~IMissing() = default;
};
namespace shop {
struct IRegistered {
    virtual ~IRegistered() = default;
};
}  // namespace shop
struct NeedsMissing {
    using Inject = InjectCtor<IMissing&>;
    explicit NeedsMissing(IMissing&) {}
};
// CycleA needs CycleB, which needs CycleC, which needs CycleA again. The forward declaration lets
// the first name the second.
struct CycleB;
struct CycleA {
    using Inject = InjectCtor<std::shared_ptr<CycleB>>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleC {
    using Inject = InjectCtor<std::shared_ptr<CycleA>>;
    explicit CycleC(std::shared_ptr<CycleA>) {}
};
struct CycleB {
    using Inject = InjectCtor<std::shared_ptr<CycleC>>;
    explicit CycleB(std::shared_ptr<CycleC>) {}
};
// Implements the contract it asks for, so building it as IFoo requires an IFoo and forms the
// shortest possible cycle.
struct NeedySelf : IFoo {
    using Inject = InjectCtor<std::shared_ptr<IFoo>>;
    explicit NeedySelf(std::shared_ptr<IFoo>) {}
    std::string Name() const override { return "NeedySelf"; }
};

TEST(DiContainer, MissingBindingsAndCyclesThrowNamingTheContract) {
    // A registered type appears in messages under this name instead of its C++ name. The registry
    // is global, so the entry outlasts this test.
    TypeRegistry::Instance().Register<shop::IRegistered>("Brawnex.Shop.IRegistered");
    const std::string ns = "engine::(anonymous namespace)::";
    struct Case {
        const char* name;
        std::function<void(DiContainer&)> run;
        std::string message;
    };
    const Case cases[] = {
        {"unbound", [](DiContainer& c) { c.Resolve<IMissing>(); },
         "No binding for '" + ns + "IMissing'"},
        {"registered name", [](DiContainer& c) { c.Resolve<shop::IRegistered>(); },
         "No binding for 'Brawnex.Shop.IRegistered'"},
        {"nested",
         [](DiContainer& c) {
             // The request passes through a binding, so the message ends with the path in
             // parentheses. The instantiate case starts without a contract, and its message has no
             // path.
             c.Bind<NeedsMissing>().AsSingle();
             c.Resolve<NeedsMissing>();
         },
         "No binding for '" + ns + "IMissing' while building '" + ns + "NeedsMissing' (" + ns +
             "NeedsMissing -> " + ns + "IMissing)"},
        {"instantiate", [](DiContainer& c) { c.Instantiate<NeedsMissing>(); },
         "No binding for '" + ns + "IMissing' while building '" + ns + "NeedsMissing'"},
        {"cycle",
         [](DiContainer& c) {
             c.Bind<CycleA>().AsSingle();
             // The cycle is caught with transient and single statements mixed, and the reported
             // path begins and ends with the contract first asked for.
             c.Bind<CycleB>().AsTransient();
             c.Bind<CycleC>().AsSingle();
             c.Resolve<CycleB>();
         },
         "Circular dependency: " + ns + "CycleB -> " + ns + "CycleC -> " + ns + "CycleA -> " + ns +
             "CycleB"},
        {"self cycle",
         [](DiContainer& c) {
             c.Bind<IFoo>().To<NeedySelf>().AsSingle();
             c.Resolve<IFoo>();
         },
         "Circular dependency: " + ns + "IFoo -> " + ns + "IFoo"},
        {"abstract self binding",
         [](DiContainer& c) {
             c.Bind<IFoo>().AsSingle();
             c.Resolve<IFoo>();
         },
         "The binding of '" + ns +
             "IFoo' has no way to build its object (give it To<T>() or a "
             "source)"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto c = std::make_shared<DiContainer>();
        try {
            tc.run(*c);
            // Reached when run returned normally, which would otherwise let the case pass without
            // checking a message.
            ADD_FAILURE() << "no exception";
        } catch (const DiException& e) {
            EXPECT_EQ(std::string(e.what()), tc.message);
        }
        // The failed build left nothing behind: the container still works.
        c->Bind<Settings>().FromInstance(Settings{1});
        EXPECT_EQ(c->Resolve<Settings>()->lives, 1);
        EXPECT_EQ(c->TryResolve<IMissing>(), nullptr);
    }
    // TryResolve is null only for the contract itself; its dependencies still throw.
    auto c = std::make_shared<DiContainer>();
    c->Bind<NeedsMissing>().AsSingle();
    EXPECT_THROW(c->TryResolve<NeedsMissing>(), DiException);
}

}  // namespace
}  // namespace engine
