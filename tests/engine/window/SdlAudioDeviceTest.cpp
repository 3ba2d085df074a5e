// On a machine without a sound card the device stays closed and says so in
// one warning: nothing of the sound libraries' own search reaches stderr.
// Skipped where a sound device opens.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/Debug.h"
#include "engine/window/SdlAudioDevice.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class SdlAudioDeviceTest : public test::EngineFixture {};

// What is written to file descriptor 2 while `run` runs.
template <typename F>
std::string Stderr(F run) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    const int saved = ::dup(2);
    ::dup2(::fileno(capture), 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string text;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
    std::fclose(capture);
    return text;
}

TEST_F(SdlAudioDeviceTest, WithoutASoundCardTheDeviceSaysSoInOneWarning) {
    // The platform's own audio driver, not the dummy one the window tests pick.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string savedDriver = driver ? driver : "";
    ::unsetenv("SDL_AUDIODRIVER");
    SdlAudioDevice device;
    bool opened = false;
    const std::string noise = Stderr([&] { opened = device.Open(48000, 2); });
    if (driver) ::setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    if (opened) GTEST_SKIP() << "a sound device opened on this machine";
    EXPECT_EQ(noise, "");
    EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
    EXPECT_FALSE(device.isOpen());
}

}  // namespace
}  // namespace engine
