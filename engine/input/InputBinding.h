#pragma once
// One binding of an action as action assets store it: a control path, or a
// composite ("2DVector") followed by its parts ("up" -> "<Keyboard>/w").
// Also used as a binding mask: a mask with groups keeps only the bindings in
// one of those groups (control schemes name a group).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputBinding {
    /// Composites: a display name ("WASD"); parts: the part name ("up").
    std::string name;
    std::string id;
    /// A control path; for a composite its kind, with parameters:
    /// "2DVector(mode=2)".
    std::string path;
    std::string interactions;
    std::string processors;
    /// Binding groups separated by ';' ("Keyboard&Mouse;Touch").
    std::string groups;
    /// The name (or id) of the action in the same map.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    /// A mask that keeps the bindings of one group.
    static InputBinding MaskByGroup(std::string group);
    /// A mask that keeps the bindings of any of these groups.
    static InputBinding MaskByGroups(const std::vector<std::string>& groups);

    /// The groups as a list.
    std::vector<std::string_view> groupList() const;
    /// Whether this binding passes `mask` (a mask without groups passes all).
    bool PassesMask(const InputBinding& mask) const;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("id", id);
        v("path", path);
        v("interactions", interactions);
        v("processors", processors);
        v("groups", groups);
        v("action", action);
        v("isComposite", isComposite);
        v("isPartOfComposite", isPartOfComposite);
    }
};

}  // namespace engine
