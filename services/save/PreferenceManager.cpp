#include "services/save/PreferenceManager.h"

#include <algorithm>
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
constexpr size_t kCachedKeysCapacity = 200;

std::string TypeNameOf(const engine::AnyRecord& record) {
    return record.type ? record.type->fullName : std::string("null");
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
        if (auto keys = serializer->Deserialize<std::vector<std::string>>(keysText)) {
            for (const std::string& key : *keys) AddKey(key);
        } else {
            // The records themselves are still read when their services load them.
            unreadable_[KEYS_LIST_KEY] = {keysText, serializer->LastError()};
        }
    }
    const std::vector<std::string> keys = cacheKeys_;
    for (const std::string& key : keys) ReadStoredRecord(key);

    worker_ = std::make_unique<WorkingThreadExecuter>([this](std::exception_ptr failure) {
        MainThreadExecutor* executor = mainThreadExecutor_.get();
        if (!executor) return;
        executor->Run([failure] {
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
    recordsProc_ = std::make_unique<SlowUpdateProc>(
        [this] { BackgroundRecordsWrite(); }, SERIALIZATION_COUNTDOWN + SERIALIZATION_CALL_BIAS);
    inited = true;
}

void PreferenceManager::AddKey(const std::string& key) {
    if (cache.count(key)) return;
    cache.emplace(key, engine::AnyRecord{});
    cacheKeys_.push_back(key);
}

void PreferenceManager::ReadStoredRecord(const std::string& key) {
    AddKey(key);
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return;
    engine::AnyRecord record = serializer->Deserialize(text);
    if (record)
        cache[key] = std::move(record);
    else
        unreadable_[key] = {text, serializer->LastError()};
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
    if (!value.type || !engine::JsonRecordRegistry::Instance().Find(value.type->cppType)) {
        engine::Debug::LogError(SafeStringFormat(
            "PreferenceManager: the value for key \"{0}\" is not of a known record type; nothing "
            "was written",
            key));
        return;
    }
    AddKey(key);
    cache[key] = value;
    changes[key] = value;
    // One commit: the key list and every owed record (WriteOwed).
    WriteOwed();
    forceSave = false;
}

void PreferenceManager::EmergencySave() {
    WriteOwed();
}

void PreferenceManager::WriteOwed() {
    InitIfNeeded();
    // The key list and the owed records go into the store together and are
    // committed as one transaction (a store with nothing pending commits none).
    if (!cacheKeys_.empty()) {
        const std::string keysText = serializer->Serialize(cacheKeys_);
        if (keysText.empty()) {
            engine::Debug::LogError(SafeStringFormat(
                "PreferenceManager: the key list could not be written ({0}); the stored one is "
                "kept",
                serializer->LastError()));
        } else {
            KeepUnreadable(KEYS_LIST_KEY);
            engine::PlayerPrefs::SetString(KEYS_LIST_KEY, keysText);
        }
    }
    for (const auto& [key, record] : changes) {
        std::string text = serializer->Serialize(record);
        if (text.empty()) {
            engine::Debug::LogError(SafeStringFormat(
                "PreferenceManager: the record under key \"{0}\" could not be written ({1}); the "
                "stored text is kept",
                key, serializer->LastError()));
            continue;
        }
        KeepUnreadable(key);
        engine::PlayerPrefs::SetString(key, text);
    }
    FlushStore();
    changes.clear();
    forceSave = true;
}

void PreferenceManager::KeepUnreadable(const std::string& key) {
    auto it = unreadable_.find(key);
    if (it == unreadable_.end()) return;
    const std::string backupKey = key + kUnreadableSuffix;
    engine::PlayerPrefs::SetString(backupKey, it->second.text);
    engine::Debug::LogError(SafeStringFormat(
        "PreferenceManager: the stored text under key \"{0}\" could not be read ({1}); it is "
        "kept under \"{2}\" before a new value replaces it",
        key, it->second.reason, backupKey));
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
    if (it != cache.end() && it->second) {
        const engine::AnyRecord record = it->second;
        if (!defaultValue.value) return {};
        if (record.type != defaultValue.type) {
            Module::General::CustomDebug::LogError(
                std::string("Type of loaded value is not the same as default at key") +
                SafeStringFormat(" : {0}; Type {1} ", key, TypeNameOf(record)) +
                SafeStringFormat("!= {0}", TypeNameOf(defaultValue)));
            return defaultValue;
        }
        return record;
    }
    // Nothing to save for an empty default; whatever is stored stays.
    if (!defaultValue.value) return {};
    SaveValue(key, defaultValue);
    return defaultValue;
}

// ---- pause and quit ---------------------------------------------------------------

void PreferenceManager::OnApplicationPause(bool) {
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
    if (!inited || !mainThreadExecutor_) return;
    if (forceSave) {
        forceSave = false;
        FlushStore();
        return;
    }
    const float deltaTime = engine::Time::deltaTime();
    keysListProc_->ProceedOnFixedUpdate(deltaTime);
    recordsProc_->ProceedOnFixedUpdate(deltaTime);
}

void PreferenceManager::BackgroundKeysListWrite() {
    cachedKeys.assign(cacheKeys_.begin(), cacheKeys_.end());
    std::string text = serializer->Serialize(cachedKeys);
    if (text.empty()) return;
    engine::Ref<PreferenceManager> self(this);
    MainThreadExecutor* executor = mainThreadExecutor_.get();
    worker_->Enqueue([executor, self, text = std::move(text)] {
        executor->RunGlobal([self, text] {
            if (!self) return;
            self->KeepUnreadable(KEYS_LIST_KEY);
            engine::PlayerPrefs::SetString(KEYS_LIST_KEY, text);
            self->FlushStore();
        });
    });
}

void PreferenceManager::BackgroundRecordsWrite() {
    using Written = std::tuple<std::string, engine::AnyRecord, std::string>;
    std::vector<Written> written;
    for (const auto& [key, record] : changes) {
        std::string text = serializer->Serialize(record);
        if (!text.empty()) written.emplace_back(key, record, std::move(text));
    }
    if (written.empty()) return;
    engine::Ref<PreferenceManager> self(this);
    MainThreadExecutor* executor = mainThreadExecutor_.get();
    worker_->Enqueue([executor, self, written = std::move(written)] {
        executor->RunGlobal([self, written] {
            if (!self) return;
            for (const auto& [key, record, text] : written) {
                self->KeepUnreadable(key);
                engine::PlayerPrefs::SetString(key, text);
            }
            self->FlushStore();
            // An entry replaced meanwhile stays owed.
            for (const auto& [key, record, text] : written) {
                auto it = self->changes.find(key);
                if (it != self->changes.end() && it->second.value == record.value)
                    self->changes.erase(it);
            }
        });
    });
}

}  // namespace Brawnex::Services
