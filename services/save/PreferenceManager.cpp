/*
 * Keeps records in memory by key and stores them as JSON text in PlayerPrefs. The first load or
 * save runs InitIfNeeded, which reads the stored key list and fills cache. A save puts the record
 * in cache and in changes, the set still owed to the store, and WriteOwed writes it at once. Tick
 * drives a second path: texts pass through the worker and come back by the hand-back queue, so
 * that path writes the store on Tick's thread. Stored text that cannot be used waits in
 * unreadable_ and is copied to a backup key before being overwritten.
 */
#include "services/save/PreferenceManager.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/json/JsonRecordRegistry.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/extensions/Extensions.h"
#include "library/log/CustomDebug.h"
#include "services/save/PolymorphicJSONSerializer.h"
#include "services/save/WorkingThreadExecuter.h"

namespace Brawnex::Services {

using Module::General::SafeStringFormat;

namespace {
// A starting reservation, not a limit: a longer key list just makes the buffer grow.
constexpr size_t kCachedKeysCapacity = 200;

// Accepts a record without a type, so log lines can be built for empty records too.
std::string TypeNameOf(const engine::AnyRecord& record) {
    return record.type ? record.type->fullName : std::string("null");
}

/// Why a text of `bytes` cannot be a stored record; empty when it can.
std::string TooLong(size_t bytes) {
    // A text of exactly kMaxRecordBytes still fits; one byte more gives a reason.
    if (bytes <= PreferenceManager::kMaxRecordBytes) return {};
    return SafeStringFormat("it is {0} bytes long, more than the {1} a record may hold",
                            std::to_string(bytes),
                            std::to_string(PreferenceManager::kMaxRecordBytes));
}
}  // namespace

PreferenceManager::PreferenceManager() {
    cachedKeys.reserve(kCachedKeysCapacity);
}

PreferenceManager::~PreferenceManager() = default;

// ---- first use ------------------------------------------------------------------

void PreferenceManager::InitIfNeeded() {
    if (inited) return;
    if (!serializer) {
        engine::Debug::LogError(
            "PreferenceManager has no JSON serializer; a PolymorphicJSONSerializer is used");
        serializer = gameObject()->AddComponent<PolymorphicJSONSerializer>();
    }

    const std::string keysText = engine::PlayerPrefs::GetString(KEYS_LIST_KEY, "");
    if (!keysText.empty()) {
        std::string reason = TooLong(keysText.size());
        std::optional<std::vector<std::string>> keys;
        // The length is checked before parsing, so an oversized list never reaches the serializer.
        if (reason.empty()) {
            keys = serializer->Deserialize<std::vector<std::string>>(keysText);
            reason = serializer->LastError();
        }
        if (keys && reason.empty()) {
            for (const std::string& key : *keys) AddKey(key);
        } else {
            // The records themselves are still read when their services load them.
            unreadable_[KEYS_LIST_KEY] = {keysText, reason};
        }
    }
    // Walks a copy because ReadStoredRecord calls AddKey, which appends to cacheKeys_, and an
    // append could invalidate the loop's iterators.
    const std::vector<std::string> keys = cacheKeys_;
    for (const std::string& key : keys) ReadStoredRecord(key);

    // The worker is joined before the manager's members go, so its failures
    // may reach the hand-back queue through `this`.
    worker_ = std::make_unique<WorkingThreadExecuter>([this](std::exception_ptr failure) {
        // Rethrowing is how the message is read from the exception_ptr. It happens inside the
        // queued action, so the failure is logged during Tick and not on the worker.
        HandBack([failure] {
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                Module::General::CustomDebug::LogError(e.what());
            } catch (...) {
                Module::General::CustomDebug::LogError("PreferenceManager worker failed");
            }
        });
    });
    keysListProc_ = std::make_unique<SlowUpdateProc>([this] { BackgroundKeysListWrite(); },
                                                     SERIALIZATION_COUNTDOWN);
    // The bias makes this countdown differ from the key list's, which lets the two writes fall in
    // different ticks.
    recordsProc_ = std::make_unique<SlowUpdateProc>(
        [this] { BackgroundRecordsWrite(); }, SERIALIZATION_COUNTDOWN + SERIALIZATION_CALL_BIAS);
    // Set last, because Tick takes this flag as proof that both countdowns exist.
    inited = true;
}

