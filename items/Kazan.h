// The cauldron: a ragdoll that falls into it is torn apart (collapsed, every joint gone) and
// vanishes two seconds later. A ragdoll already torn apart is left alone.
#pragma once
#include <string_view>

#include "engine/component.h"

namespace game {

class Kazan : public eng::Behaviour {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
