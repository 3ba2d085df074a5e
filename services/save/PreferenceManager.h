#pragma once
// The game's save system: every saved record as one JSON text in the
// preference store (engine::PlayerPrefs), under its key, with the list of all
// keys under "KeysList". A scene component bound lazily behind
// IPreferenceManager only (PreferenceInstaller); services call it while the
// container builds them and after each change.
//
// At first use it reads every listed key; afterwards loads are served from
// memory, and each save writes the record, rewrites the key list and flushes
// the store before it returns. Pause and quit write everything owed and flush.
//
// A stored text that cannot be used is never destroyed silently: before a new
// value replaces it, the old text is kept under "<key>.unreadable" (later ones
// under "<key>.unreadable-1", "-2" …, the five newest kept, each cut to
// kMaxRecordBytes) and an error names the key. That covers texts that do not
// read cleanly (bad JSON, an unknown type, any field that fails, a value out of
// its range, a text longer than kMaxRecordBytes), records of another type than
// the caller's default, which are left in place until the caller saves its own
// value there, and records their caller rejects (RejectValue).
//
// The background save path (Tick with two periodic calls and a worker thread)
// exists but runs only when something drives Tick; the composed game binds the
// manager behind IPreferenceManager alone, so nothing does: the worker waits
// without work and every write goes through the synchronous path. Records are
// serialised on the main thread even on that path; the worker hands finished
// texts (and its failures) back through a queue the manager owns, which Tick
// empties on the main thread.
//
// The documented state keeps its documented names (cache, changes, serializer,
// inited, forceSave, cachedKeys, KEYS_LIST_KEY, SERIALIZATION_*); the
// manager's own additions follow the house rule (name_, kName). No call
// throws: failures are logged and the stored data is kept.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/ITickable.h"
#include "engine/prefs/PreferenceStore.h"
#include "services/save/IPreferenceManager.h"
#include "services/save/JSONSerializer.h"
#include "services/time/SlowUpdateProc.h"

namespace Brawnex::Services {

class PreferenceManager : public engine::MonoBehaviour,
                          public IPreferenceManager,
                          public engine::ITickable {
public:
    class WorkingThreadExecuter;
    using Action = std::function<void()>;

    static constexpr const char* KEYS_LIST_KEY = "KeysList";
    /// Suffix of the key that keeps an unreadable stored text (the store's own,
    /// so a row the store cannot read is kept under the same name).
    static constexpr const char* kUnreadableSuffix = engine::PreferenceStore::kUnreadableSuffix;
    static constexpr float SERIALIZATION_COUNTDOWN = 30.0f;
    static constexpr float SERIALIZATION_CALL_BIAS = 1.0f;
    /// The longest text one record may have: a longer stored text is unreadable,
    /// and a longer record is not written (its stored text is kept).
    static constexpr size_t kMaxRecordBytes = engine::PreferenceStore::kMaxUnreadableBytes;

    PreferenceManager();
    ~PreferenceManager() override;

    using IPreferenceManager::LoadValue;
    using IPreferenceManager::SaveValue;
    void SaveValue(const std::string& key, const engine::AnyRecord& value) override;
    engine::AnyRecord LoadValue(const std::string& key,
                                const engine::AnyRecord& defaultValue) override;
    void EmergencySave() override;
    void RejectValue(const std::string& key, const std::string& reason) override;

    /// The background save path's per-frame step (not driven in the game):
    /// runs what the worker handed back, then feeds the periodic writes.
    void Tick() override;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// The JSON adapter (the scene sets it; a missing one is reported at first
    /// use and the polymorphic adapter is added in its place).
    void SetSerializer(JSONSerializer* value) { serializer = value; }

    bool IsInited() const { return inited; }
    /// The worker, once made at first use.
    WorkingThreadExecuter* Worker() const { return worker_.get(); }
    /// Actions the worker handed back that the next Tick runs.
    size_t HandedBack() const;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("serializer", serializer);
    }

private:
    struct UnreadableText {
        std::string text;
        std::string reason;
    };

    void InitIfNeeded();
    /// Reads the stored text of `key` into the cache (no record when absent or unreadable).
    void ReadStoredRecord(const std::string& key);
    /// Remembers the stored text of `key`, a record of another type than its
    /// caller's, so it is kept when the caller's value replaces it.
    void KeepBeforeReplacing(const std::string& key, const engine::AnyRecord& stored,
                             const engine::AnyRecord& replacement);
    void AddKey(const std::string& key);
    /// Write everything owed (the EmergencySave body).
    void WriteOwed();
    void FlushStore();
    /// Keeps an unreadable stored text under its backup key before `key` is rewritten.
    void KeepUnreadable(const std::string& key);
    void BackgroundKeysListWrite();
    void BackgroundRecordsWrite();
    /// Queues `action` for the main thread's next Tick. Any thread.
    void HandBack(Action action);
    /// Runs the handed-back actions queued so far. Main thread.
    void RunHandedBack();

    // Every known key in first-seen order, with its record (empty: no record).
    std::vector<std::string> cacheKeys_;
    std::unordered_map<std::string, engine::AnyRecord> cache;
    std::map<std::string, engine::AnyRecord> changes;
    std::unordered_map<std::string, UnreadableText> unreadable_;

    engine::Ref<JSONSerializer> serializer;
    bool inited = false;
    bool forceSave = false;
    std::vector<std::string> cachedKeys;
    std::unique_ptr<SlowUpdateProc> keysListProc_;
    std::unique_ptr<SlowUpdateProc> recordsProc_;
    // The hand-back queue outlives the worker, whose thread is joined first.
    mutable std::mutex handBackLock_;
    std::deque<Action> handBack_;
    std::unique_ptr<WorkingThreadExecuter> worker_;
};

}  // namespace Brawnex::Services
