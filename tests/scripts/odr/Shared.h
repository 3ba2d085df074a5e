#pragma once
// Types that both files of the fixture program share. Each is one definition
// included twice, so none of them is a clash; Layout reads differently under
// ODR_FIXTURE_WIDE, which only SecondFile.cpp defines.

namespace Fixture {

struct IMotion {
    virtual ~IMotion() = default;
    virtual void Move(float speed) = 0;
    virtual int Moves() const = 0;
};

struct Layout {
    int a = 0;
#ifdef ODR_FIXTURE_WIDE
    int b = 0;
#endif
};

}  // namespace Fixture
