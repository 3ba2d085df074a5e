#pragma once
// The library's switchable log wrapper. In this game it is switched off: every
// call returns without output, so the messages routed through it (a missing
// settings asset, a stored value of the wrong type, a placeholder mismatch) are
// never shown. Misuse the library reports to the engine log directly stays visible.

#include <string_view>

namespace Module::General {

class CustomDebug {
public:
    static constexpr bool Enable = false;

    template <class... Context>
    static void Log(const Context&...) {}
    template <class... Context>
    static void LogWarning(const Context&...) {}
    template <class... Context>
    static void LogError(const Context&...) {}
    template <class... Args>
    static void LogFormat(std::string_view, const Args&...) {}
    template <class... Args>
    static void LogWarningFormat(std::string_view, const Args&...) {}
    template <class... Args>
    static void LogErrorFormat(std::string_view, const Args&...) {}
};

}  // namespace Module::General
