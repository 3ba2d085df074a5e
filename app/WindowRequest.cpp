/*
 * Turns a window's type name into its registered type and brings that window up in a scene.
 * FindWindowType yields the type a WindowRequest is built with. The constructor looks up the
 * scene's canvas service once and holds it weakly, so the scene must be loaded by then.
 * BeforeFrame polls that service each frame until the request ends as shown or failed, after which
 * it does nothing.
 */
#include "app/WindowRequest.h"

#include <algorithm>

#include "engine/di/ContractName.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "library/tutorial/TutorialSettings.h"
#include "ui/framework/CanvasWindow.h"
#include "ui/framework/contracts/ICanvasService.h"

namespace Brawnex::App {

namespace {

// Cuts after whichever separator comes last, so "A.B+C" gives "C"; a name without one is returned
// whole.
std::string_view ShortName(std::string_view fullName) {
    const size_t cut = fullName.find_last_of(".+");
    return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
}

}  // namespace

bool FindWindowType(std::string_view name, std::type_index& type) {
    if (name.empty()) return false;
    for (const engine::TypeInfo* info :
         engine::TypeRegistry::Instance().GetImplementations<UI::CanvasWindow>()) {
        // The first match in registry order wins when types share a short name; `type` is written
        // only on a match.
        if (info->fullName == name || ShortName(info->fullName) == name) {
            type = info->cppType;
            return true;
        }
    }
    return false;
}

std::vector<std::string> WindowTypeNames() {
    std::vector<std::string> names;
    for (const engine::TypeInfo* info :
         engine::TypeRegistry::Instance().GetImplementations<UI::CanvasWindow>())
        names.emplace_back(ShortName(info->fullName));
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring equals, so the sort must come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void CompleteTutorials() {
    const auto* settings = Module::General::TutorialSettings::Instance();
    if (!settings) return;
    for (const auto& behavior : settings->Behaviors())
        if (behavior) behavior->SetIsTutorialCompleted(true);
}

WindowRequest::WindowRequest(std::string_view sceneName, std::type_index type) : type_(type) {
    engine::SceneContext* scene = engine::SceneContext::FindByName(sceneName);
    // A missing scene or container leaves canvas_ empty, which Pooled answers with false and
    // BeforeFrame reports as a failure.
    if (scene && scene->Container()) canvas_ = scene->Container()->TryResolve<UI::ICanvasService>();
}

bool WindowRequest::Pooled() const {
    const std::shared_ptr<UI::ICanvasService> canvas = canvas_.lock();
    return canvas && canvas->FindWindow(type_);
}

void WindowRequest::BeforeFrame() {
    if (shown_ || failed_) return;
    const std::shared_ptr<UI::ICanvasService> canvas = canvas_.lock();
    if (!canvas) {
        failed_ = true;
        engine::Debug::LogError("--window: the game scene has no canvas service; no window is shown");
        return;
    }
    // Not a failure: neither flag is set, so the next frame tries again.
    if (!canvas->IsCanvasInitialized()) return;
    if (!canvas->FindWindow(type_)) {
        failed_ = true;
        engine::Debug::LogError("--window: the canvas service has no " +
                                engine::ContractName(type_) +
                                " (settings/CanvasServiceScriptableInstaller.json lists none)");
        return;
    }
    canvas->ShowWindow(type_, true);
    shown_ = true;
}

}  // namespace Brawnex::App
