/*
 * Carries a battle from context to result through a handful of flags and the events raised between
 * them. Preprocessors register once preparation begins, and the completion that empties their list
 * starts the battle. Deaths then arrive through the subscriptions made in AuthorizePlayer, and a
 * deciding one schedules a delayed recount that picks the result. EndBattle settles the rewards,
 * raises the end, takes a stage off the context and releases it. Whether a flag changes before or
 * after its event differs from step to step, and handlers that query the service see the
 * difference.
 */
#include "services/battle/BattleService.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/IsFighterAlive.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "library/extensions/Extensions.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattlePreprocessor.h"
#include "services/battle/ICharacterBattleResultController.h"

namespace Brawnex {
namespace {

using Characters::CharacterType;
using Characters::ICharacterEntity;
using Characters::IsFighterAlive;

// Falls back to the implementation-defined name, which may be mangled, when the type is not in the
// registry.
std::string TypeNameOf(const std::type_info& type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(std::type_index(type));
    return info ? info->fullName : std::string(type.name());
}

/// How a preprocessor reads in messages: a scene object as "name (Type)".
std::string Describe(const IBattlePreprocessor& preprocessor) {
    const std::string type = TypeNameOf(typeid(preprocessor));
    if (auto* object = dynamic_cast<const engine::Object*>(&preprocessor))
        return object->name() + " (" + type + ")";
    return type;
}

/// One subscription that removes itself from inside its own handler.
template <class Source>
struct SelfSubscription {
    // Not owned; it is read only from a handler that this source's own event is running.
    Source* source = nullptr;
    engine::EventHandle handle;
};

}  // namespace

// Null controllers are skipped, and of two with the same run-time type the first one stays.
BattleService::BattleService(
    std::vector<std::shared_ptr<IBattleController>> controllers,
    std::shared_ptr<ICharacterBattleResultController> battleResultController)
    : playerCharacterBattleResultsController(std::move(battleResultController)) {
    for (auto& controller : controllers) {
        if (!controller) continue;
        // Dereferencing makes typeid give the run-time type, which is the key
        // GetBattleControllerByType compares with. It has to be read before the pointer is moved
        // into the list.
        const std::type_index type(typeid(*controller));
        const bool taken = std::any_of(battleControllers.begin(), battleControllers.end(),
                                       [&](const auto& entry) { return entry.first == type; });
        if (taken) {
            engine::Debug::LogError(Module::General::SafeStringFormat(
                "Battle Controller <b>{0}</b> is already registered in BattleService",
                TypeNameOf(typeid(*controller))));
            continue;
        }
        battleControllers.emplace_back(type, std::move(controller));
    }
}

// The delayed call captures this, so it must not fire after the service is gone.
BattleService::~BattleService() {
    tween.Kill();
}

// Setting the fighter does not test readiness. Only CompletePreprocessor does, so the player has
// to be present by the time the last preprocessor completes.
void BattleService::SetPlayerFighter(ICharacterEntity* value) {
    playerFighter = value;
}

bool BattleService::IsBattleReady() const {
    return battlePreprocessors.empty() && playerFighter.get() != nullptr;
}

void BattleService::BeginBattle(std::shared_ptr<IBattleContext> context) {
    if (!context) {
        engine::Debug::LogError("BeginBattle needs a battle context");
        return;
    }
    // Stored before the event so that handlers can already read it through BattleContext().
    battleContext = std::move(context);
    isRaisingPrepare = true;
    onBattlePrepare.Invoke(*battleContext);
    isRaisingPrepare = false;
    if (abandonReason) {
        // The raising flag is already down here, otherwise the call would only queue the reason
        // again. The exchange empties the member, so the next BeginBattle does not inherit it, and
        // the temporary keeps the string alive until the call returns.
        AbandonBattlePreparation(*std::exchange(abandonReason, std::nullopt));
        return;
    }
    if (playerCharacterBattleResultsController)
        playerCharacterBattleResultsController->InitializeStartMatch(*battleContext);
    isBattlePreparation = true;
}

// Does nothing without a context or once the battle runs. Of several requests made while the
// preparation event is raised, the first reason is kept.
void BattleService::AbandonBattlePreparation(const std::string& reason) {
    if (!battleContext || isBattle) return;
    if (isRaisingPrepare) {
        if (!abandonReason) abandonReason = reason;
        return;
    }
    // All preparation state is cleared before the event, so its handlers find no context and no
    // pending preprocessors. A preprocessor that completes later is no longer listed and only logs
    // an error.
    battleContext.reset();
    battlePreprocessors.clear();
    isBattlePreparation = false;
    isBattlePaused = false;
    onBattlePrepareFailed.Invoke(reason);
}

// A second entry for the same object would survive the single erase in CompletePreprocessor and
// hold the battle back, so duplicates are refused.
void BattleService::RequestPreprocessorExecution(IBattlePreprocessor& preprocessor) {
    if (std::find(battlePreprocessors.begin(), battlePreprocessors.end(), &preprocessor) !=
        battlePreprocessors.end()) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Battle Service already requested {0} execution!", Describe(preprocessor)));
        return;
    }
    battlePreprocessors.push_back(&preprocessor);
}

