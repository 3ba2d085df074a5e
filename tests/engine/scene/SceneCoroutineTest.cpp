/*
 * Checks when coroutines resume, what ends them and how failures and time scale affect them. A
 * recorder component hosts the coroutines, and both its callbacks and the coroutine steps append
 * to one shared call list, so the order of entries shows the phase in which a wait ended.
 * RunFrames drives a clock of 0.02 s a frame, which makes the frame numbers and times in the
 * expectations exact. TakeCalls hands over the list and empties it between stages.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

std::string At(const char* what) {
    char text[64];
    std::snprintf(text, sizeof text, "%s f%d t=%.2f", what, Time::frameCount(), Time::time());
    return text;
}

Coroutine Inner() {
    Calls().push_back(At("inner begins"));
    co_await NextFrame();
    Calls().push_back(At("inner ends"));
}

// The coroutine frame holds a reference to the flag, not a copy, so the caller's variable has to
// outlive the last wait that reads it.
Coroutine Steps(const bool& go) {
    Calls().push_back(At("started"));
    co_await NextFrame();
    Calls().push_back(At("next frame"));
    co_await WaitForEndOfFrame();
    Calls().push_back(At("end of frame"));
    co_await WaitForFixedUpdate();
    Calls().push_back("after fixed step");
    co_await NextFrame();
    co_await WaitForSeconds(0.1f);
    Calls().push_back(At("0.1 s later"));
    // Awaiting a coroutine directly runs it at once up to its first wait, and this one goes on in
    // the same frame in which the inner one ends: begins in frame 8, both finish in frame 9.
    co_await Inner();
    Calls().push_back(At("after inner"));
    // The host's Update sets the flag in frame 14 and conditions are tested after Update, so this
    // wait ends in that frame. The next wait then still sees true, LateUpdate clears the flag, and
    // it ends in frame 15.
    co_await WaitUntil([&go] { return go; });
    Calls().push_back(At("until"));
    co_await WaitWhile([&go] { return go; });  // until LateUpdate clears it
    Calls().push_back(At("while"));
}

class SceneCoroutine : public SceneFixture {};

TEST_F(SceneCoroutine, YieldsResumeInTheirPhasesOfTheFixedClock) {
    Recorder* host = MakeRecorder("host");
    RunFrames(1);  // frame 1, t = 0.02
    TakeCalls();
    bool go = false;
    host->on["Update"] = [&go](Recorder&) {
        if (Time::frameCount() == 14) go = true;
    };
    host->on["LateUpdate"] = [&go](Recorder&) { go = false; };

    host->StartCoroutine(Steps(go));
    EXPECT_EQ(TakeCalls(), (Lines{"started f1 t=0.02"}));  // the first step runs at once
    RunFrames(2);
    EXPECT_EQ(TakeCalls(), (Lines{"host.FixedUpdate", "host.Update", "next frame f2 t=0.04",
                                  "host.LateUpdate", "end of frame f2 t=0.04", "host.FixedUpdate",
                                  "after fixed step", "host.Update", "host.LateUpdate"}));
    RunFrames(20);
    Lines resumes;
    for (const auto& line : TakeCalls())
        if (!line.starts_with("host.")) resumes.push_back(line);
    // A NextFrame from inside a physics step ends after that frame's Update
    // (frame 3), then 0.1 s from t = 0.06.
    EXPECT_EQ(resumes,
              (Lines{"0.1 s later f8 t=0.16", "inner begins f8 t=0.16", "inner ends f9 t=0.18",
                     "after inner f9 t=0.18", "until f14 t=0.28", "while f15 t=0.30"}));
}

TEST_F(SceneCoroutine, StoppingAndTheHostsLifetime) {
    Recorder* host = MakeRecorder("host");
    int ticks = 0, frames = 0;
    struct Guard {
        int* frames;
        ~Guard() { ++*frames; }
    };
    // The counters are passed as parameters because those are copied into the coroutine frame,
    // whereas captures would stay in the lambda object. The guard counts frames destroyed, which
    // is the one sign of an endless coroutine being stopped.
    auto forever = [](int* ticks, int* frames) -> Coroutine {
        Guard guard{frames};
        for (;;) {
            co_await NextFrame();
            ++*ticks;
        }
    };
    CoroutineHandle h = host->StartCoroutine(forever(&ticks, &frames));
    RunFrames(2);
    EXPECT_EQ(ticks, 2);
    host->StopCoroutine(h);
    EXPECT_EQ(frames, 1);    // the frame and its locals are gone
    host->StopCoroutine(h);  // finished: ignored
    host->StopCoroutine({});
    RunFrames(1);
    EXPECT_EQ(ticks, 2);

    // Disabling the host does not stop it; deactivating its object does.
    ticks = 0;
    host->StartCoroutine(forever(&ticks, &frames));
    host->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(ticks, 1);
    host->gameObject()->SetActive(false);
    // Deactivation destroys the coroutine at once, without waiting for a frame, and activating the
    // object again does not bring it back.
    EXPECT_EQ(frames, 2);
    host->gameObject()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(ticks, 1);

    // Destroying the host stops it at the end of the frame.
    host->StartCoroutine(forever(&ticks, &frames));
    // The host component is still disabled here, yet the coroutine started, since its game object
    // is active.
    Object::Destroy(host->gameObject());
    RunFrames(1);
    EXPECT_EQ(frames, 3);

    Recorder* sleeper = MakeRecorder("sleeper", nullptr, false);
    EXPECT_FALSE(sleeper->StartCoroutine(forever(&ticks, &frames)));
    EXPECT_EQ(log().Texts(LogLevel::Error),
              (Lines{"Coroutine couldn't be started because the game object \"sleeper\" is "
                     "inactive"}));
}

// The wait comes first so that the exception is thrown while a frame resumes the coroutine, not
// inside StartCoroutine.
Coroutine Fails() {
    co_await NextFrame();
    throw std::runtime_error("coroutine failed");
}

Coroutine WaitsFor(MonoBehaviour& host, int& after) {
    co_await host.StartCoroutine(Fails());
    ++after;
}

TEST_F(SceneCoroutine, AFailingCoroutineIsLoggedAndEnds) {
    Recorder* host = MakeRecorder("host");
    int after = 0;
    host->StartCoroutine(WaitsFor(*host, after));
    RunFrames(1);
    EXPECT_EQ(log().Texts(LogLevel::Exception), (Lines{"coroutine failed"}));
    EXPECT_EQ(after, 1);  // the awaiting one goes on once the other ended
    RunFrames(3);
    EXPECT_EQ(after, 1);
}

TEST_F(SceneCoroutine, RealtimeWaitsIgnoreTheTimeScale) {
    Recorder* host = MakeRecorder("host");
    Time::SetTimeScale(0.0f);
    int scaled = 0, real = 0;
    auto wait = [](int* done, bool realtime) -> Coroutine {
        if (realtime)
            co_await WaitForSecondsRealtime(0.05f);
        else
            co_await WaitForSeconds(0.05f);
        ++*done;
    };
    host->StartCoroutine(wait(&scaled, false));
    host->StartCoroutine(wait(&real, true));
    RunFrames(2);
    // Two frames reach 0.04 s, short of the 0.05 s wait, and the third reaches 0.06 s. Scaled time
    // stands still at scale 0, so the other wait does not end even after 20 more frames.
    EXPECT_EQ(real, 0);
    RunFrames(1);
    EXPECT_EQ(real, 1);
    RunFrames(20);
    EXPECT_EQ(scaled, 0);
}

}  // namespace
}  // namespace engine::test
