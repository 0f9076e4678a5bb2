// Kazan ("cauldron"): the cauldron. A ragdoll that falls into it is torn apart (collapsed,
// every joint gone) and vanishes two seconds later. A ragdoll already torn apart is left alone.
// A figure the finger drags into it goes in through its iron instead of shoving the heavy pot
// over, and what it tears apart sinks into it.
#pragma once
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace eng { class GameObject; }

namespace game {

class stick;

class Kazan : public eng::Behaviour {
public:
    void onTriggerEnter(eng::Collider& other) override;
    void fixedUpdate() override;

private:
    // The figures passing through the pot's iron: the one the finger holds, and those it tore
    // apart. A figure let go of touches the pot again once it is clear of it.
    void letIn(stick& figure);
    void ignore(stick& figure, bool on);
    std::vector<eng::Ref<eng::GameObject>> inside_;
};

}  // namespace game
