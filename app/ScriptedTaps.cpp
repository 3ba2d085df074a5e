/*
 * Turns texts of the form X,Y@FRAME into touches played in chosen frames. ParseTap checks one text
 * and fills a tap from it; BeforeFrame, meant to run ahead of each engine frame, queues a press
 * and a lift for every tap due in the coming one and prints which UI object lies under it.
 */
#include "app/ScriptedTaps.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Brawnex::App {

namespace {

// Finger ids of scripted taps, apart from the window's own fingers (from 0)
// and its mouse-as-touch (1000).
constexpr int kFirstTouchId = 2000;

bool ParseNumber(std::string_view text, float& value) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    // The copy gives strtod the terminating null that a string_view does not promise. The end
    // pointer must reach the end of the text, so "12px" fails.
    const std::string s(text);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v) || v > 1e6) return false;
    value = static_cast<float>(v);
    return true;
}

bool ParseFrame(std::string_view text, long& value) {
    // Nine digits at most keep the sum within a 32-bit long, so it cannot overflow.
    if (text.empty() || text.size() > 9) return false;
    long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    return v >= 1;
}

// "Window/Panel/Button": the object's path from its root.
std::string PathOf(const engine::GameObject* go) {
    std::string path;
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// What a press at `point` (screen pixels, origin bottom left) lands on now.
std::string WhatIsUnder(engine::Vector2 point) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return "no event system";
    engine::PointerEventData data(events);
    data.position = point;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    if (hits.empty() || !hits.front().gameObject) return "nothing of the UI";
    engine::GameObject* top = hits.front().gameObject.get();
    std::string text = PathOf(top);
    // The object that takes the click may be another than the one hit, so both paths are named.
    if (engine::GameObject* click =
            engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(top))
        text += " (a click goes to " + PathOf(click) + ")";
    return text;
}

}  // namespace

bool ParseTap(std::string_view text, ScriptedTap& tap, std::string& error) {
    const size_t comma = text.find(',');
    const size_t at = text.find('@');
    // The comma must come before the @: "120,40@30" gives x 120, y 40 and frame 30, while "5@3,4"
    // is refused.
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) {
        error = "a tap is X,Y@FRAME (pixels from the top left, then the frame), not '" +
                std::string(text) + "'";
        return false;
    }
    // Filled as a local first, so a refused text leaves the caller's tap untouched.
    ScriptedTap t;
    if (!ParseNumber(text.substr(0, comma), t.x) ||
        !ParseNumber(text.substr(comma + 1, at - comma - 1), t.y)) {
        error = "the point of tap '" + std::string(text) + "' needs two numbers of at least 0";
        return false;
    }
    if (!ParseFrame(text.substr(at + 1), t.frame)) {
        error = "the frame of tap '" + std::string(text) + "' must be a whole number of at least 1";
        return false;
    }
    tap = t;
    return true;
}

ScriptedTaps::ScriptedTaps(std::vector<ScriptedTap> taps) : taps_(std::move(taps)) {}

void ScriptedTaps::BeforeFrame() {
    // The frame about to run is one past the count: at a count of 29 the taps for frame 30 are
    // queued. The match is exact, so a tap whose frame has passed is not made up for.
    const long frame = engine::Time::frameCount() + 1L;
    const float height = static_cast<float>(engine::Screen::height());
    for (size_t i = 0; i < taps_.size(); ++i) {
        const ScriptedTap& tap = taps_[i];
        if (tap.frame != frame) continue;
        // The index keeps taps of the same frame apart as separate fingers: the third tap has id
        // 2002.
        const int id = kFirstTouchId + static_cast<int>(i);
        // Flips y to the bottom-left origin: on a screen 1080 high, 40 from the top becomes 1040.
        const engine::Vector2 point{tap.x, height - tap.y};
        std::printf("brawler: tap at %g,%g in frame %ld lands on %s\n", tap.x, tap.y, frame,
                    WhatIsUnder(point).c_str());
        // The input system holds the lift back to the next frame, so the
        // press is seen for one whole frame.
        engine::InputSystem::QueueTouch(id, engine::TouchPhase::Began, point);
        engine::InputSystem::QueueTouch(id, engine::TouchPhase::Ended, point);
        ++queued_;
    }
}

}  // namespace Brawnex::App
