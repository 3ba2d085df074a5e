#pragma once
// One titled row of the system information: a fixed value or a getter read
// on every access; private rows (personal data) stay out of reports unless
// asked for.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace Module::General::Analytics::Performance {

/// No value, a yes/no, a whole number, a number or a text.
using InfoValue = std::variant<std::monostate, bool, int, int64_t, float, std::string>;

/// The value's text: yes/no as "True"/"False", numbers in their ordinary form,
/// nothing for no value.
std::string InfoValueToString(const InfoValue& value);

struct InfoEntry {
    std::string Title;
    bool IsPrivate = false;
    std::function<InfoValue()> valueGetter;

    /// The getter's result; a getter that throws reads "Error (<exception
    /// type's short name>)".
    InfoValue Value() const;

    static InfoEntry Create(std::string title, InfoValue value, bool isPrivate = false);
    static InfoEntry Create(std::string title, std::function<InfoValue()> getter,
                            bool isPrivate = false);
};

}  // namespace Module::General::Analytics::Performance
