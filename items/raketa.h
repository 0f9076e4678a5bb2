// The rocket launcher's rocket: it flies straight, and the first thing it touches, a figure, a
// wall or the floor, it bursts on, in a blast of its row's numbers at the point where it is; gone
// unburst after 1.5 seconds of game time, like a bullet. It never strikes as a bullet does: the
// blast is its damage.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/template.h"
#include "items/blast.h"

namespace game {

// burst: the blast's numbers (from the catalogue row); explosion: the flash it shows; timer:
// game time since it was fired; spent: it has burst and only waits to go.
#define RAKETA_FIELDS(X) \
    X(blast::Numbers, burst) \
    X(eng::TemplatePtr, explosion) \
    X(float, timer, 0) \
    X(bool, spent, false)

class raketa : public eng::Behaviour {
public:
    RAKETA_FIELDS(ENG_FIELD)

    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    void persist(eng::StateIO& io) override;
    void inspect(eng::Inspector& out) const override;

private:
    void burstHere();
};

}  // namespace game
