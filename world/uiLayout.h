// Puts the sandbox's UI where world/screen_layout.h says, from the screen as it is: when the
// scene starts and again whenever the screen changes (a window resized, a phone turned) or an
// input of the layout does (the target size, the hand). It sits on the canvas; the scene
// hands it the elements as it builds them. Each frame it also keeps the action column off the
// held thing: while that covers the column's slots at the bottom, the column stands at the
// top of the edge instead (over the promotion card, which the buttons draw over).
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "world/screen_layout.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class uiLayout : public eng::Behaviour {
public:
    using Ref = eng::Ref<eng::GameObject>;
    struct Slot {
        Ref slot, icon, name;
    };
    struct Page {
        Ref page, content, track, thumb;
        std::vector<Slot> slots;
        // The fourth page picks which of its slots show, in what order (world/thingFinder.h).
        bool picks = false;
        std::vector<int> shown;
    };
    struct Row {
        Ref row, icon, name, description;
    };
    struct Action {
        Ref button;
        int slot = 0;  // in the action column: 0 the held thing's button, 1 and 2 the crackers'
    };

    // What the layout is made from besides the screen. The target and the hand follow the
    // player's settings (world/preferences.h) where there are any.
    float target = 48;        // dp
    bool leftHanded = false;
    float figureTop = 0.5f;   // see layout::Inputs

    std::vector<Ref> toolbar;  // in order
    Ref step, bin;
    // The rows of choices beside the rope button and the pause button (world/screen_layout.h).
    std::array<Ref, 4> linkPicker, speedPicker;
    std::vector<Action> actions;
    Ref strip, title, line, arrow;
    // The search field (its TextField on `search`), its magnifier, text and clear button.
    Ref search, searchIcon, searchText, searchClear;
    std::array<Ref, 4> tabs;
    std::array<Page, 4> pages;
    Ref promo, promoFrame, promoPicture, promoLabel;
    Ref thingsCard, thingsTitle, thingsClose, thingsList, thingsContent, thingsTrack, thingsLine1, thingsLine2;
    std::vector<Row> thingsRows;

    static uiLayout* of(eng::Scene& scene);
    // The layout now in place.
    const layout::Layout& current() const { return layout_; }
    bool columnRaised() const { return raised_; }

    void awake() override;
    void update() override;
    // Lays everything out again (the fourth page's slots changed).
    void relayout() { apply(); }

private:
    void apply();
    void placeActions();
    void placeSearch();
    void readPreferences();
    layout::Inputs inputs() const;

    layout::Layout layout_;
    eng::Screen laidFor_;
    float laidTarget_ = 0;
    bool laidLeft_ = false;
    bool raised_ = false;
    bool searchOpen_ = false;
};

}  // namespace game
