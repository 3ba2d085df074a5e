/*
 * Checks the stored side of auto references: types and members that are saved by name and looked
 * up again in the type registry. SerializedType turns a name into a type on loading, ReferencesMap
 * gathers the target members of a type and its ancestors, and ServiceUtility compares lists and
 * finds the arguments of generic interfaces. The small classes here exist to give the registry a
 * chain of three types and a type with two generic bases. Nothing resolves until the fixture has
 * registered them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/RegisterRecord.h"
#include "engine/reflect/TypeRegistry.h"
#include "library/LibraryTypes.h"
#include "library/autoreferences/AutoReferencesErrors.h"
#include "library/autoreferences/ReferencesMap.h"
#include "library/autoreferences/SerializedInjectMember.h"
#include "library/autoreferences/SerializedType.h"
#include "library/autoreferences/ServiceUtility.h"
#include "tests/support/EngineFixture.h"

namespace Module::General::AutoReferences {
namespace {

class Gadget {
public:
    virtual ~Gadget() = default;
};
// A generic interface instance and a type that implements two of them.
template <class T>
class IHolder {
public:
    virtual ~IHolder() = default;
};
class Spring : public Gadget {};
class Lever : public Gadget {};
class Toolbox : public Gadget, public IHolder<Spring>, public IHolder<Lever> {};

// Base, Middle and Top each list their own members and do not call the Members of their base.
// Finding an inherited member is therefore left to the lookup along the registered chain.
class Base {
public:
    virtual ~Base() = default;
    Gadget* baseTool = nullptr;
    // Getter and setter do nothing because the tests compare member handles and names, never
    // values.
    Gadget* BaseSpare() const { return nullptr; }
    void SetBaseSpare(Gadget*) {}
    template <class M>
    static void Members(M& m) {
        m.Field("baseTool", &Base::baseTool);
        m.Property("BaseSpare", &Base::BaseSpare, &Base::SetBaseSpare);
    }
};
class Middle : public Base {
public:
    Gadget* middleTool = nullptr;
    template <class M>
    static void Members(M& m) {
        m.Field("middleTool", &Middle::middleTool);
    }
};
class Top : public Middle {
public:
    Gadget* topTool = nullptr;
    template <class M>
    static void Members(M& m) {
        m.Field("topTool", &Top::topTool);
    }
};

/// Holds one stored type, as a record does.
struct TypeHolder {
    SerializedType kind;
    template <class V>
    void Fields(V& v) {
        v("kind", kind);
    }
};

class SerializedTypes : public engine::test::EngineFixture {
protected:
    // GoogleTest builds a new fixture for every test, so these registrations run again each time.
    SerializedTypes() {
        RegisterLibraryTypes();
        auto& types = engine::TypeRegistry::Instance();
        types.Register<Gadget>("Tests.Serialized.Gadget");
        types.Register<Spring, Gadget>("Tests.Serialized.Spring");
        types.Register<Lever, Gadget>("Tests.Serialized.Lever");
        // C++ gives the instances of a template no common run-time type, so the name carries the
        // link. The part before the brackets is what a generic search asks for, and the brackets
        // hold the registered name of the argument.
        types.Register<IHolder<Spring>>(
            "Tests.Serialized.IHolder`1[[Tests.Serialized.Spring, Tests]]");
        types.Register<IHolder<Lever>>(
            "Tests.Serialized.IHolder`1[[Tests.Serialized.Lever, Tests]]");
        // The order of the bases matters: the instance for Spring stands before the one for Lever,
        // so a generic search finds Spring first.
        types.Register<Toolbox, Gadget, IHolder<Spring>, IHolder<Lever>>(
            "Tests.Serialized.Toolbox");
        types.Register<Base>("Tests.Serialized.Base");
        types.Register<Middle, Base>("Tests.Serialized.Middle");
        types.Register<Top, Middle>("Tests.Serialized.Top");
    }

    // Dereferences the result of Find at once, so it may be used only for types registered above.
    static const engine::TypeInfo& Info(std::type_index type) {
        return *engine::TypeRegistry::Instance().Find(type);
    }
};

TEST_F(SerializedTypes, StoredNamesRoundTripThroughTheRegistryAndTheCache) {
    SerializedType spring = SerializedType::Of<Spring>();
    // The stored name has a suffix after the comma that ToString leaves out.
    EXPECT_EQ(spring.serializedName, "Tests.Serialized.Spring, Tests");
    EXPECT_EQ(spring.ToString(), "Tests.Serialized.Spring");
    EXPECT_EQ(SerializedType().ToString(), "(None)");

    TypeHolder holder{spring};
    engine::Json json;
    engine::JsonWriteContext out("test");
    engine::JsonCodec<TypeHolder>::Write(json, holder, out);
    // Comparing the whole text shows that the name is all that is written; the resolved type is
    // not saved.
    EXPECT_EQ(json.dump(), R"({"kind":{"serializedName":"Tests.Serialized.Spring, Tests"}})");

    TypeHolder back;
    engine::JsonReadContext in("test");
    ASSERT_TRUE(engine::JsonCodec<TypeHolder>::Read(json, back, in));
    // Reading resolves the name as well, so the type is there without a call of OnAfterDeserialize
    // by hand.
    EXPECT_EQ(back.kind.Type(), spring.Type());
    EXPECT_EQ(SerializedType::TypeMap().count("Tests.Serialized.Spring, Tests"), 1u);

    // An empty name loads as no type.
    TypeHolder none;
    ASSERT_TRUE(engine::JsonCodec<TypeHolder>::Read(
        engine::Json::parse(R"({"kind":{"serializedName":""}})"), none, in));
    EXPECT_EQ(none.kind.Type(), nullptr);
}

TEST_F(SerializedTypes, ANameThatNoLongerResolvesFailsTheLoad) {
    const std::string stored = "Tests.Serialized.Removed, Tests";
    TypeHolder holder;
    engine::JsonReadContext in("Saved record");
    // The failure is reported in three ways: Read returns false, the context is marked as
    // rejected, and the log gets a line that begins with the context's name and the field.
    EXPECT_FALSE(engine::JsonCodec<TypeHolder>::Read(
        engine::Json::parse(R"({"kind":{"serializedName":")" + stored + R"("}})"), holder, in));
    EXPECT_TRUE(in.Rejected());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "Saved record: field \"kind\": Serialized class cannot be "
                               "deserialized: \"" +
                                   stored + "\""));
    EXPECT_EQ(holder.kind.Type(), nullptr);

    // Through the hook itself, the argument error names the stored name.
    SerializedType direct;
    // Writing the public name does not resolve it; that happens in OnAfterDeserialize, called
    // below.
    direct.serializedName = stored;
    try {
        direct.OnAfterDeserialize();
        ADD_FAILURE() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), SerializedType::DESERIALIZE_EXCEPTION_MESSAGE);
        // The message is a fixed constant, so the name that failed travels in paramName.
        EXPECT_EQ(e.paramName(), stored);
    }
    // No type, or a name that resolves to none, is refused.
    EXPECT_THROW(SerializedType().SetType(nullptr), ArgumentNullError);
    // The constructor reports an unknown name as ArgumentNullError, whereas the loading hook above
    // reports ArgumentError.
    EXPECT_THROW(SerializedType(std::string_view(stored)), ArgumentNullError);
    EXPECT_THROW(SerializedType(std::string_view("")), ArgumentNullError);
}

TEST_F(SerializedTypes, TargetInfosOfATypeAndItsAncestorsHoldEachMemberOnce) {
    ReferencesMap map;
    // Listed base first, so a naive pass would copy Base's members twice into Top.
    const engine::TypeInfo& base = Info(typeid(Base));
    // This entry is built from member handles; the two below are built from names, so both ways of
    // filling an entry are covered.
    map.targetsInfos.emplace_back(
        base, std::vector{base.FindMember("baseTool", engine::MemberKind::Field)},
        std::vector{base.FindMember("BaseSpare", engine::MemberKind::Property)});
    SerializedTargetInfo middle;
    middle.targetObjectType = SerializedType::Of<Middle>();
    middle.fieldsPaths = {"middleTool"};
    map.targetsInfos.push_back(middle);
    SerializedTargetInfo top;
    top.targetObjectType = SerializedType::Of<Top>();
    // The second name matches no member of Top or its ancestors, to show what an unresolved name
    // leaves behind.
    top.fieldsPaths = {"topTool", "nothing"};
    map.targetsInfos.push_back(top);

    TargetMembersContainer members;
    ASSERT_TRUE(map.TryGetFieldInfos(Info(typeid(Top)), members));
    // Own members come first, then those of each ancestor, nearest first: two from Top, one from
    // Middle, one from Base. The unresolved name keeps its place as an empty path instead of being
    // dropped.
    EXPECT_EQ(SerializedTypeConverter::GetPaths(members.FieldInfos),
              (std::vector<std::string>{"topTool", "", "middleTool", "baseTool"}));
    EXPECT_EQ(SerializedTypeConverter::GetPaths(members.PropertyInfos),
              (std::vector<std::string>{"BaseSpare"}));
    EXPECT_TRUE(map.IsTarget(Info(typeid(Middle))));
    EXPECT_FALSE(map.IsTarget(Info(typeid(Gadget))));

    // Names resolve on the nearest type of the chain that lists them.
    EXPECT_EQ(SerializedTypeConverter::GetFieldInfos(&Info(typeid(Top)), {"baseTool"})[0],
              Info(typeid(Base)).FindMember("baseTool", engine::MemberKind::Field));

    // One type listed twice is a duplicate key.
    ReferencesMap twice;
    twice.targetsInfos = map.targetsInfos;
    // The copied list already holds Top, so this makes four entries for three types. The error
    // comes when the dictionary is built, not here.
    twice.targetsInfos.push_back(top);
    EXPECT_THROW(twice.CashedTargetsDictionary(), ArgumentError);

    // A stored field handle resolves on its own type only.
    EXPECT_NE(SerializedInjectField(Info(typeid(Top)), "topTool").GetFieldInfo(), nullptr);
    // Unlike the lookup by chain above, this gives null for an inherited member, so a stored
    // handle must name the type that declares it.
    EXPECT_EQ(SerializedInjectField(Info(typeid(Top)), "baseTool").GetFieldInfo(), nullptr);
}

TEST_F(SerializedTypes, ServiceUtilitySortsValuesAndFindsGenericArguments) {
    std::vector<std::string> current{"a", "b"}, added, removed;
    // Going from a, b to b, c reports c as added and a as removed; b is in both lists and triggers
    // neither callback. The current list is updated in place.
    ServiceUtility::SortValues<std::string>(
        current, {"b", "c"}, [&](const std::string& v) { added.push_back(v); },
        [&](const std::string& v) { removed.push_back(v); });
    EXPECT_EQ(added, (std::vector<std::string>{"c"}));
    EXPECT_EQ(removed, (std::vector<std::string>{"a"}));
    EXPECT_EQ(current, (std::vector<std::string>{"b", "c"}));

    std::vector<const engine::TypeInfo*> arguments;
    ASSERT_TRUE(ServiceUtility::ValidateGenericType("Tests.Serialized.IHolder`1",
                                                    Info(typeid(Toolbox)), arguments));
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0], &Info(typeid(Spring)));  // the first the type lists
    // Spring implements no instance of the interface. The call must also empty the output, which
    // still holds the result of the previous search.
    EXPECT_FALSE(ServiceUtility::ValidateGenericType("Tests.Serialized.IHolder`1",
                                                     Info(typeid(Spring)), arguments));
    EXPECT_TRUE(arguments.empty());

    Toolbox box;
    // The static type is Gadget, which has no generic base, so the search has to use the object's
    // real type, Toolbox.
    Gadget& asGadget = box;
    std::vector<std::string> calls;
    ServiceUtility::AutoGenericInvoke<Gadget>(
        asGadget, "Tests.Serialized.IHolder`1",
        [&](const engine::TypeInfo& type, Gadget& argument) {
            // Comparing addresses shows that the callback gets the same object and not a copy.
            calls.push_back(type.name + (&argument == &asGadget ? " with box" : ""));
        });
    // One call is expected although Toolbox implements two instances: the first match is used and
    // Lever is not visited.
    EXPECT_EQ(calls, (std::vector<std::string>{"Spring with box"}));
}

}  // namespace
}  // namespace Module::General::AutoReferences
