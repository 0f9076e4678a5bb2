// The menu on a thing: a long press on a thing lying still (the finger still on it for
// Input::kLongPressSeconds, and no second finger on the world) or a right click on it opens a
// ring of five buttons around it, each as big as a toolbar
// button: Freeze (Unfreeze on a frozen thing), Clone, Flip, Delete, Follow. The finger took hold
// of the thing when it went down (every grab happens on the frame a touch begins, and a still
// finger moves nothing), so the menu opening lets go of it; a drag that has begun is never a
// long press, so it never opens the menu. A thing caught in flight, or a gun held up to fire,
// stays held however long the finger rests: only what lay still when it was taken has its
// menu opened by a resting finger. A touch on the world anywhere else, or the thing
// going, closes it; a choice does what it says and closes it.
#pragma once
#include <array>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"

namespace eng {
class GameObject;
class Scene;
class Text;
}  // namespace eng

namespace game {

class thingMenu : public eng::Behaviour {
public:
    enum class Item { Freeze, Clone, Flip, Delete, Follow };
    static constexpr int kItems = 5;

    std::array<eng::Ref<eng::GameObject>, kItems> buttons;  // scene
    eng::Ref<eng::Text> freezeLabel;                        // scene: "Freeze" or "Unfreeze"
    eng::Ref<eng::GameObject> target;                       // the object the menu is open on
    float size = 56;                                        // a button, dp
    float radius = 74;                                      // from the thing to a button's centre, dp

    static thingMenu* of(eng::Scene& scene);
    bool isOpen() const { return target.get() != nullptr; }
    void open(eng::GameObject& obj);
    void close();
    void choose(Item item);

    void update() override;
    std::string_view typeName() const override { return "thingMenu"; }

private:
    void place();
};

}  // namespace game
