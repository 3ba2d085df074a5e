#pragma once
// A control scheme of an action asset ("Keyboard&Mouse", "Gamepad", "Touch"):
// the binding group it selects and the devices it needs. Masking an asset by
// a scheme's binding group restricts the asset to that scheme's bindings.

#include <string>
#include <vector>

namespace engine {

struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;  // "<Keyboard>"
        bool isOptional = false;
        bool isOR = false;

        template <class V>
        void Fields(V& v) {
            v("devicePath", devicePath);
            v("isOptional", isOptional);
            v("isOR", isOR);
        }
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("bindingGroup", bindingGroup);
        v("devices", devices);
    }
};

}  // namespace engine
