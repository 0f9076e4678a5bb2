// The four charges the action buttons set off, one row each: the action object slot the grab
// filled and the button to hide, and the numbers of the blast. Handlers and tests read the rows.
#pragma once
#include <span>
#include <string_view>

#include "engine/audio.h"
#include "engine/object.h"
#include "items/blast.h"

namespace eng { class GameObject; }

namespace game {

class display;
class buttonGlobalGO;

struct ChargeKind {
    eng::Ref<eng::GameObject> display::*slot;
    eng::Ref<eng::GameObject> display::*button;
    blast::Numbers numbers;
    eng::ClipPtr buttonGlobalGO::*clip;  // the clip put into aSource
};

// Detonator 1, detonator 2, firecracker 1, firecracker 2.
std::span<const ChargeKind> chargeKinds();

}  // namespace game
