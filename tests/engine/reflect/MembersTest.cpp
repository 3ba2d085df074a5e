/*
 * Registers a small class and works its members purely through the type-erased accessors that
 * registration builds. The class hands its table to a visitor, the registry turns each entry into
 * a MemberInfo, and the test looks entries up by name and kind to read, write or re-point them on
 * a live object. Plain values travel as std::any, while object references travel as lists of
 * shared_ptr<void>. The class mixes pointer, sequence, plain and property members so that each
 * accessor shape is met.
 */
#include "engine/reflect/Members.h"

#include <gtest/gtest.h>

#include <any>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

struct Part {
    virtual ~Part() = default;
    int id = 0;
};

class Machine {
public:
    int Power() const { return power_; }
    // Scales by ten so that a write through the setter can be told from a direct store: setting 3
    // reads back as 30.
    void SetPower(int value) { power_ = value * 10; }
    const std::vector<Part*>& Spares() const { return spares_; }
    void SetSpares(std::vector<Part*> value) { spares_ = std::move(value); }
    std::string Label() const { return "machine"; }

    // A template, so any visitor offering Field and Property can walk the table. The strings given
    // here, without the trailing underscore, are the names lookups must use.
    template <class M>
    static void Members(M& m) {
        m.Field("main", &Machine::main_);
        m.Field("all", &Machine::all_);
        m.Field("queue", &Machine::queue_);
        m.Field("count", &Machine::count_);
        m.Property("Power", &Machine::Power, &Machine::SetPower);
        m.Property("Spares", &Machine::Spares, &Machine::SetSpares);
        m.Property("Label", &Machine::Label);
    }

    Part* main_ = nullptr;
    std::vector<Part*> all_;
    std::deque<Part*> queue_;
    int count_ = 0;

private:
    int power_ = 0;
    std::vector<Part*> spares_;
};

// Declares no table of its own.
class BigMachine : public Machine {};

// Uses the aliasing constructor with an empty owner: the result points at `part` but owns nothing,
// so stack objects are never deleted through it. The part must outlive every use of the pointer.
std::shared_ptr<void> Erase(Part& part) {
    return std::shared_ptr<void>(std::shared_ptr<void>(), &part);
}

TEST(ReflectMembers, RegisteredTypesListTheirMembersWithTypedAccessors) {
    TypeRegistry reg;
    const TypeInfo& machine = reg.Register<Machine>("Tests.Machine");
    // Four fields and three properties.
    ASSERT_EQ(machine.members.size(), 7u);

    // Reference shapes: single, std::vector, another sequence, none.
    const MemberInfo* main = machine.FindMember("main", MemberKind::Field);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->referencedType, std::type_index(typeid(Part)));
    EXPECT_EQ(main->sequence, MemberSequence::None);
    EXPECT_EQ(machine.FindMember("all", MemberKind::Field)->sequence, MemberSequence::Vector);
    EXPECT_EQ(machine.FindMember("queue", MemberKind::Field)->sequence, MemberSequence::List);
    const MemberInfo* count = machine.FindMember("count", MemberKind::Field);
    // typeid(void) marks a member that refers to no object; such a member has no setReferences
    // either.
    EXPECT_EQ(count->referencedType, std::type_index(typeid(void)));
    EXPECT_FALSE(count->setReferences);
    // The kind is part of the lookup: "main" exists, but only as a field.
    EXPECT_EQ(machine.FindMember("main", MemberKind::Property), nullptr);
    EXPECT_EQ(machine.FindMember("missing", MemberKind::Field), nullptr);

    Machine m;
    Part a, b;
    b.id = 2;
    // Values go in and out as their declared type only.
    EXPECT_TRUE(count->set(&m, std::any(5)));
    // A float is refused rather than converted, and the 5 stored just before survives.
    EXPECT_FALSE(count->set(&m, std::any(5.0f)));
    EXPECT_EQ(std::any_cast<int>(count->get(&m)), 5);

    // References: a single one takes the first, sequences every non-null one.
    EXPECT_TRUE(main->setReferences(&m, {Erase(b), Erase(a)}));
    EXPECT_EQ(m.main_, &b);
    // An empty list is a valid assignment that clears the pointer, not a failure.
    EXPECT_TRUE(main->setReferences(&m, {}));
    EXPECT_EQ(m.main_, nullptr);
    // The null in the middle is dropped without leaving a gap, so three inputs give two elements.
    machine.FindMember("all", MemberKind::Field)->setReferences(&m, {Erase(a), nullptr, Erase(b)});
    EXPECT_EQ(m.all_, (std::vector<Part*>{&a, &b}));
    machine.FindMember("queue", MemberKind::Field)->setReferences(&m, {Erase(b)});
    EXPECT_EQ(m.queue_, (std::deque<Part*>{&b}));

    // Properties go through their getter and setter; a read-only one cannot be written.
    const MemberInfo* power = machine.FindMember("Power", MemberKind::Property);
    EXPECT_TRUE(power->set(&m, std::any(3)));
    EXPECT_EQ(m.Power(), 30);
    const MemberInfo* spares = machine.FindMember("Spares", MemberKind::Property);
    EXPECT_EQ(spares->sequence, MemberSequence::Vector);
    spares->setReferences(&m, {Erase(a)});
    EXPECT_EQ(m.Spares(), (std::vector<Part*>{&a}));
    const MemberInfo* label = machine.FindMember("Label", MemberKind::Property);
    EXPECT_FALSE(label->writable());
    EXPECT_FALSE(label->setReferences);
    EXPECT_EQ(std::any_cast<std::string>(label->get(&m)), "machine");

    // A derived type without a table of its own inherits the list as its own.
    const TypeInfo& big = reg.Register<BigMachine, Machine>("Tests.BigMachine");
    const MemberInfo* bigMain = big.FindMember("main", MemberKind::Field);
    ASSERT_NE(bigMain, nullptr);
    // The table function comes from Machine, yet the entry names BigMachine as its owner.
    EXPECT_EQ(bigMain->ownerType, std::type_index(typeid(BigMachine)));
    // Registering again keeps the first table.
    EXPECT_EQ(&reg.Register<Machine>("Tests.Machine"), &machine);
}

}  // namespace
}  // namespace engine
