// The balloon the book lets go: it floats for 2.5 seconds of game time, then pops (it hides,
// stops touching anything and plays its sound) and is gone a second later.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/routine.h"

namespace game {

class Balloon : public eng::Behaviour {
public:
    void awake() override;
    eng::Routine Pop();

};

}  // namespace game
