// The sandbox's scenes screen: six slots, each with the picture of the view it was saved with;
// a tap picks a slot, and the bar under them loads it, saves into it (over a saved scene only
// once the player says so), deletes it (the same), shares it as a file or brings a file into
// it. It opens from the scenes button that shows beside the step button while the world is
// paused, and covers the world until it is closed.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/render.h"
#include "world/slots.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class slotsScreen : public eng::Behaviour {
public:
    // What the bar's buttons do; each has its button.
    enum class Action { Load, Save, Delete, Share, Import, Count };
    // What the confirmation asks about.
    enum class Asking { Nothing, SaveOver, Delete, ImportOver };

    // The scene's parts (set by content): the screen itself (this behaviour sits on an object
    // that is always there, so it can show the opener), the scenes button by the step button,
    // the slots' tiles with their pictures and labels, the bar's buttons, the confirmation with
    // its line.
    eng::Ref<eng::GameObject> screen, card, title, closer;
    eng::Ref<eng::GameObject> opener;
    std::array<eng::Ref<eng::GameObject>, kSlotCount> tiles;
    std::array<eng::Ref<eng::Image>, kSlotCount> pictures;
    std::array<eng::Ref<eng::Text>, kSlotCount> labels;
    std::array<eng::Ref<eng::GameObject>, size_t(Action::Count)> actions;
    eng::Ref<eng::GameObject> confirm, yes, no;
    eng::Ref<eng::Text> question;
    eng::Ref<eng::Text> yesLabel;
    eng::Ref<eng::GameObject> undo, redo, notice;  // placed with the rest
    eng::SpritePtr emptyPicture;  // shown on a slot without a picture
    eng::Color tileColour, pickedColour;

    int picked = 1;             // the slot the bar acts on, 1 to 6
    Asking asking = Asking::Nothing;

    static slotsScreen* of(eng::Scene& scene);

    void open();
    void close();
    bool isOpen() const;
    void pick(int slot);
    void act(Action action);
    void answer(bool yes);

    // The scenes button shows while the world is paused; everything here is placed again when
    // the sandbox's layout changes (world/scenes_layout.h).
    void update() override;
    void inspect(eng::Inspector& out) const override;
    std::string_view typeName() const override { return "slotsScreen"; }

private:
    void layOut();
    void refresh();
    void ask(Asking what);
    void save();
    void remove();
    void share();
    void import();
    void bringIn(const std::string& name, const std::string& bytes);
    void say(const std::string& line);

    float laidUnit_ = 0;
    eng::Vec2 laidScreen_;
};

}  // namespace game
