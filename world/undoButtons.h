// The undo button, and the redo button beside it, that show for a few seconds after an act
// that can be undone (or was just undone or done again), so a phone player can take back a slip
// of the finger at once; the keyboard's Ctrl+Z and Ctrl+Y do the same at any time.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"

namespace eng { class GameObject; }

namespace game {

class slotsScreen;

class undoButtons : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> undo, redo;  // the buttons (scene)
    eng::Ref<slotsScreen> screen;          // while it is open, neither shows (scene)
    float seconds = 4;                     // of the wall clock after the last act

    void onUndoClick();
    void onRedoClick();
    void update() override;
    std::string_view typeName() const override { return "undoButtons"; }
};

}  // namespace game
