/*
 * Finds the batch authored for a roulette type, draws one of its collections and then one reward
 * inside that collection. Both steps go through DrawHot, so a full spin makes 202 TryTake calls.
 * The table is only read here, and the result points at the table's own object, so what a handler
 * writes on it is still there at the next spin.
 */
#include "services/roulette/RouletteRewardGenerationController.h"

#include <utility>

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "library/pools/RandomObjectPool.h"

namespace Brawnex::Roulette {

namespace {

/// Warms the pool's random source up, then draws for real.
template <class T>
bool DrawHot(Module::General::RandomObjectPool<T>& pool, T& drawn) {
    // The pool must keep its items after a draw: if TryTake removed them, the discarded draws
    // would empty a pool of 3 before the real one.
    for (int i = 0; i < RouletteRewardGenerationController::LOOPS_FOR_HOT_RANDOM; ++i) {
        T discarded{};
        pool.TryTake(discarded);
    }
    return pool.TryTake(drawn);
}

}  // namespace

RouletteRewardGenerationController::RouletteRewardGenerationController(
    std::shared_ptr<RouletteScriptableInstaller::RewardDictionary> rewards)
    : rewards(std::move(rewards)) {}

std::shared_ptr<RouletteReward> RouletteRewardGenerationController::GenerateReward(
    RouletteType rouletteType) {
    using Module::General::SafeStringFormat;
    const RouletteRewardCollectionBatch* batch = nullptr;
    if (rewards) {
        auto it = rewards->KeyPositions().find(rouletteType);
        if (it != rewards->KeyPositions().end()) batch = &rewards->list[it->second].Value;
    }
    // Reached both when no table was injected and when the table lacks this type.
    if (!batch) {
        engine::Debug::LogError(
            SafeStringFormat("RouletteType <b>{0}</b> does not exists!", rouletteType));
        return nullptr;
    }

    // Entries in dictionary order; a weight authored twice counts once, as its
    // last entry (the one a lookup finds).
    Module::General::RandomObjectPool<const RouletteRewardCollection*> collections;
    const auto& table = batch->RewardCollections();
    for (size_t i = 0; i < table.list.size(); ++i) {
        const auto& entry = table.list[i];
        auto at = table.KeyPositions().find(entry.Key);
        // With weights 0.5, 0.3, 0.5 the lookup gives index 2 for 0.5, so entry 0 is skipped and
        // entries 1 and 2 go in.
        if (at != table.KeyPositions().end() && at->second == i)
            collections.AddItem(&entry.Value, entry.Key);
    }
    const RouletteRewardCollection* collection = nullptr;
    if (!DrawHot(collections, collection) || !collection) {
        engine::Debug::LogError(SafeStringFormat(
            "RouletteType <b>{0}</b> has no reward collection with a weight above 0!",
            rouletteType));
        return nullptr;
    }

    Module::General::RandomObjectPool<std::shared_ptr<RouletteReward>> pool;
    const auto& list = collection->Rewards();
    // Null entries are skipped before their Probability is read.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it) pool.AddItem(*it, (*it)->Probability());
    std::shared_ptr<RouletteReward> reward;
    // The result is not checked: when nothing can be drawn, reward stays null and is returned
    // without a log line.
    DrawHot(pool, reward);
    return reward;
}

}  // namespace Brawnex::Roulette
