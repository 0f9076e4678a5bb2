// The item kit: one row says everything about a spawnable thing (its name and tag, its title and
// line for the things list, its inventory page, its body, collider, sprite and sound, what it
// does when swung or fired, and the behaviour that makes it what it is). From a row come the
// thing's template, its inventory slot and its things-list entry, and the behaviour is handed
// the row itself for the numbers it carries: adding a thing is adding its row (and its behaviour
// file when no behaviour does what it does). A row that lacks what its behaviour needs is
// refused at start, by name (catalogue_check.h).
//
// The root of an item built from a row carries, in this order: a rigid body of the row's mass,
// stickPress (when draggable) moving that body, the collider, a sprite renderer, a sound source
// with the row's clip (when it has one), then whatever the row's behaviour adds.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"
#include "items/blast.h"
#include "items/puska.h"

namespace eng { class GameObject; }

namespace content {

struct ColliderSpec {
    enum class Kind { Box, Circle, Capsule, Polygon };
    Kind kind = Kind::Box;
    eng::Vec2 size{1, 1};           // Box and Capsule: full width and height
    float radius = 0.5f;            // Circle
    std::vector<eng::Vec2> points;  // Polygon (convex)
    eng::Vec2 offset;
    bool trigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    static ColliderSpec box(eng::Vec2 size);
    static ColliderSpec circle(float radius);
    static ColliderSpec capsule(eng::Vec2 size);
    static ColliderSpec polygon(std::vector<eng::Vec2> points);
};

struct ItemRow;

// A row's behaviour: it adds the thing's own behaviour(s) to the root being built and tunes the
// body, reading its numbers from the row it is handed. A function of the root alone does too.
class RowBehaviour {
public:
    using Fn = std::function<void(eng::GameObject& root, const ItemRow& row)>;
    RowBehaviour() = default;
    template <class F>
        requires std::is_invocable_v<F&, eng::GameObject&, const ItemRow&>
    RowBehaviour(F f) : fn_(std::move(f)) {}
    template <class F>
        requires(std::is_invocable_v<F&, eng::GameObject&> && !std::is_invocable_v<F&, eng::GameObject&, const ItemRow&>)
    RowBehaviour(F f) : fn_([f = std::move(f)](eng::GameObject& root, const ItemRow&) mutable { f(root); }) {}
    explicit operator bool() const { return bool(fn_); }
    void operator()(eng::GameObject& root, const ItemRow& row) const { fn_(root, row); }

private:
    Fn fn_;
};

struct ItemRow {
    std::string name;         // the template's name; copies are name + "(Clone)"
    std::string tag;          // empty: untagged
    std::string title;        // under the slot's icon and in the things list
    std::string description;  // one line for the things list
    int page = 0;             // inventory page 1 to 3; 0: never in the inventory (effects, bullets)
    float mass = 1;
    ColliderSpec collider;
    eng::SpritePtr sprite;
    std::string sound;        // clip name for the item's sound source; empty: no source
    // A melee thing's strike (what swinging it into a ragdoll does); every thing tagged for
    // melee ("noz", "soker", "busilica") has one.
    std::optional<game::Strike> strike;
    // A firing thing's bullet (a template name) and what that bullet does to a standing
    // ragdoll; every gun has both, and a thing with a bullet says its damage (0 for none).
    std::string bullet;
    std::optional<int> bulletDamage;
    // A thing that bursts where it first touches something (the rocket): its blast's numbers.
    std::optional<game::blast::Numbers> burst;
    // Adds the item's own behaviour(s) and any tuning of the body (gravity, bullet mode).
    RowBehaviour behaviour;
    bool draggable = true;    // carries stickPress
    int sortingOrder = 0;
    eng::SpritePtr icon;      // the slot's picture; the sprite when null
};

}  // namespace content
