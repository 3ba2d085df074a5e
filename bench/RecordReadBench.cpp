// Reading one saved record of about 1 MiB (the longest a record may be) with
// the saved-record adapter, against parsing the same text into nlohmann's
// unordered tree (the baseline: the JSON parse alone, measured in the same run):
//
//   BM_ReadMapRecord     a record holding one map of ~56 000 text keys
//   BM_ReadListRecord    a record holding one list of ~190 000 integers
//   BM_ParseBaseline/0   nlohmann::json::parse of the map record's text
//   BM_ParseBaseline/1   the same for the list record's text
//   BM_ParseOrderedDirect/0, /1  the same texts parsed straight into the
//                        insertion-ordered tree (the reader's former way: its
//                        member lookups make the map record quadratic)
//
// Counter bytes: the text's length. The goal is a read under 50 ms; read each
// record against its baseline for the cost of the adapter itself.
//
//   build/release/bench/RecordReadBench

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace {

constexpr size_t kRecordBytes = size_t{1} << 20;

struct MapRecord {
    std::map<std::string, int32_t> entries;
    template <class V>
    void Fields(V& v) {
        v("entries", entries);
    }
};

struct ListRecord {
    std::vector<int32_t> numbers;
    template <class V>
    void Fields(V& v) {
        v("numbers", numbers);
    }
};

void Register() {
    static const bool done = [] {
        engine::RegisterRecord<MapRecord>("Bench.MapRecord");
        engine::RegisterRecord<ListRecord>("Bench.ListRecord");
        return true;
    }();
    (void)done;
}

// The written text of a record grown until its text is just under kRecordBytes.
template <class Record, class Grow>
std::string TextOfAbout1MiB(Grow grow) {
    Register();
    engine::TypeNamesAutoAdapter adapter;
    Record record;
    std::string text = adapter.Serialize(record);
    for (size_t i = 0;; ++i) {
        grow(record, i);
        if (i % 1024 != 0) continue;
        std::string next = adapter.Serialize(record);
        if (next.size() > kRecordBytes) return text;
        text = std::move(next);
    }
}

const std::string& MapText() {
    static const std::string text = TextOfAbout1MiB<MapRecord>([](MapRecord& r, size_t i) {
        r.entries["reward/" + std::to_string(i)] = static_cast<int32_t>(i);
    });
    return text;
}

const std::string& ListText() {
    static const std::string text = TextOfAbout1MiB<ListRecord>(
        [](ListRecord& r, size_t i) { r.numbers.push_back(static_cast<int32_t>(i % 100000)); });
    return text;
}

template <class Record>
void ReadRecord(benchmark::State& state, const std::string& text) {
    engine::Debug::ClearSinks();
    engine::TypeNamesAutoAdapter adapter;
    for (auto _ : state) {
        auto record = adapter.TryDeserialize<Record>(text);
        if (!record) {
            state.SkipWithError("the record did not read back");
            return;
        }
        benchmark::DoNotOptimize(record);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ReadMapRecord(benchmark::State& state) {
    ReadRecord<MapRecord>(state, MapText());
}
BENCHMARK(BM_ReadMapRecord)->Unit(benchmark::kMillisecond);

void BM_ReadListRecord(benchmark::State& state) {
    ReadRecord<ListRecord>(state, ListText());
}
BENCHMARK(BM_ReadListRecord)->Unit(benchmark::kMillisecond);

template <class Tree>
void ParseText(benchmark::State& state) {
    const std::string& text = state.range(0) == 0 ? MapText() : ListText();
    for (auto _ : state) {
        auto tree = Tree::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_ParseBaseline(benchmark::State& state) {
    ParseText<nlohmann::json>(state);
}
BENCHMARK(BM_ParseBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ParseOrderedDirect(benchmark::State& state) {
    ParseText<engine::Json>(state);
}
BENCHMARK(BM_ParseOrderedDirect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
