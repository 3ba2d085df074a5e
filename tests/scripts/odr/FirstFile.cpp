// Half of a program that breaks the one-definition rule on purpose, for the
// test of scripts/check_odr.py: each type below has a namesake in
// SecondFile.cpp.
#include "tests/scripts/odr/Shared.h"

namespace Fixture::test {

struct RecordingMotion : IMotion {
    void Move(float speed) override {
        last = speed;
        ++moves;
    }
    int Moves() const override { return moves; }
    float last = 0;
    int moves = 0;
};

enum class Mode { Walk, Run };

}  // namespace Fixture::test

struct Settings {
    int rounds = 3;
};

namespace {

struct Helper {
    int value = 1;
};

}  // namespace

int UseFirst() {
    struct Local {
        int value = 2;
    } local;
    auto closure = [](int x) { return x + 1; };
    Fixture::test::RecordingMotion motion;
    motion.Move(1.0f);
    Fixture::Layout layout;
    Settings settings;
    Helper helper;
    Fixture::test::Mode mode = Fixture::test::Mode::Run;
    return motion.Moves() + settings.rounds + helper.value + local.value + layout.a +
           static_cast<int>(mode) + closure(0);
}

int UseSecond();

int main() { return UseFirst() + UseSecond() > 0 ? 0 : 1; }