void PreferenceManager::AddKey(const std::string& key) {
    // Keeps cache and cacheKeys_ in step, with each key listed once. The empty record added below
    // means "known key, no usable record yet".
    if (cache.count(key)) return;
    cache.emplace(key, engine::AnyRecord{});
    cacheKeys_.push_back(key);
}

// Ends in one of three ways: no text leaves the cached record as it is, a clean read fills it, and
// a failed read puts the text in unreadable_. After a failed first read the cached record is still
// empty, so the next load falls back to its default.
void PreferenceManager::ReadStoredRecord(const std::string& key) {
    AddKey(key);
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return;
    std::string reason = TooLong(text.size());
    engine::AnyRecord record;
    if (reason.empty()) {
        record = serializer->Deserialize(text);
        reason = serializer->LastError();
    }
    // A record that comes back with an error lost a field to its default.
    if (record && reason.empty())
        cache[key] = std::move(record);
    else
        unreadable_[key] = {text, reason};
}

// Remembers the stored text when its type does not match the caller's default. Nothing is written
// here; the copy is made only if a later save replaces the text.
void PreferenceManager::KeepBeforeReplacing(const std::string& key, const engine::AnyRecord& stored,
                                            const engine::AnyRecord& replacement) {
    // An entry already waiting keeps its earlier text and reason.
    if (unreadable_.count(key)) return;
    std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return;
    unreadable_[key] = {std::move(text),
                        SafeStringFormat("it holds a {0}, not the {1} its caller expects",
                                         TypeNameOf(stored), TypeNameOf(replacement))};
}

void PreferenceManager::RejectValue(const std::string& key, const std::string& reason) {
    InitIfNeeded();
    auto it = cache.find(key);
    // Without a usable cached record there is nothing to drop.
    if (it == cache.end() || !it->second) return;
    // Only the record is emptied; the key stays in cache and in the key list.
    it->second = {};
    // Without this, the next WriteOwed could write the rejected record back to the store.
    changes.erase(key);
    if (unreadable_.count(key)) return;
    std::string text = engine::PlayerPrefs::GetString(key, "");
    if (!text.empty()) unreadable_[key] = {std::move(text), reason};
}

// ---- saving -----------------------------------------------------------------------

void PreferenceManager::SaveValue(const std::string& key, const engine::AnyRecord& value) {
    InitIfNeeded();
    if (!value.value) {
        engine::Debug::LogError(SafeStringFormat(
            "PreferenceManager: an empty value cannot be saved under key \"{0}\"; nothing was "
            "written",
            key));
        return;
    }
    // The type's presence is tested first, since the registry lookup dereferences it.
    if (!value.type || !engine::JsonRecordRegistry::Instance().Find(value.type->cppType)) {
        engine::Debug::LogError(SafeStringFormat(
            "PreferenceManager: the value for key \"{0}\" is not of a known record type; nothing "
            "was written",
            key));
        return;
    }
    AddKey(key);
    cache[key] = value;
    // Saving a key again replaces its owed entry, so only the latest record is written for it.
    changes[key] = value;
    // One commit: the key list and every owed record (WriteOwed).
    WriteOwed();
    // WriteOwed has flushed already and raised this flag; lowering it spares the next Tick another
    // flush.
    forceSave = false;
}

void PreferenceManager::EmergencySave() {
    // forceSave stays raised here, so the next Tick flushes once more.
    WriteOwed();
}

