/*
 * Routes static preference calls to one process-wide store that can be swapped while other threads
 * use it. Each forwarding call fetches the current store anew through Store(), so two calls in a
 * row may reach different stores if a swap falls between them. Open and Close both swap through
 * UseStore, which carries no values over from the old store.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <mutex>

namespace engine {

namespace {

struct Current {
    std::mutex mutex;
    std::shared_ptr<PreferenceStore> store = std::make_shared<PreferenceStore>();
};

Current& State() {
    // Built on first use, which C++ makes thread-safe, so calls from other static initialisers
    // work too.
    static Current current;
    return current;
}

}  // namespace

// Callers get their own reference, so a store swapped out mid-call stays alive
// until the call returns.
std::shared_ptr<PreferenceStore> PlayerPrefs::Store() {
    auto& state = State();
    // Guards only the pointer copy; the store has its own mutex, so a slow Save does not hold up
    // this call.
    std::lock_guard lock(state.mutex);
    return state.store;
}

void PlayerPrefs::UseStore(std::shared_ptr<PreferenceStore> store) {
    if (!store) store = std::make_shared<PreferenceStore>();
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.store = std::move(store);
}

bool PlayerPrefs::Open(const std::filesystem::path& path) {
    auto store = std::make_shared<PreferenceStore>(path);
    // Read before the move below empties the pointer. The store becomes current even when this is
    // false.
    const bool open = store->IsOpen();
    UseStore(std::move(store));
    return open;
}

void PlayerPrefs::Close() {
    UseStore(nullptr);
}

std::string PlayerPrefs::KeepUnreadableCopy(std::string_view key, std::string_view bytes) {
    return Store()->KeepUnreadableCopy(key, bytes);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store()->SetString(key, value);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    Store()->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store()->SetFloat(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store()->GetString(key, defaultValue);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store()->GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store()->GetFloat(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store()->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store()->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    Store()->DeleteAll();
}

bool PlayerPrefs::Save() {
    return Store()->Save();
}

}  // namespace engine
