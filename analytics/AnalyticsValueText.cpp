/*
 * Turns an event parameter value into text by dispatching on the type the variant holds, so an
 * int64_t 42 gives "42" and true gives "True".
 */
#include "analytics/AnalyticsValueText.h"

#include "library/extensions/TextConvert.h"

namespace Brawnex::Services::Analytics {

std::string AnalyticsValueText(const AnalyticsValue& value) {
    // Each alternative of AnalyticsValue needs an overload that accepts it.
    struct Visitor {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return Module::General::DoubleToText(d); }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace Brawnex::Services::Analytics
