// The trash bin: whatever the finger drags onto it is deleted. Two ways in: the finger slides
// over the bin while it holds something, or the held object's collider enters the bin's
// trigger. The bin is a UI element; its trigger is a world object (`binTrigger`) that follows
// the bin's place on the screen.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace game {

class bin : public eng::Behaviour {
public:
    bool over = false;
    eng::Ref<eng::GameObject> area;  // the trigger's object

    void onPointerEnter() override;
    void onPointerExit() override;
    void update() override;  // the finger rule
    void onTriggerEnter(eng::Collider& other) override;  // the trigger rule

    void inspect(eng::Inspector& out) const override;
    std::string_view typeName() const override { return "bin"; }

private:
    void deleteHeld();
};

// The bin's trigger in the world: kept over the bin's screen rectangle before every physics
// step (the camera pans and zooms, the panel moves the bin), and passes what enters it on to
// the bin.
class binTrigger : public eng::Behaviour {
public:
    eng::Ref<bin> owner;

    void start() override { follow(); }
    void fixedUpdate() override { follow(); }
    void onTriggerEnter(eng::Collider& other) override;

    void inspect(eng::Inspector& out) const override;
    std::string_view typeName() const override { return "binTrigger"; }

private:
    void follow();
};

}  // namespace game
