#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/private/scene_impl.h"

namespace eng {

Component::~Component() = default;

Scene& Component::scene() const { return owner_->scene(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_ && alive()) owner_->scene().impl_->refresh(*owner_);
}

void Behaviour::onLiveChanged(bool live) {
    if (live)
        onEnable();
    else
        onDisable();
}

Clock& Behaviour::clock() const { return scene().clock(); }
Input& Behaviour::input() const { return scene().input(); }
Random& Behaviour::random() const { return scene().random(); }

// Owned by the behaviour, which dies with its object: a routine's frame points at its
// behaviour, so it must not outlive it even when the behaviour alone is destroyed.
void Behaviour::startRoutine(Routine routine) { scene().startRoutine(*this, std::move(routine)); }

}  // namespace eng
