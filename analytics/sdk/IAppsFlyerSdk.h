#pragma once
// The AppsFlyer client as its adapter calls it.

#include <map>
#include <string>

namespace Brawnex::Services::Analytics {

class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;
    virtual void sendEvent(const std::string& eventName,
                           const std::map<std::string, std::string>& eventValues) = 0;
};

}  // namespace Brawnex::Services::Analytics
