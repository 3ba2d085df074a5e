// libFuzzer target for the saved-record reader: any byte string given to either
// adapter, typed, untyped or through a base pointer, must give a value or no
// value without crashing, and only ever build known record types. A value that
// was read must write a text that reads back to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/reflect/EnumNames.h"

namespace fuzz {

// The values leave a gap: a number such as 3 fits in the int but names no enumerator.
enum class Kind : int { A = 0, B = 1, C = 7 };

// The virtual destructor makes the family polymorphic, so a shared_ptr<Base> can hold a Leaf or a
// Tree and still reveal its real type at run time.
struct Base {
    virtual ~Base() = default;
    int id = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
    }
};

struct Leaf : Base {
    float weight = 0.5f;
    std::optional<double> extra;
    template <class V>
    void Fields(V& v) {
        // Fields is a template and so cannot be virtual; without this call, id would be missing
        // from a Leaf.
        Base::Fields(v);
        v("weight", weight);
        v("extra", extra);
    }
};

struct Tree : Base {
    // A child may itself be a Tree, so the input decides how deep reading recurses.
    std::vector<std::shared_ptr<Base>> children;
    template <class V>
    void Fields(V& v) {
        Base::Fields(v);
        v("children", children);
    }
};

struct Record {
    std::string name;
    Kind kind = Kind::A;
    std::map<Kind, std::vector<int>> byKind;
    std::map<int64_t, std::string> byNumber;
    // A value must fit 0 to 255, so a text holding 300 tests the range check.
    std::map<std::string, uint8_t> small;
    std::array<float, 2> pair{};
    engine::DateTime when;
    std::shared_ptr<Base> root;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("kind", kind);
        v("byKind", byKind);
        v("byNumber", byNumber);
        v("small", small);
        v("pair", pair);
        v("when", when);
        v("root", root);
    }
};

/// Never registered as a record: must never be built.
struct Forbidden : Base {
    // Turns a forbidden construction into a crash the fuzzer reports.
    Forbidden() { std::abort(); }
};

void Register() {
    auto& types = engine::TypeRegistry::Instance();
    types.Register<Kind>("Fuzz.Kind");
    // Gives the type a name and a base without RegisterRecord, so a text can name it although it
    // is no record.
    types.Register<Forbidden, Base>("Fuzz.Forbidden");
    engine::RegisterRecord<Base>("Fuzz.Base");
    engine::RegisterRecord<Leaf, Base>("Fuzz.Leaf");
    engine::RegisterRecord<Tree, Base>("Fuzz.Tree");
    engine::RegisterRecord<Record>("Fuzz.Record");
    engine::RegisterRecordCollection<std::vector<std::string>>();
}

// Compares the written text with its own second writing, not with the fuzz input, whose spacing or
// member order may differ.
template <class T>
void CheckStable(engine::IJsonAdapter& adapter, const T& value) {
    const std::string first = adapter.Serialize(value);
    auto again = adapter.TryDeserialize<T>(first);
    if (!again || adapter.Serialize(*again) != first) std::abort();
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initializer runs once per process, while this function runs for every input.
    static bool ready = [] {
        engine::Debug::ClearSinks();
        fuzz::Register();
        return true;
    }();
    (void)ready;
    // The bytes carry no terminating zero, so the view takes its end from size.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::TypeNamesAutoAdapter autoAdapter;
    engine::TypeNamesAllAdapter allAdapter;
    for (engine::IJsonAdapter* adapter : {static_cast<engine::IJsonAdapter*>(&autoAdapter),
                                          static_cast<engine::IJsonAdapter*>(&allAdapter)}) {
        if (auto record = adapter->TryDeserialize<fuzz::Record>(text))
            fuzz::CheckStable(*adapter, *record);
        if (auto keys = adapter->TryDeserialize<std::vector<std::string>>(text))
            fuzz::CheckStable(*adapter, *keys);
        // T becomes shared_ptr<Base> here, so the second read goes through a base pointer as well.
        if (auto base = adapter->DeserializeShared<fuzz::Base>(text))
            fuzz::CheckStable(*adapter, base);
        // The text itself must name the type here; the check asks for a non-empty text, not a
        // stable one.
        if (engine::AnyRecord any = adapter->Deserialize(text)) {
            if (adapter->Serialize(any).empty()) std::abort();
        }
    }
    return 0;
}
