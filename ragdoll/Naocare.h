// Naocare ("glasses"): a hat item. Dragged onto a ragdoll that wears no hat yet, it is put on
// (the ragdoll shows the matching look under its head) and the loose item goes.
#pragma once
#include <string_view>

#include "engine/component.h"

namespace game {

class Naocare : public eng::Behaviour {
public:
    // Which of the head's hat looks a hat item shows, by the item's name; -1 for no hat.
    static int slotOf(std::string_view name);

    void onCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace game
