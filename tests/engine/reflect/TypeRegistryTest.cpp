/*
 * Builds one small hierarchy in the registry before each test, then checks it from three sides:
 * names and modules, listing by base, and creation through a base pointer. Registration states
 * each type's direct bases, and the later queries depend on those links. The types are chosen for
 * their differences: a base at an offset, an indirect base, a nested type and one that cannot be
 * instantiated.
 */
#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct IRecord {
    virtual ~IRecord() = default;
    virtual int Id() const = 0;
};
struct Pad {
    virtual ~Pad() = default;
    int pad = 7;
};
struct RecordA : IRecord {
    int Id() const override { return 1; }
};
// A second base first, so the IRecord sub-object sits at an offset.
struct RecordB : Pad, IRecord {
    int Id() const override { return 2; }
};
// Reaches IRecord only through RecordA, so its registration names just RecordA and the registry
// has to follow the chain.
struct RecordC : RecordA {
    int Id() const override { return 3; }
};
struct Outer {
    struct Nested : IRecord {
        int Id() const override { return 4; }
    };
};
// Leaves Id() pure, so it is assignable to IRecord but can never be created.
struct Abstract : IRecord {};

class ReflectTypeRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        // The mapping covers deeper namespaces too: Module.General.Save.RecordA ends up in
        // GeneralModule.
        reg.SetModuleForNamespace("Module.General", "GeneralModule");
        reg.Register<IRecord>("Brawnex.Services.IRecord");
        reg.Register<RecordB, Pad, IRecord>("Brawnex.Services.RecordB");
        reg.Register<Abstract, IRecord>("Brawnex.Services.Abstract");
        reg.Register<RecordA, IRecord>("Module.General.Save.RecordA");
        reg.Register<Outer::Nested, IRecord>("Brawnex.Services.Outer+Nested");
        reg.Register<RecordC, RecordA>("Brawnex.Services.RecordC");
    }
    TypeRegistry reg;
};

TEST_F(ReflectTypeRegistry, NamesModulesAndLookups) {
    const TypeInfo* nested = reg.Find<Outer::Nested>();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->name, "Nested");
    EXPECT_EQ(nested->QualifiedName(), "Brawnex.Services.Outer+Nested, Brawnex");
    EXPECT_EQ(reg.Find<RecordA>()->module, "GeneralModule");
    EXPECT_EQ(reg.FindByQualifiedName("Module.General.Save.RecordA, GeneralModule"),
              reg.Find<RecordA>());
    // The type name exists, but the module after the comma must match as well.
    EXPECT_EQ(reg.FindByQualifiedName("Module.General.Save.RecordA, Brawnex"), nullptr);
    EXPECT_EQ(reg.FindByName("Brawnex.Services.Missing"), nullptr);
    // Registering again keeps the first entry.
    const TypeInfo& again = reg.Register<RecordA, IRecord>("Other.Name");
    EXPECT_EQ(&again, reg.Find<RecordA>());
}

TEST_F(ReflectTypeRegistry, ImplementationsInRegistrationOrder) {
    std::vector<std::string> names;
    for (const TypeInfo* t : reg.GetImplementations<IRecord>()) names.push_back(t->name);
    // Follows the order of the calls in SetUp; IRecord itself and Abstract are left out because
    // neither can be instantiated.
    EXPECT_EQ(names, (std::vector<std::string>{"RecordB", "RecordA", "Nested", "RecordC"}));
    EXPECT_TRUE((reg.IsAssignable<IRecord, RecordC>()));
    EXPECT_FALSE((reg.IsAssignable<RecordA, RecordB>()));
    // Unlike the implementations, this count includes IRecord and Abstract: 4 + 2 = 6.
    EXPECT_EQ(reg.GetAssignableTypes(typeid(IRecord)).size(), 6u);
}

TEST_F(ReflectTypeRegistry, CreateAdjustsPointersThroughBases) {
    for (const TypeInfo* t : reg.GetImplementations<IRecord>()) {
        auto obj = reg.Create<IRecord>(*t);
        ASSERT_NE(obj, nullptr) << t->fullName;
        EXPECT_GT(obj->Id(), 0);
    }
    // Getting 2 shows the pointer was moved past Pad to the IRecord sub-object; unadjusted, the
    // virtual call would go through the wrong part of the object.
    EXPECT_EQ(reg.Create<IRecord>(*reg.Find<RecordB>())->Id(), 2);
    EXPECT_EQ(reg.Create<IRecord>(*reg.Find<Abstract>()), nullptr);
    // RecordB can be created, but it does not derive from RecordA, so the request yields null.
    EXPECT_EQ(reg.Create<RecordA>(*reg.Find<RecordB>()), nullptr);
}

}  // namespace
}  // namespace engine
