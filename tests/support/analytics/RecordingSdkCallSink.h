#pragma once
// The recording fake behind the desktop SDK backends: every call an outside
// client was asked to make, in order.

#include <vector>

#include "analytics/sdk/SdkCall.h"

namespace Brawnex::test {

class RecordingSdkCallSink final : public Services::Analytics::ISdkCallSink {
public:
    void Record(const Services::Analytics::SdkCall& call) override { calls.push_back(call); }
    std::vector<Services::Analytics::SdkCall> calls;
};

}  // namespace Brawnex::test