void PreferenceManager::WriteOwed() {
    InitIfNeeded();
    // The key list and the owed records go into the store together and are
    // committed as one transaction (a store with nothing pending commits none).
    if (!cacheKeys_.empty()) {
        // The key list is written even when no record is owed.
        const std::string keysText = serializer->Serialize(cacheKeys_);
        const std::string reason =
            keysText.empty() ? serializer->LastError() : TooLong(keysText.size());
        if (!reason.empty()) {
            engine::Debug::LogError(SafeStringFormat(
                "PreferenceManager: the key list could not be written ({0}); the stored one is "
                "kept",
                reason));
        } else {
            // The backup goes into the store before the old text is replaced, so both changes are
            // part of the same flush.
            KeepUnreadable(KEYS_LIST_KEY);
            engine::PlayerPrefs::SetString(KEYS_LIST_KEY, keysText);
        }
    }
    for (const auto& [key, record] : changes) {
        std::string text = serializer->Serialize(record);
        const std::string reason = text.empty() ? serializer->LastError() : TooLong(text.size());
        if (!reason.empty()) {
            engine::Debug::LogError(SafeStringFormat(
                "PreferenceManager: the record under key \"{0}\" could not be written ({1}); the "
                "stored text is kept",
                key, reason));
            // One record that cannot be written does not hold back the others.
            continue;
        }
        KeepUnreadable(key);
        engine::PlayerPrefs::SetString(key, text);
    }
    FlushStore();
    // Empties the whole set, including records skipped above; such a record is tried again only
    // after another save of its key.
    changes.clear();
    forceSave = true;
}

void PreferenceManager::KeepUnreadable(const std::string& key) {
    // For most saves there is no entry and the call does nothing, so callers can make it before
    // every write.
    auto it = unreadable_.find(key);
    if (it == unreadable_.end()) return;
    const std::string& text = it->second.text;
    const std::string backupKey = engine::PlayerPrefs::KeepUnreadableCopy(key, text);
    // A copy is capped like a record: a longer text keeps its beginning.
    const std::string cut =
        text.size() <= engine::PreferenceStore::kMaxUnreadableBytes
            ? std::string()
            : SafeStringFormat(" (its first {0} of {1} bytes)",
                               std::to_string(engine::PreferenceStore::kMaxUnreadableBytes),
                               std::to_string(text.size()));
    engine::Debug::LogError(SafeStringFormat(
        "PreferenceManager: the stored text under key \"{0}\" cannot be used ({1}); it is "
        "kept under \"{2}\"{3} before a new value replaces it",
        key, it->second.reason, backupKey, cut));
    // Erased last, since text and the logged reason refer into this entry. With the entry gone,
    // the same text is not copied again at the next write.
    unreadable_.erase(it);
}

void PreferenceManager::FlushStore() {
    engine::PlayerPrefs::Save();
}

// ---- loading ----------------------------------------------------------------------

engine::AnyRecord PreferenceManager::LoadValue(const std::string& key,
                                               const engine::AnyRecord& defaultValue) {
    InitIfNeeded();
    // A key the list lost (an unreadable key list) may still have its record stored.
    if (!cache.count(key) && engine::PlayerPrefs::HasKey(key)) ReadStoredRecord(key);

    auto it = cache.find(key);
    // A known key with an empty record, such as one whose text was unreadable, falls through to
    // the default below.
    if (it != cache.end() && it->second) {
        const engine::AnyRecord record = it->second;
        // A null default gives an empty result even when a record is cached, because there is no
        // type to compare it with.
        if (!defaultValue.value) return {};
        if (record.type != defaultValue.type) {
            Module::General::CustomDebug::LogError(
                std::string("Type of loaded value is not the same as default at key") +
                SafeStringFormat(" : {0}; Type {1} ", key, TypeNameOf(record)) +
                SafeStringFormat("!= {0}", TypeNameOf(defaultValue)));
            // The default is returned without being saved, so the cached and stored records stay
            // as they are until a caller saves under this key.
            KeepBeforeReplacing(key, record, defaultValue);
            return defaultValue;
        }
        return record;
    }
    // Nothing to save for an empty default; whatever is stored stays.
    if (!defaultValue.value) return {};
    // For an unreadable record this save makes the backup copy and then stores the default. If the
    // save is refused or fails, the caller still gets the default.
    SaveValue(key, defaultValue);
    return defaultValue;
}

