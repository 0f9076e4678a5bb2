/*
 * Each frame this points arrows at spawned things that have left the camera's view. update gathers
 * their positions from display's globalList, grows a pool of mark objects to match, and hands each
 * position to place, which does only the geometry. Marks are reused from frame to frame, and spare
 * ones are switched off.
 */
#include "world/edgeMarks.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "ragdoll/ragdoll_layout.h"
#include "ragdoll/stick.h"
#include "world/display.h"
#include "world/names.h"

namespace game {

namespace {
// In world units at the starting zoom (half-height 5); marks keep their size on screen.
constexpr float kInset = 0.55f, kLeftInset = 1.6f, kMarkSize = 0.7f;
constexpr float kReferenceHalfHeight = 5;
}  // namespace

bool edgeMarks::place(eng::Rect view, eng::Vec2 at, float inset, float leftInset, eng::Vec2& mark, float& angle) {
    if (view.contains(at)) return false;
    // With a 20 by 10 view centred on the origin and insets 0.55 and 1.6, x runs from -8.4 to 9.45
    // and y from -4.45 to 4.45. A thing at (14, 9) gets its mark at (9.45, 4.45), pointing 45
    // degrees up.
    eng::Rect inner{view.x + leftInset, view.y + inset, view.w - leftInset - inset, view.h - 2 * inset};
    if (inner.w <= 0 || inner.h <= 0) return false;
    mark = {eng::clamp(at.x, inner.x, inner.x + inner.w), eng::clamp(at.y, inner.y, inner.y + inner.h)};
    eng::Vec2 d = at - mark;
    angle = std::atan2(d.y, d.x) * eng::kRad2Deg;
    return true;
}

void edgeMarks::update() {
    display* d = display::of(scene());
    eng::Camera* cam = scene().mainCamera();
    if (!d || !cam) return;
    eng::Rect view = cam->worldView();
    // At half-height 10 this is 2: marks double in world units and so look the same size.
    float s = cam->halfHeight / kReferenceHalfHeight;

    // A ragdoll is where its torso is: its root stays where it was spawned.
    std::vector<eng::Vec2> lost;
    for (const auto& ref : d->globalList) {
        eng::GameObject* o = ref.get();
        if (!o || !o->activeInHierarchy()) continue;
        eng::GameObject* body = o;
        if (stick* st = o->get<stick>()) body = st->part(ragdoll::kTorsoPart);
        if (!body) continue;
        eng::Vec2 at = body->position().xy();
        // Past the cap, later entries of globalList get no mark.
        if (!view.contains(at) && lost.size() < kMostMarks) lost.push_back(at);
    }

    while (marks_.size() < lost.size()) {
        eng::GameObject& m = scene().create("edgeMark");
        auto& r = m.add<eng::SpriteRenderer>();
        r.sprite = arrow;
        r.sortingLayer = std::string(names::kLayerUi);
        r.sortingOrder = 90;
        marks_.emplace_back(&m);
    }
    for (size_t i = 0; i < marks_.size(); ++i) {
        eng::GameObject* m = marks_[i].get();
        if (!m) continue;
        eng::Vec2 at;
        float angle = 0;
        bool show = i < lost.size() && place(view, lost[i], kInset * s, kLeftInset * s, at, angle);
        m->setActive(show);
        if (!show) continue;
        m->setPosition(eng::Vec3(at, 0));
        m->setRotation(angle);
        m->setLocalScale({kMarkSize * s, kMarkSize * s});
    }
}

}  // namespace game
