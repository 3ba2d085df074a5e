/*
 * Parses animation clips from JSON and keeps their curves and events. Parse takes each curve entry
 * through ReadKeys, a sort by time and AutoTangents, and splits a compound property into one float
 * curve per axis before SetCurve stores it. FromJson wraps this so that a failed check and a JSON
 * exception both end in a logged error and null. Load uses the current engine's cache when there
 * is an engine, otherwise it reads the file anew.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/json/JsonContext.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

using json = Json;

enum class Tangents { Smooth, Linear, Constant };

// One key as written in the data, with one value per axis. The in and out tangents are filled only
// when hasTangents is set, and then hold one number per axis too.
struct RawKey {
    float time = 0.0f;
    std::vector<float> values;
    bool hasTangents = false;
    std::vector<float> in, out;
};

// The member letters of a compound property ("xyz"); empty for one float.
std::string CompoundAxes(std::string_view property) {
    if (property == "localPosition" || property == "localScale" || property == "localEulerAngles")
        return "xyz";
    if (property == "localRotation") return "xyzw";
    std::string axes;
    AnimatedProperty::Axes(property, axes);
    return axes;
}

// A number gives one element and an array one per entry. Anything else, null included, gives an
// empty list, which ReadKeys rejects for a value and reads as zero for a tangent.
std::vector<float> Floats(const json& j) {
    std::vector<float> out;
    if (j.is_number()) out.push_back(j.get<float>());
    if (j.is_array())
        for (const auto& v : j) out.push_back(v.get<float>());
    return out;
}

// Fills tangents of keys that have none.
void AutoTangents(std::vector<Keyframe>& keys, Tangents mode, bool loop,
                  const std::vector<bool>& explicitTangents) {
    // The keys must be sorted and have distinct times, because slope divides by the time between
    // two of them. A lone key has no slope and keeps the tangents it came with.
    const size_t n = keys.size();
    if (n < 2) return;
    auto slope = [&](size_t a, size_t b) {
        return (keys[b].value - keys[a].value) / (keys[b].time - keys[a].time);
    };
    for (size_t i = 0; i < n; ++i) {
        if (explicitTangents[i]) continue;
        Keyframe& k = keys[i];
        switch (mode) {
            case Tangents::Constant:
                // An infinite tangent marks a step: Hermite holds the left key's value when a
                // tangent of the segment is not finite.
                k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
                break;
            case Tangents::Linear:
                // The first and last key have a neighbour on one side only, so their outer tangent
                // borrows the slope of the adjoining segment.
                k.inTangent = i > 0 ? slope(i - 1, i) : slope(0, 1);
                k.outTangent = i + 1 < n ? slope(i, i + 1) : slope(n - 2, n - 1);
                break;
            case Tangents::Smooth:
                if (i > 0 && i + 1 < n) {
                    // The slope runs between the two neighbours, past the key itself: for keys (0,
                    // 0), (1, 4), (2, 6) the middle one gets (6 - 0) / (2 - 0) = 3.
                    k.inTangent = k.outTangent = slope(i - 1, i + 1);
                } else if (loop && n > 2 && keys.front().value == keys.back().value) {
                    // Both end keys get the same slope, measured across the seam from the
                    // second-last key to the second. For (0, 0), (0.25, 1), (0.75, -1), (1, 0) the
                    // span is 0.25 + 0.25 = 0.5 and the tangent (1 - -1) / 0.5 = 4.
                    const float span =
                        (keys[1].time - keys[0].time) + (keys[n - 1].time - keys[n - 2].time);
                    k.inTangent = k.outTangent = (keys[1].value - keys[n - 2].value) / span;
                } else {
                    k.inTangent = k.outTangent = 0.0f;
                }
                break;
        }
    }
}

bool ReadKeys(const json& list, size_t width, std::vector<RawKey>& out, std::string& error) {
    if (!list.is_array()) {
        error = "\"keys\" must be an array";
        return false;
    }
    for (const auto& k : list) {
        RawKey key;
        if (k.is_array()) {
            const auto all = Floats(k);
            // With width 3, [0.5, -20, 0, 0] is a time followed by three values, so four numbers
            // are needed.
            if (all.size() != width + 1) {
                error = "a key needs a time and " + std::to_string(width) + " value(s)";
                return false;
            }
            key.time = all[0];
            key.values.assign(all.begin() + 1, all.end());
        } else if (k.is_object()) {
            key.time = k.value("time", 0.0f);
            key.values = Floats(k.value("value", json()));
            if (key.values.size() != width) {
                error = "a key needs " + std::to_string(width) + " value(s)";
                return false;
            }
            // One tangent is enough to make the key explicit on both sides: the one left out
            // becomes 0 and is not filled in by AutoTangents.
            if (k.contains("inTangent") || k.contains("outTangent")) {
                key.hasTangents = true;
                key.in = Floats(k.value("inTangent", json(0.0f)));
                key.out = Floats(k.value("outTangent", json(0.0f)));
                // A short tangent list is padded with its last number, so a single 2 on an "xyz"
                // key becomes 2, 2, 2; a longer list is cut to the width.
                key.in.resize(width, key.in.empty() ? 0.0f : key.in.back());
                key.out.resize(width, key.out.empty() ? 0.0f : key.out.back());
            }
        } else {
            error = "a key must be an array or an object";
            return false;
        }
        out.push_back(std::move(key));
    }
    return true;
}

std::shared_ptr<AnimationClip> Parse(const json& data, std::string_view source) {
    // Returns nullptr, which converts to an empty shared_ptr, so a check can log and leave Parse
    // in one statement.
    auto fail = [&](const std::string& why) {
        Debug::LogError("Animation clip " + std::string(source) + ": " + why);
        return nullptr;
    };
    if (!data.is_object()) return fail("must be a JSON object");
    auto clip = std::make_shared<AnimationClip>(data.value("name", std::string(source)));
    // Has to be read before the curves, since AutoTangents needs it to decide about the seam.
    clip->loop = data.value("loop", false);
    clip->frameRate = data.value("frameRate", 30.0f);
    if (data.contains("length")) clip->SetLength(data["length"].get<float>());

    if (data.contains("curves")) {
        for (const auto& c : data["curves"]) {
            const std::string path = c.value("path", "");
            const std::string property = c.value("property", "");
            if (property.empty()) return fail("a curve needs a property");
            const std::string tangentText = c.value("tangents", "smooth");
            Tangents tangents = Tangents::Smooth;
            if (tangentText == "linear") {
                tangents = Tangents::Linear;
            } else if (tangentText == "constant") {
                tangents = Tangents::Constant;
            } else if (tangentText != "smooth") {
                return fail("unknown tangents \"" + tangentText + "\" on " + path + ":" + property);
            }
            const std::string axes = CompoundAxes(property);
            const size_t width = axes.empty() ? 1 : axes.size();
            std::vector<RawKey> raw;
            std::string error;
            if (!ReadKeys(c.value("keys", json::array()), width, raw, error))
                return fail(path + ":" + property + ": " + error);
            // Stable, so that among keys at the same time the first one in the data stays first
            // and is the one kept below.
            std::stable_sort(raw.begin(), raw.end(),
                             [](const RawKey& a, const RawKey& b) { return a.time < b.time; });
            for (size_t axis = 0; axis < width; ++axis) {
                std::vector<Keyframe> keys;
                std::vector<bool> explicitTangents;
                for (const auto& r : raw) {
                    // A second key at the same time would make slope divide by zero. Dropping it
                    // here, before AutoTangents, also keeps explicitTangents matched to keys index
                    // by index.
                    if (!keys.empty() && keys.back().time == r.time) continue;
                    Keyframe k(r.time, r.values[axis]);
                    if (r.hasTangents) {
                        k.inTangent = r.in[axis];
                        k.outTangent = r.out[axis];
                    }
                    keys.push_back(k);
                    explicitTangents.push_back(r.hasTangents);
                }
                AutoTangents(keys, tangents, clip->loop, explicitTangents);
                const std::string name =
                    axes.empty() ? property : property + "." + axes[axis];
                // Axis 3 of "Graphic.color" is stored as "Graphic.color.a". A later entry for the
                // same path and property replaces the earlier one.
                clip->SetCurve(path, name, AnimationCurve(std::move(keys)));
            }
        }
    }
    if (data.contains("events")) {
        for (const auto& e : data["events"]) {
            AnimationEvent event;
            event.time = e.value("time", 0.0f);
            event.functionName = e.value("functionName", "");
            event.stringParameter = e.value("stringParameter", "");
            event.floatParameter = e.value("floatParameter", 0.0f);
            event.intParameter = e.value("intParameter", 0);
            if (event.functionName.empty()) return fail("an event needs a functionName");
            clip->AddEvent(std::move(event));
        }
    }
    return clip;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& data, std::string_view source) {
    try {
        return Parse(data, source);
    } catch (const json::exception& e) {
        Debug::LogError("Animation clip " + std::string(source) + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view name) {
    if (Engine* engine = Engine::Current()) return engine->Service<AnimationAssets>().Clip(name);
    return AnimationAssets::ReadClip(name);
}

float AnimationClip::length() const {
    // Zero counts as an explicit length; only a negative length_ means that the last key decides.
    // Curves ending at 1 and 1.5 then give 1.5.
    if (length_ >= 0.0f) return length_;
    float end = 0.0f;
    for (const auto& c : curves_) end = std::max(end, c.curve.EndTime());
    return end;
}

void AnimationClip::SetCurve(std::string_view path, std::string_view property,
                             AnimationCurve curve) {
    for (auto& c : curves_) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    curves_.push_back({std::string(path), std::string(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places the event after those already at its time, so events at equal times keep
    // the order in which they were added.
    auto pos = std::upper_bound(events_.begin(), events_.end(), event.time,
                                [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(pos, std::move(event));
}

}  // namespace engine
