#pragma once
// One body mode's joint drive as authored: spring, damper and maximum force.
// JointDrive() builds the engine drive from them on first use and keeps it
// (rebuilding while the kept drive is still all zero).

#include "engine/physics/JointDrive.h"

namespace Brawnex::Characters {

struct JointDriveInstaller {
    JointDriveInstaller() = default;
    JointDriveInstaller(float spring, float damper, float maxForce)
        : positionSpring(spring), positionDamper(damper), maximumForce(maxForce) {}

    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = 0;

    const engine::JointDrive& JointDrive() {
        if (jointDrive.positionSpring == 0 && jointDrive.positionDamper == 0 &&
            jointDrive.maximumForce == 0)
            jointDrive = {positionSpring, positionDamper, maximumForce};
        return jointDrive;
    }

    template <class V>
    void Fields(V& v) {
        v("positionSpring", positionSpring);
        v("positionDamper", positionDamper);
        v("maximumForce", maximumForce);
    }

private:
    engine::JointDrive jointDrive{0, 0, 0};
};

}  // namespace Brawnex::Characters
