#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "library/LibraryTypes.h"
#include "library/logs/GUILogs.h"
#include "library/singletons/MonoSingleton.h"
#include "library/singletons/RegisterSelfInstancing.h"
#include "library/singletons/ScriptableSingleton.h"
#include "tests/support/EngineFixture.h"

namespace Module::General {
namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
bool& FailTwo() {
    static bool fail = true;
    return fail;
}

template <int N>
class FakeService : public MonoSingleton<FakeService<N>> {
public:
    void Initialize() override {
        Calls().push_back("init " + std::to_string(N));
        MonoSingleton<FakeService<N>>::Initialize();
        if (N == 2 && FailTwo()) throw std::runtime_error("service 2 failed");
    }
    void OnLaunch() override { Calls().push_back("launch " + std::to_string(N)); }
};

class Declining : public SelfInstancingMono {
public:
    bool ShouldCreateSelfInstanceAutomatically() const override { return false; }
    void Initialize() override { Calls().push_back("init declining"); }
};

class LibraryBootstrap : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        Calls().clear();
        FailTwo() = true;
        engine::PlayerPrefs::UseStore(nullptr);
        engine::RegisterEngineComponents();
        RegisterLibraryTypes();
        RegisterSelfInstancing<FakeService<1>, SelfInstancingMono>("Tests.FakeService1");
        RegisterSelfInstancing<Declining, SelfInstancingMono>("Tests.Declining");
        RegisterSelfInstancing<FakeService<2>, SelfInstancingMono>("Tests.FakeService2");
        RegisterSelfInstancing<FakeService<3>, SelfInstancingMono>("Tests.FakeService3");
    }
};

TEST_F(LibraryBootstrap, InitialisesInOrderAndLaunchesOneFrameLaterDespiteAFailure) {
    SelfInstancingMono::CreateInstances();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"init 1", "init 2", "init 3"}));
    EXPECT_EQ(engine::Object::FindObjectOfType<Declining>(), nullptr);

    ASSERT_EQ(SelfInstancingMono::preloadLogs().size(), 1u);
    EXPECT_NE(SelfInstancingMono::preloadLogs()[0].find("service 2 failed"), std::string::npos);
    auto* logs = engine::Object::FindObjectOfType<GUILogs>();
    ASSERT_NE(logs, nullptr);
    EXPECT_EQ(logs->gameObject()->name(), "GUI Logs Output");
    EXPECT_EQ(logs->messages.get(), SelfInstancingMono::preloadLogsShared().get());

    Calls().clear();
    RunFrames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"launch 1", "launch 3"}));
    RunFrames(2);
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_NE(FakeService<1>::Instance(), nullptr);
}

TEST_F(LibraryBootstrap, AnExistingComponentIsReusedAndASecondSingletonDestroysItself) {
    auto* existing = engine::GameObject::Create("Existing")->AddComponent<FakeService<1>>();
    SelfInstancingMono::CreateInstances();
    EXPECT_EQ(FakeService<1>::Instance(), existing);
    EXPECT_EQ(engine::Object::FindObjectsOfType<FakeService<1>>().size(), 1u);

    auto* duplicate = engine::GameObject::Create("Duplicate")->AddComponent<FakeService<1>>();
    engine::Ref<engine::GameObject> duplicateObject(duplicate->gameObject());
    duplicate->Initialize();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Singleton Tests.FakeService1 already exists!"));
    RunFrames(1);
    EXPECT_EQ(duplicateObject.get(), nullptr);
    EXPECT_EQ(FakeService<1>::Instance(), existing);
}

TEST_F(LibraryBootstrap, NoFailureMakesNoErrorLog) {
    FailTwo() = false;
    SelfInstancingMono::CreateInstances();
    EXPECT_TRUE(SelfInstancingMono::preloadLogs().empty());
    EXPECT_EQ(engine::Object::FindObjectOfType<GUILogs>(), nullptr);
    RunFrames(1);
    EXPECT_EQ(Calls().back(), "launch 3");
}

class Tuning : public ScriptableSingleton<Tuning> {
public:
    int value = 5;
    template <class V>
    void Fields(V& v) {
        ScriptableSingleton::Fields(v);
        v("value", value);
    }
};

TEST_F(LibraryBootstrap, SettingsSingletonWithoutAFileIsOneInMemoryDefault) {
    engine::TypeRegistry::Instance().Register<Tuning>("Tests.Tuning");
    Tuning* a = Tuning::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->value, 5);
    EXPECT_EQ(Tuning::Instance(), a);
    EXPECT_EQ(Tuning::FileName(), "Tuning");
    EXPECT_EQ(Tuning::DefaultAssetPath(), "Assets/Resources/Tuning.asset");
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Module::General
