/*
 * Finds generic arguments purely from registered type names: an ancestor's name is matched against
 * the definition, its bracketed tail is split, and each piece is looked up in the registry by
 * qualified name.
 */
#include "library/autoreferences/ServiceUtility.h"

#include <string>

#include "library/autoreferences/SerializedTypeConverter.h"

namespace Module::General::AutoReferences {

namespace {
/// "[[A, M],[B, M]]" -> {"A, M", "B, M"}; empty when malformed.
std::vector<std::string_view> SplitArguments(std::string_view list) {
    std::vector<std::string_view> out;
    if (list.size() < 4 || list.front() != '[' || list.back() != ']') return {};
    list = list.substr(1, list.size() - 2);
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // For "[[A, M],[B, M]]" the outer pair is already stripped. The bracket at 0 sets start to
        // 1, and the one closing at 5 yields "A, M". Brackets nested deeper only change the depth,
        // so a generic argument stays in one piece.
        if (list[i] == '[' && depth++ == 0) start = i + 1;
        if (list[i] == ']' && --depth == 0) out.push_back(list.substr(start, i - start));
        if (depth < 0) return {};
    }
    return depth == 0 ? out : std::vector<std::string_view>{};
}
}  // namespace

bool ServiceUtility::ValidateGenericType(std::string_view genericDefinition,
                                         const engine::TypeInfo& inspectedType,
                                         std::vector<const engine::TypeInfo*>& typeArguments) {
    typeArguments.clear();
    const auto& registry = engine::TypeRegistry::Instance();
    const auto chain = SerializedTypeConverter::GetTypeChain(&inspectedType);
    // Starts at 1 because entry 0 is the inspected type itself, and only its ancestors count.
    for (size_t i = 1; i < chain.size(); ++i) {
        std::string_view name = chain[i]->fullName;
        // Requiring '[' right after the definition keeps "Ns.Name`1" from matching
        // "Ns.Name`10[[...]]".
        if (name.size() <= genericDefinition.size() ||
            name.substr(0, genericDefinition.size()) != genericDefinition ||
            name[genericDefinition.size()] != '[')
            continue;
        for (std::string_view argument : SplitArguments(name.substr(genericDefinition.size()))) {
            const engine::TypeInfo* type = registry.FindByQualifiedName(argument);
            // One unresolved argument discards the whole list, and the search moves on to the next
            // ancestor.
            if (!type) {
                typeArguments.clear();
                break;
            }
            typeArguments.push_back(type);
        }
        if (!typeArguments.empty()) return true;
    }
    return false;
}

}  // namespace Module::General::AutoReferences
