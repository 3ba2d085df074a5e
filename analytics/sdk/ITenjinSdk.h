#pragma once
// The Tenjin client as its adapter calls it: an instance made once for an API
// key (the key is the client's, never logged), then connected and sent to.

#include <string>
#include <vector>

namespace Brawnex::Services::Analytics {

class ITenjinSdk {
public:
    virtual ~ITenjinSdk() = default;
    /// Makes the client's instance for `apiKey`.
    virtual void GetInstance(const std::string& apiKey) = 0;
    virtual void SetAppStoreType(const std::string& storeType) = 0;
    virtual void OptInParams(const std::vector<std::string>& parameters) = 0;
    virtual void Connect() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& eventValue) = 0;
    virtual void Transaction(const std::string& productId, const std::string& currencyCode,
                             int quantity, double unitPrice, const std::string& transactionId,
                             const std::string& receipt, const std::string& signature) = 0;
};

}  // namespace Brawnex::Services::Analytics
