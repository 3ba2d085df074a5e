/*
 * Shows a list of messages in an overlay window. Start derives the font size and line length from
 * the screen and registers Draw, which reads the list afresh at each call, so later messages
 * appear too. The drawer is removed by Close or by OnDestroy.
 */
#include "library/logs/GUILogs.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "library/extensions/Extensions.h"

namespace Module::General {

void GUILogs::SetMessages(std::shared_ptr<std::vector<std::string>> list) {
    messages = std::move(list);
}

// After SetMessages this appends to the caller's own list, as the vector is shared.
void GUILogs::AddMessage(const std::string& message) {
    if (!messages) messages = std::make_shared<std::vector<std::string>>();
    messages->push_back(message);
}

void GUILogs::ComputeSizes(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // Blends the divisor between aspect 0.5 and 2. A 2000x1000 screen gives t = 1, divisor 25,
    // size 40 and a line length of 2000 * 2 / 40 - 1 = 99.
    const float t = std::clamp((aspect - 0.5f) / 1.5f, 0.0f, 1.0f);
    const float divisor = P_DEL + (L_DEL - P_DEL) * t;
    size = static_cast<int>(static_cast<float>(screenHeight) / divisor);
    if (size <= 0) size = 1;
    maxLenght = static_cast<int>(static_cast<float>(screenWidth) * LEN_KOEF / static_cast<float>(size)) - 1;
}

std::string GUILogs::BreakLines(const std::string& message) const {
    if (maxLenght <= 0) return message;
    std::string shown = message;
    size_t breakPoint = static_cast<size_t>(maxLenght);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '\n') {
            breakPoint = i + static_cast<size_t>(maxLenght);
        } else if (i == breakPoint) {
            shown.insert(i, " \n");
            // Without this skip the inserted '\n' would be taken for one of the message's own and
            // move breakPoint again.
            i += 2;  // behind the inserted pair; the loop steps past the moved character
            breakPoint += static_cast<size_t>(maxLenght) + 3;
        }
    }
    return shown;
}

void GUILogs::Start() {
    ComputeSizes(engine::Screen::width(), engine::Screen::height());
    // The callback holds a bare this, so the drawer must be gone before the object is; OnDestroy
    // sees to that.
    drawer_ = engine::Overlay::AddDrawer([this] { Draw(); });
}

void GUILogs::OnDestroy() { engine::Overlay::RemoveDrawer(drawer_); }

bool GUILogs::Draw() {
    if (!messages || messages->empty()) return true;
    engine::Overlay::SetFontSize(size);
    engine::Overlay::Begin("GUI Logs");
    engine::Overlay::BeginHorizontal();
    if (engine::Overlay::Button("Copy all to Clipboard")) {
        std::string all;
        for (const auto& m : *messages) all += m + "\n\n";
        CopyToClipboard(all);
    }
    // The click is kept until the row is ended, so Begin and End calls stay paired on the closing
    // path.
    const bool close = engine::Overlay::Button("Close");
    engine::Overlay::EndHorizontal();
    if (close) {
        engine::Overlay::End();
        engine::Overlay::RemoveDrawer(drawer_);
        drawer_ = {};
        engine::Object::Destroy(gameObject());
        return false;
    }
    scrollPosition = engine::Overlay::BeginScrollView(scrollPosition);
    for (const auto& m : *messages) (void)engine::Overlay::TextArea(BreakLines(m));
    engine::Overlay::EndScrollView();
    engine::Overlay::End();
    return true;
}

}  // namespace Module::General
