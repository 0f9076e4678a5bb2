// The trash bin: whatever the finger drags onto it is deleted, when the finger itself is over
// the bin and moving. A thing that only passes through the bin's place (swung on a long arm,
// thrown, lying under it) is not deleted: the bin is where the finger drops things, not a hole
// in the world. It sits in a corner of the screen, out of the fight (world/uiLayout.h).
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"

namespace game {

class bin : public eng::Behaviour {
public:
    bool over = false;
    // An interstitial a deletion earned waits for the finger that dropped the thing to lift
    // (or be cancelled): shown at once it would come up under a finger still pressing. -1:
    // none waits.
    int adFinger = -1;

    void onPointerEnter() override;
    void onPointerExit() override;
    void update() override;  // the finger rule

    void inspect(eng::Inspector& out) const override;

private:
    void deleteHeld(int fingerId);
};

}  // namespace game
