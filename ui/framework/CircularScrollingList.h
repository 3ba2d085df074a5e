#pragma once
// A horizontal list of boxes that scrolls without end: Initialize lays the
// boxes out in list order, boxDistance apart from the list's own origin
// (box 0 at x 0, the next ones to the right); Move shifts every box by a
// signed distance, and a box that leaves one end of the strip re-enters at
// the other, so the boxes always form one row boxDistance apart. The roulette
// reel and the match search's arena reel run on it; they own the box objects
// and hand their rectangles in with AddBox. Main thread only.
//
//   list->ClearBoxes();
//   for (auto* icon : icons) list->AddBox(icon->rectTransform());
//   list->Initialize();
//   list->Move(-speed);        // every frame

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Brawnex::UI {

class CircularScrollingList : public engine::MonoBehaviour {
public:
    const std::vector<engine::Ref<engine::RectTransform>>& ListBoxes() const { return listBoxes; }
    /// Appends a box; it takes its place at the next Initialize.
    void AddBox(engine::RectTransform* box);
    /// Forgets every box (their objects are the caller's).
    void ClearBoxes() { listBoxes.clear(); }

    /// Lays the boxes out as children of the list, anchored at its left
    /// middle: box i at x = i * boxDistance, y 0. Boxes whose object is gone
    /// are dropped first.
    void Initialize();
    /// Shifts every box by `distance` along x (local units, negative moves
    /// left) and wraps those that left the row [-boxDistance, Span() -
    /// boxDistance) by whole spans.
    void Move(float distance);

    /// Length of the row a box travels before it re-enters: the box count
    /// times boxDistance, and at least the list's own width plus one
    /// boxDistance, so that a short row still passes every point of the list.
    float Span() const;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("listBoxes", listBoxes);
        v("boxDistance", boxDistance);
    }

    std::vector<engine::Ref<engine::RectTransform>> listBoxes;
    /// Local units from one box's centre to the next (the icon width plus the gap).
    float boxDistance = 200.0f;

private:
    void Wrap(engine::RectTransform& box) const;
};

}  // namespace Brawnex::UI
