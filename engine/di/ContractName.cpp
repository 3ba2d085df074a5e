/*
 * Turns a type into readable text, from the type registry when it is known there and from the
 * demangled C++ name otherwise.
 */
#include "engine/di/ContractName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

std::string ContractName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(type)) return info->fullName;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(type)) return info->name;
    const std::string full = ContractName(type);
    // The last "::" outside template arguments.
    size_t start = 0;
    // Separators inside template arguments are skipped: "a::Box<b::Item>" gives "Box<b::Item>",
    // since the second "::" sits at depth 1.
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace engine
