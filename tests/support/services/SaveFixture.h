#pragma once
// Test fixture for code that saves through the preference manager: a fresh
// engine with the game's types registered, the data folder set, and a
// preference store in a temporary file that a test can "restart" (drop every
// object and open the file again).

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"

#include "services/save/ObjectTypesJSONSerializer.h"
#include "services/save/PolymorphicJSONSerializer.h"
#include "services/save/PreferenceManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestData.h"

namespace Brawnex::test {

class SaveFixture : public engine::test::EngineFixture {
protected:
    SaveFixture() : savedRoot_(engine::DataPath::Root()) {
        engine::DataPath::SetRoot(engine::test::DataDir());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        // A folder per test: the store keeps copies next to its file.
        dir_ = std::filesystem::temp_directory_path() /
               ("brawler_save_tests-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = dir_ / "prefs.db";
        OpenStore();
        RegisterGameTypes();
    }
    ~SaveFixture() override {
        engine::PlayerPrefs::UseStore(nullptr);
        engine::DataPath::SetRoot(savedRoot_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    /// Opens the store file again, as a new run of the game would.
    void OpenStore() {
        engine::PlayerPrefs::UseStore(std::make_shared<engine::PreferenceStore>(path_));
    }

    /// A new preference manager on its own scene object with the chosen adapter.
    Services::PreferenceManager& MakeManager(bool objectTypes = false) {
        engine::GameObject* go = engine::GameObject::Create("PreferenceManager");
        Services::JSONSerializer* serializer =
            objectTypes ? static_cast<Services::JSONSerializer*>(
                              go->AddComponent<Services::ObjectTypesJSONSerializer>())
                        : go->AddComponent<Services::PolymorphicJSONSerializer>();
        auto* manager = go->AddComponent<Services::PreferenceManager>();
        manager->SetSerializer(serializer);
        return *manager;
    }

    /// Whether an error line contains `part` (the capture matches whole lines).
    bool LoggedError(std::string_view part) {
        for (const std::string& line : log().Texts(engine::LogLevel::Error))
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    static std::string Stored(const std::string& key) {
        return engine::PlayerPrefs::GetString(key, "");
    }

    /// Whether one error line contains every part.
    bool LoggedErrorWith(std::initializer_list<std::string_view> parts) {
        for (const std::string& line : log().Texts(engine::LogLevel::Error)) {
            bool all = true;
            for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    /// Ends a run: the manager is destroyed and the store file opened again.
    void Restart() {
        if (engine::GameObject* go = engine::GameObject::Find("PreferenceManager"))
            engine::Object::Destroy(go);
        RunFrames(1);
        OpenStore();
    }

    /// Closes the store file, so a test can change it as another program would.
    void CloseStore() { engine::PlayerPrefs::UseStore(nullptr); }

    const std::filesystem::path& StorePath() const { return path_; }

private:
    std::filesystem::path savedRoot_;
    std::filesystem::path dir_;
    std::filesystem::path path_;
};

}  // namespace Brawnex::test