void BattleService::CompletePreprocessor(IBattlePreprocessor& preprocessor) {
    auto it = std::find(battlePreprocessors.begin(), battlePreprocessors.end(), &preprocessor);
    if (it == battlePreprocessors.end()) {
        engine::Debug::LogError(Module::General::SafeStringFormat(
            "Before complete BattlePreprocessor {0}, call RequestPreprocessorExecution",
            Describe(preprocessor)));
        return;
    }
    battlePreprocessors.erase(it);
    // With two pending, the first completion leaves one and nothing happens; the second empties
    // the list and starts the battle if the player fighter is there. The context is tested because
    // StartBattle dereferences it.
    if (IsBattleReady() && battleContext) StartBattle();
}

void BattleService::StartBattle() {
    if (isBattle) {
        engine::Debug::LogError("Battle already started!");
        return;
    }
    // Both flags change before the event, so its handlers already see a running battle.
    isBattle = true;
    isBattlePreparation = false;
    onBattleReady.Invoke(*battleContext);
}

void BattleService::PauseBattle(Brawnex::BattlePauseReason reason) {
    // Handlers run before the fields change: they must take the new reason from the argument,
    // since BattlePauseReason() still returns the previous one.
    onBattlePause.Invoke(reason);
    battlePauseReason = reason;
    isBattlePaused = true;
}

void BattleService::ContinueBattle() {
    // Passes the reason stored by the last pause or by SetBattlePauseReason, and leaves it stored
    // afterwards. IsBattlePaused() is still unchanged while handlers run.
    onBattleContinue.Invoke(battlePauseReason);
    isBattlePaused = false;
}

// Any type other than Player joins the other fighters. A fighter may lack either component; it
// then just gets no subscription for it.
void BattleService::AuthorizePlayer(ICharacterEntity& fighter) {
    if (fighter.CharacterType() == CharacterType::Player)
        playerFighter = &fighter;
    else
        otherFighters.emplace_back(&fighter);

    if (auto* conscious = fighter.CharacterConsciousEffectComponent()) {
        // The regain of consciousness is reported once, each loss every time.
        auto regain =
            std::make_shared<SelfSubscription<Characters::ICharacterConsciousEffectComponent>>();
        // The handler needs its own handle, which exists only after Subscribe returns. The shared
        // holder lets the lambda be built first and find the handle when it fires.
        regain->source = conscious;
        regain->handle =
            conscious->OnPlayerConscious().Subscribe([this, regain](ICharacterEntity& f) {
                onAnyFighterConclusion.Invoke(f);
                regain->source->OnPlayerConscious().Unsubscribe(regain->handle);
            });
        conscious->OnPlayerUnconscious().Subscribe(
            [this](ICharacterEntity& f) { onAnyFighterConclusion.Invoke(f); });
    }
    if (auto* live = fighter.CharacterLiveComponent()) {
        auto death = std::make_shared<SelfSubscription<Characters::ICharacterLiveComponent>>();
        death->source = live;
        death->handle = live->OnPlayerDeath().Subscribe([this, death](ICharacterEntity& f) {
            death->source->OnPlayerDeath().Unsubscribe(death->handle);
            OnFighterDeath(f);
        });
    }
}

