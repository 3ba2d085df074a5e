/*
 * Forwards name, tag and transform requests to the owning game object, with a fallback while none
 * is set.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
const std::string kNoName;
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : kNoName;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    // Without a game object even "Untagged" does not match, although tag() returns it.
    return gameObject_ && gameObject_->CompareTag(tag);
}

}  // namespace engine
