// The poison flask: it bursts when it lands on the floor ("Zid1"). Every standing ragdoll in a
// 4.5 circle collapses and bleeds, everything there is blown away (force 2000) and pumpkin bombs
// in it get their fuses lit; the flask vanishes and is removed a second later.
#pragma once
#include <string_view>

#include "engine/component.h"

namespace game {

class Poison : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& collision) override;

    void inspect(eng::Inspector& out) const override;

private:
    // Several contacts can begin in the step it lands; it bursts on the first only.
    bool burst_ = false;
};

}  // namespace game
