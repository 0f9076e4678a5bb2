// The inventory's fourth page and its search field. While the field holds a word, the fourth
// page shows every thing whose title or description it finds (world/thing_search.h), in the
// inventory's order, whichever tab was lit; a search begun with the panel closed opens it, and
// a tab pressed or the field cleared brings the pages back. Without a search, the fourth tab
// shows the starred things and then the recent ones (world/favourites.h). Every slot on every
// page wears a star while its thing is starred.
//
// The fourth page holds one slot for every thing; this picks which show and in what order, and
// the layout (world/uiLayout.h) lays out only those.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/settings.h"

namespace eng {
class GameObject;
class Scene;
class Text;
class TextField;
}  // namespace eng

namespace game {

class cameraButton;

class thingFinder : public eng::Behaviour {
public:
    struct Thing {
        std::string name;                // the template's
        std::vector<std::string> words;  // of its title and description, folded
    };
    struct Mark {
        std::string name;
        eng::Ref<eng::GameObject> star;
    };

    eng::Ref<eng::TextField> field;
    eng::Ref<eng::GameObject> clearButton;  // shown while the field holds text
    std::array<eng::Ref<eng::GameObject>, 4> pages;
    eng::Ref<eng::Text> emptyLabel;         // on the fourth page, when it shows nothing
    std::vector<Thing> things;              // the fourth page's slots, in order
    std::vector<Mark> marks;                // every slot's star
    eng::Ref<cameraButton> opener;          // the arrow: opens the panel for a search

    static thingFinder* of(eng::Scene& scene);
    void add(std::string name, std::string_view title, std::string_view description);
    bool searching() const;
    // Empties the field (a tab pressed): the page of the lit tab shows again.
    void clear();
    // The indices into `things` the fourth page shows now.
    const std::vector<int>& shown() const { return shown_; }

    void start() override { update(); }
    void update() override;

    void inspect(eng::Inspector& out) const override;

private:
    int indexOf(std::string_view name) const;

    std::vector<int> shown_;
    bool firstPick_ = true;
    eng::SettingList starred_;
    bool marked_ = false;
};

}  // namespace game
