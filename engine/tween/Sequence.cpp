/*
 * Passes each timeline edit to the shared SequenceCore and returns the handle so that edits chain.
 * Every edit first asks Core() for the timeline; on an empty handle or a sequence that is no
 * longer active it does nothing and logs nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/detail/SequenceCore.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenHandle(std::move(core)) {}

// core_ is stored as the base TweenCore, and the downcast is not checked at run time. It holds
// because a Sequence can only be filled from a SequenceCore or from another Sequence, so a new
// constructor must keep to that.
detail::SequenceCore* Sequence::Core() const {
    if (!core_ || !core_->IsActive()) return nullptr;
    return static_cast<detail::SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Core()) s->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Core()) s->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto* s = Core()) s->Insert(time, tween.core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* s = Core()) s->Prepend(tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Core()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Core()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (auto* s = Core()) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    if (auto* s = Core()) s->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
