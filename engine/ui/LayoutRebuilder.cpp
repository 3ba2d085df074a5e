/*
 * Walks a RectTransform tree and runs its layout components in four passes per layout root:
 * horizontal inputs, horizontal placement, vertical inputs, vertical placement. RebuildHierarchy
 * searches a whole tree for roots, while ForceRebuildLayoutImmediate treats the given object as
 * one. Inactive objects and disabled components take no part.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class T>
std::vector<T*> Enabled(const RectTransform* rt) {
    std::vector<T*> out;
    for (T* c : rt->gameObject()->template GetComponents<T>()) {
        const auto* b = dynamic_cast<const Behaviour*>(c);
        if (!b || b->isActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

RectTransform* Child(const RectTransform* rt, int i) {
    return rt->childRect(i);
}

template <class Fn>
void Calculate(RectTransform* rt, Fn fn) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    const auto elements = Enabled<ILayoutElement>(rt);
    // Without layout input here nothing above depends on this subtree.
    if (elements.empty() &&
        (!(rt->layoutKinds() & RectTransform::kLayoutGroup) || Enabled<ILayoutGroup>(rt).empty()))
        return;
    // Children first, so a group can add up sizes that are already up to date.
    for (int i = 0; i < rt->transform()->childCount(); ++i) Calculate(Child(rt, i), fn);
    for (ILayoutElement* e : elements) fn(*e);
}

template <class Fn>
void Control(RectTransform* rt, Fn fn) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    const auto controllers = Enabled<ILayoutController>(rt);
    // Stops at the first object without an enabled controller; a controller further down is a root
    // of its own, which RebuildRoots finds.
    if (controllers.empty()) return;
    // Self controllers set this object's own size before its group reads the rectangle to place
    // children, as LayoutGroup::GetStartOffset does.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) fn(*c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) fn(*c);
    for (int i = 0; i < rt->transform()->childCount(); ++i) Control(Child(rt, i), fn);
}

// True for an enabled controller whose parent has no enabled layout group; otherwise the parent's
// passes cover it.
bool IsLayoutRoot(const RectTransform* rt) {
    // Most elements hold no controller at all: no search for them.
    if (!(rt->layoutKinds() & RectTransform::kLayoutController)) return false;
    if (Enabled<ILayoutController>(rt).empty()) return false;
    const RectTransform* parent = rt->parentRect();
    return !parent || !(parent->layoutKinds() & RectTransform::kLayoutGroup) ||
           Enabled<ILayoutGroup>(parent).empty();
}

void RebuildRoots(RectTransform* rt) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    // Done before the descent, so outer roots have placed their children by the time inner roots
    // are laid out.
    if (IsLayoutRoot(rt)) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    for (int i = 0; i < rt->transform()->childCount(); ++i) RebuildRoots(Child(rt, i));
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::RebuildHierarchy(RectTransform* root) {
    RebuildRoots(root);
}

}  // namespace engine
