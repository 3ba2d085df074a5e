#pragma once
// What an outside SDK was asked to do, as the desktop backends record it: the
// service, the operation and its arguments as texts in call order. The game's
// backends hand each call to a sink (the log on the desktop, a recorder in
// tests). Keys and tokens never become arguments.

#include <string>
#include <utility>
#include <vector>

namespace Brawnex::Services::Analytics {

struct SdkCall {
    std::string service;
    std::string operation;
    std::vector<std::pair<std::string, std::string>> arguments;

    /// `Service.Operation name="value" other="value"` on one line.
    std::string ToText() const;
    /// The argument's text; empty when the call has none of that name.
    std::string Argument(const std::string& name) const;
};

class ISdkCallSink {
public:
    virtual ~ISdkCallSink() = default;
    virtual void Record(const SdkCall& call) = 0;
};

/// Writes each call to the log at info level as "[sdk] <call>", so that a
/// run's outside calls can be read with `grep '\[sdk\]'`.
class LogSdkCallSink final : public ISdkCallSink {
public:
    static constexpr const char* kPrefix = "[sdk] ";
    void Record(const SdkCall& call) override;
};

}  // namespace Brawnex::Services::Analytics
