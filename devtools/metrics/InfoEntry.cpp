/*
 * Builds titled rows and turns their values into text. Both Create overloads end in a getter, so
 * Value has a single path: it calls that getter and converts an exception into an error text,
 * which InfoValueToString prints like other text.
 */
#include "devtools/metrics/InfoEntry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace Module::General::Analytics::Performance {

namespace {

/// "std::out_of_range" -> "out_of_range".
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // A name without "::" is kept whole.
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(const std::string& s) const { return s; }
    // Takes int, int64_t and float. The stream's default precision gives six significant digits,
    // so 0.1234567f reads "0.123457".
    template <class N>
    std::string operator()(N n) const {
        std::ostringstream out;
        out << n;
        return out.str();
    }
};

}  // namespace

std::string InfoValueToString(const InfoValue& value) {
    return std::visit(ValueText{}, value);
}

InfoValue InfoEntry::Value() const {
    if (!valueGetter) return {};
    try {
        return valueGetter();
    } catch (const std::exception& e) {
        // e refers to a polymorphic type, so typeid yields the type actually thrown, not
        // std::exception.
        return "Error (" + ShortTypeName(typeid(e)) + ")";
    } catch (...) {
        return std::string("Error (Exception)");
    }
}

InfoEntry InfoEntry::Create(std::string title, InfoValue value, bool isPrivate) {
    return {std::move(title), isPrivate, [value = std::move(value)] { return value; }};
}

InfoEntry InfoEntry::Create(std::string title, std::function<InfoValue()> getter, bool isPrivate) {
    return {std::move(title), isPrivate, std::move(getter)};
}

}  // namespace Module::General::Analytics::Performance
