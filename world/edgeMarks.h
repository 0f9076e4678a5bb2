// Keeps the action findable: for every spawned thing and every ragdoll that is out of the view
// (thrown far, lying against a far wall), a small arrow at the edge of the screen points the
// way to it. The walls stand just beyond what the widest view shows, so a thing at rest
// against one would otherwise be lost for good at the usual zoom.
#pragma once
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render.h"

namespace eng { class GameObject; }

namespace game {

class edgeMarks : public eng::Behaviour {
public:
    eng::SpritePtr arrow;  // pointing along +x, about one world unit across
    static constexpr size_t kMostMarks = 16;

    void update() override;

    // Where a mark for a thing at `at` goes in a view (world units), and which way it points
    // (degrees); false when the thing is in view. `inset` keeps the mark clear of the edges,
    // `leftInset` of the toolbar down the left edge.
    static bool place(eng::Rect view, eng::Vec2 at, float inset, float leftInset, eng::Vec2& mark, float& angle);

private:
    std::vector<eng::Ref<eng::GameObject>> marks_;
};

}  // namespace game
