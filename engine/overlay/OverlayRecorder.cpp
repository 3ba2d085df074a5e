/*
 * Keeps two call lists and two stages of scripted input. BeginFrame empties the current list and
 * turns pending scripts into active ones, the controls drawn then use them up through TakeClick
 * and TakeEdit, and EndFrame warns about leftovers and publishes the list as the last frame.
 */
#include "engine/overlay/OverlayRecorder.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace engine {

// The pointer goes into last_, so the next EndFrame invalidates it; null means no match.
const OverlayCall* OverlayRecorder::Find(OverlayCallKind kind, std::string_view text) const {
    for (const auto& c : last_)
        if (c.kind == kind && c.text == text) return &c;
    return nullptr;
}

std::vector<std::string> OverlayRecorder::Texts(OverlayCallKind kind) const {
    std::vector<std::string> out;
    for (const auto& c : last_)
        if (c.kind == kind) out.push_back(c.text);
    return out;
}

void OverlayRecorder::ScriptClick(std::string label) {
    pendingClicks_.push_back(std::move(label));
}

void OverlayRecorder::ScriptTextEdit(int index, std::string text) {
    pendingEdits_.push_back({index, std::move(text)});
}

void OverlayRecorder::BeginFrame() {
    current_.clear();
    // Scripts added while drawers run land in the pending lists and wait for the following frame.
    activeClicks_ = std::move(pendingClicks_);
    activeEdits_ = std::move(pendingEdits_);
    pendingClicks_.clear();
    pendingEdits_.clear();
}

void OverlayRecorder::EndFrame() {
    // A scripted action that met no control is a test bug worth a clear line.
    for (const auto& label : activeClicks_)
        Debug::LogWarning("Overlay: scripted click on \"" + label + "\" found no button");
    for (const auto& e : activeEdits_)
        Debug::LogWarning("Overlay: scripted edit of text area " + std::to_string(e.index) +
                          " found no text area");
    activeClicks_.clear();
    activeEdits_.clear();
    last_ = std::move(current_);
    current_.clear();
    ++frames_;
}

bool OverlayRecorder::TakeClick(std::string_view label) {
    auto it = std::find(activeClicks_.begin(), activeClicks_.end(), label);
    if (it == activeClicks_.end()) return false;
    // Removes one entry only: two scripted clicks on "Next" need two Button("Next") calls in the
    // frame.
    activeClicks_.erase(it);
    return true;
}

bool OverlayRecorder::TakeEdit(int index, std::string& text) {
    auto it = std::find_if(activeEdits_.begin(), activeEdits_.end(),
                           [&](const Edit& e) { return e.index == index; });
    if (it == activeEdits_.end()) return false;
    // Written only on a match, so otherwise the caller's text stays as it was.
    text = std::move(it->text);
    activeEdits_.erase(it);
    return true;
}

}  // namespace engine
