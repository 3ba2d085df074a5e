/*
 * Both halves are held as SerializedType, so the pair is stored as two names and each is resolved
 * again when its record loads.
 */
#pragma once
// A stored pair of an interface and the type that implements it by default.

#include "library/autoreferences/SerializedType.h"

namespace Module::General::AutoReferences {

class SerializedDefaultContainer {
public:
    SerializedDefaultContainer() = default;
    SerializedDefaultContainer(const engine::TypeInfo& interfaceType,
                               const engine::TypeInfo& defaultImplementation)
        : defaultInterface(interfaceType), defaultType(defaultImplementation) {}

    // Null for a default-constructed pair or a half stored with an empty name; GetType() behaves
    // the same.
    const engine::TypeInfo* GetInterface() const { return defaultInterface.Type(); }
    const engine::TypeInfo* GetType() const { return defaultType.Type(); }

    template <class V>
    void Fields(V& v) {
        v("defaultInterface", defaultInterface);
        v("defaultType", defaultType);
    }

    SerializedType defaultInterface;
    SerializedType defaultType;
};

}  // namespace Module::General::AutoReferences