// ---- pause and quit ---------------------------------------------------------------

void PreferenceManager::OnApplicationPause(bool) {
    // The pause argument is ignored, so the same write runs whether the application is pausing or
    // resuming.
    WriteOwed();
    forceSave = false;
    FlushStore();
}

void PreferenceManager::OnApplicationQuit() {
    WriteOwed();
    forceSave = false;
    FlushStore();
}

// ---- background save path ---------------------------------------------------------

void PreferenceManager::Tick() {
    // Before the first load or save the two countdowns do not exist yet.
    if (!inited) return;
    // Runs ahead of the forceSave branch, so a forced flush does not delay finished background
    // work.
    RunHandedBack();
    if (forceSave) {
        forceSave = false;
        FlushStore();
        // The countdowns do not advance in a tick that makes a forced flush.
        return;
    }
    const float deltaTime = engine::Time::deltaTime();
    keysListProc_->ProceedOnFixedUpdate(deltaTime);
    recordsProc_->ProceedOnFixedUpdate(deltaTime);
}

void PreferenceManager::BackgroundKeysListWrite() {
    cachedKeys.assign(cacheKeys_.begin(), cacheKeys_.end());
    std::string text = serializer->Serialize(cachedKeys);
    // Gives up without a log line; WriteOwed reports the same failure when it writes the list.
    if (text.empty() || !TooLong(text.size()).empty()) return;
    // The text is made here and captured by value, so keys added later do not affect it. The
    // worker only passes it on, and a later Tick writes it.
    worker_->Enqueue([this, text = std::move(text)] {
        HandBack([this, text] {
            KeepUnreadable(KEYS_LIST_KEY);
            engine::PlayerPrefs::SetString(KEYS_LIST_KEY, text);
            FlushStore();
        });
    });
}

void PreferenceManager::BackgroundRecordsWrite() {
    using Written = std::tuple<std::string, engine::AnyRecord, std::string>;
    std::vector<Written> written;
    for (const auto& [key, record] : changes) {
        // A record that fails here is left out of the batch and remains in changes.
        std::string text = serializer->Serialize(record);
        if (!text.empty() && TooLong(text.size()).empty())
            written.emplace_back(key, record, std::move(text));
    }
    if (written.empty()) return;
    worker_->Enqueue([this, written = std::move(written)] {
        HandBack([this, written] {
            for (const auto& [key, record, text] : written) {
                KeepUnreadable(key);
                engine::PlayerPrefs::SetString(key, text);
            }
            // Entries leave changes only after this flush, so an exception before that point
            // leaves them owed.
            FlushStore();
            // An entry replaced meanwhile stays owed.
            for (const auto& [key, record, text] : written) {
                auto it = changes.find(key);
                // Compares object pointers, not contents: if object A was written but a save has
                // since put object B under the key, B stays in changes.
                if (it != changes.end() && it->second.value == record.value) changes.erase(it);
            }
        });
    });
}

// Can be called from the worker thread, so the queue is touched only under the lock. Actions run
// in the order they were queued, so the later of two background texts for a key is written last.
void PreferenceManager::HandBack(Action action) {
    std::lock_guard guard(handBackLock_);
    handBack_.push_back(std::move(action));
}

size_t PreferenceManager::HandedBack() const {
    // The count may be out of date as soon as the lock is released.
    std::lock_guard guard(handBackLock_);
    return handBack_.size();
}

void PreferenceManager::RunHandedBack() {
    std::deque<Action> due;
    {
        std::lock_guard guard(handBackLock_);
        // Taking the whole queue at once lets the actions run without the lock, so the worker can
        // go on queuing. An action added meanwhile waits for the next Tick.
        due.swap(handBack_);
    }
    for (Action& action : due) action();
}

}  // namespace Brawnex::Services
