// The other half of the fixture program of FirstFile.cpp.
#include "tests/scripts/odr/Shared.h"

namespace Fixture::test {

// Shares its qualified name with the struct in FirstFile.cpp but not its layout: there a float
// precedes the counter, here a double follows it.
struct RecordingMotion : IMotion {
    void Move(float) override { ++moves; }
    int Moves() const override { return moves; }
    int moves = 0;
    double extra = 0;
};

// Idle comes first, so Walk is 1 and Run is 2, against 0 and 1 in FirstFile.cpp.
enum class Mode { Idle, Walk, Run };

}  // namespace Fixture::test

struct Settings {
    double rounds = 5;
};

namespace {

// The unnamed namespace gives each file its own Helper, so this pair may differ.
struct Helper {
    double value = 2;
};

}  // namespace

int UseSecond() {
    struct Local {
        double value = 3;
    } local;
    auto closure = [](double x) { return x * 2; };
    Fixture::test::RecordingMotion motion;
    motion.Move(2.0f);
    Fixture::Layout layout;
    Settings settings;
    Helper helper;
    Fixture::test::Mode mode = Fixture::test::Mode::Idle;
    // By this file's own definitions: 1 + int(5 + 2 + 3) + 0 + 0 + 0 + int(2.0) = 13.
    return motion.Moves() + static_cast<int>(settings.rounds + helper.value + local.value) +
           layout.a + layout.b + static_cast<int>(mode) + static_cast<int>(closure(1));
}
