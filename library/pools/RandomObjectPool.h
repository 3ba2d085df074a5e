#pragma once
// Weighted random picker: entries (item, chance) kept sorted by chance, highest
// first; a draw walks the running sum of chances. The roulette picks its
// rewards with it and the computer fighters roll their parameters with it.

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "library/extensions/TextConvert.h"

namespace Module::General {

template <class T>
class RandomObjectPool {
public:
    struct Dispersion {
        float chance = 0;
        float percent = 0;
        int count = 0;
    };
    using Entry = std::pair<T, float>;
    /// A uniform float in [min, max], both ends included.
    using RandomSource = std::function<float(float, float)>;

    RandomObjectPool() = default;
    /// Keeps the pairs as given: no chance check, no sorting.
    explicit RandomObjectPool(std::vector<Entry> pairs) : pool(std::move(pairs)) {}
    explicit RandomObjectPool(const std::map<T, float>& items) { AddRange(items); }
    virtual ~RandomObjectPool() = default;

    int Count() const { return static_cast<int>(pool.size()); }

    void AddItem(const Entry& pair) { AddItem(pair.first, pair.second); }
    void AddItem(const T& item, float chance) {
        if (chance <= 0) {
            engine::Debug::Log(SafeStringFormat(
                "<b>Element {0} with chance {1} ignored.</b>\n{2}: chance must be > 0.",
                ToText(item), ToText(chance), std::string("RandomObjectPool`1")));
            return;
        }
        pool.emplace_back(item, chance);
        // The comparison never reports equality, as the pool always has; equal
        // chances end in no defined order, which does not change the odds.
        std::stable_sort(pool.begin(), pool.end(),
                         [](const Entry& x, const Entry& y) { return x.second > y.second; });
    }
    void AddRange(const std::vector<Entry>& pairs) {
        for (const auto& p : pairs) AddItem(p);
    }
    void AddRange(const std::vector<T>& items, float chance) {
        for (const auto& item : items) AddItem(item, chance);
    }
    template <class Map>
    requires requires(const Map& m) { m.begin()->first; }
    void AddRange(const Map& items) {
        for (const auto& [item, chance] : items) AddItem(item, chance);
    }

    void RemoveItem(const T& item) {
        auto it =
            std::find_if(pool.begin(), pool.end(), [&](const Entry& e) { return e.first == item; });
        if (it != pool.end()) pool.erase(it);
    }
    /// Each distinct given item removes its first occurrence only.
    void RemoveRange(const std::vector<T>& items) {
        std::vector<T> pending;
        for (const auto& item : items)
            if (std::find(pending.begin(), pending.end(), item) == pending.end())
                pending.push_back(item);
        for (auto it = pool.begin(); it != pool.end() && !pending.empty();) {
            auto p = std::find(pending.begin(), pending.end(), it->first);
            if (p != pending.end()) {
                pending.erase(p);
                it = pool.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() { pool.clear(); }

    bool TryTake(T& element) {
        int index;
        if (!TryGetRandomIndex(index)) {
            element = T{};
            return false;
        }
        element = pool[static_cast<size_t>(index)].first;
        return true;
    }

    bool TryPop(T& element) {
        int index;
        if (!TryGetRandomIndex(index)) {
            element = T{};
            return false;
        }
        element = pool[static_cast<size_t>(index)].first;
        pool.erase(pool.begin() + index);
        return true;
    }

    bool TryGetRandomIndex(int& index) {
        index = -1;
        if (pool.empty()) return false;
        const float total = Total();
        const float r = random_ ? random_(0.0f, total) : engine::Random::Range(0.0f, total);
        float sum = 0;
        for (size_t i = 0; i < pool.size(); ++i) {
            sum += pool[i].second;
            if (r <= sum) {
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }

    /// Draws `iterations` times and reports each item's share; items must be distinct.
    std::vector<std::pair<T, Dispersion>> GetTestDispersion(int iterations) {
        std::vector<std::pair<T, Dispersion>> result;
        if (pool.empty()) return result;
        const float total = Total();
        for (const auto& [item, chance] : pool)
            result.push_back({item, {chance, chance / total, 0}});
        for (int i = 0; i < iterations; ++i) {
            T item;
            if (!TryTake(item)) continue;
            for (auto& r : result)
                if (r.first == item) {
                    ++r.second.count;
                    break;
                }
        }
        return result;
    }

    virtual std::string Test(int iterations) {
        auto result = GetTestDispersion(iterations);
        float sum = 0;
        for (const auto& r : result) sum += r.second.chance;
        std::string text = "Test:\t" + ToText(sum) + "\t100%\t" + GroupThousands(iterations);
        for (const auto& [item, d] : result) {
            const std::string percent = FixedPointText(static_cast<double>(d.percent * 100), 2);
            text += "\n" + ToText(item) + "\t" + ToText(d.chance) + "\t" + percent + "\t" +
                    GroupThousands(d.count);
        }
        return text;
    }

    /// Replaces the random source (tests); null restores the engine's.
    void SetRandomSource(RandomSource source) { random_ = std::move(source); }

    std::vector<Entry> pool;

private:
    float Total() const {
        double total = 0;
        for (const auto& e : pool) total += e.second;
        return static_cast<float>(total);
    }
    // "###,###,..." grouping: zero prints as an empty field.
    static std::string GroupThousands(int n) {
        if (n == 0) return "";
        std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
        std::string out;
        int c = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            if (c && c % 3 == 0) out.insert(out.begin(), ',');
            out.insert(out.begin(), *it);
            ++c;
        }
        return n < 0 ? "-" + out : out;
    }

    RandomSource random_;
};

}  // namespace Module::General