// Counted afresh on each call, so a revival or a further death during the end delay shows up in
// EndBattleByAliveCount.
int BattleService::GetAlivePlayersCount() const {
    int alive = IsFighterAlive(playerFighter.get()) ? 1 : 0;
    for (const auto& fighter : otherFighters)
        if (IsFighterAlive(fighter.get())) ++alive;
    return alive;
}

void BattleService::OnFighterDeath(ICharacterEntity& fighter) {
    onAnyFighterDeath.Invoke(fighter);
    lastDeathCharacterEntity = &fighter;

    // The flag keeps another death during the delay from restarting the timer. If the player dies
    // and two others remain, the player event below is raised; if only one remains, the end is
    // scheduled instead and the event is not raised.
    if (!isGameEndProcess && GetAlivePlayersCount() <= 1) {
        isGameEndProcess = true;
        tween.Kill();
        // Unscaled, so slow motion does not stretch the wait.
        tween = engine::Tween::DelayedCall(
            END_BATTLE_DELAY, [this] { EndBattleByAliveCount(); }, true);
        return;
    }
    if (fighter.CharacterType() == CharacterType::Player) onPlayerFighterDeath.Invoke();
}

void BattleService::EndBattleByAliveCount() {
    // Counted again because the survivor can die during the wait: two left, one dies, the other
    // follows within the second, and the count is 0 instead of 1.
    const int alive = GetAlivePlayersCount();
    BattleResult result = BattleResult::None;
    BattleEndReason reason = BattleEndReason::None;
    if (alive == 0) {
        result = BattleResult::Victory;
        reason = BattleEndReason::ForceVictory;
    } else if (alive == 1 && IsFighterAlive(playerFighter.get())) {
        result = BattleResult::Victory;
        reason = BattleEndReason::Victory;
    } else if (alive == 1) {
        result = BattleResult::Defeat;
        reason = BattleEndReason::ConnectionLost;
    } else {
        engine::Debug::LogError("Incorrect alive players count!");
    }
    EndBattle(result, reason);
    // Cleared only after EndBattle, so deaths caused by its handlers cannot schedule another end.
    isGameEndProcess = false;
}

void BattleService::EndBattle(BattleResult result, BattleEndReason reason) {
    // A battle that has already ended, or never started, is left alone, so its stage is not taken
    // off twice.
    if (!isBattle) return;
    // Rewards are final and credited before anyone hears of the end.
    if (playerCharacterBattleResultsController) {
        ICharacterEntity* player = playerFighter.get();
        playerCharacterBattleResultsController->InitializeResults(
            player ? player->CharacterStatisticComponent() : nullptr);
    }
    // Held here so that a subscriber forgetting the context cannot pull it away.
    std::shared_ptr<IBattleContext> context = battleContext;
    onBattleEnd.Invoke(*context, result, reason);
    // Lowered after the event: in the last stage, subscribers still read 1 and the count becomes 0
    // once they are through. The context and IsBattle() also stay in place until then.
    context->SetStagesCountRemaining(context->StagesCountRemaining() - 1);
    battleContext.reset();
    isBattlePaused = false;
    isBattle = false;
}

// Needs the exact run-time type; asking for a base class or interface finds nothing. The returned
// pointer stays owned by the service, and a miss is logged and gives null.
IBattleController* BattleService::GetBattleControllerByType(std::type_index controllerType) {
    for (const auto& [type, controller] : battleControllers)
        if (type == controllerType) return controller.get();
    engine::Debug::LogError("Battle Controller <b>T</b> is not exists in BattleService");
    return nullptr;
}

}  // namespace Brawnex
