// The item kit: one row says everything about a spawnable thing (its name and tag, its title and
// line for the things list, its inventory page, its body, collider, sprite and sound, and the
// behaviour that makes it what it is). From a row come the thing's template, its inventory slot
// and its things-list entry, so adding a thing is adding its row and its behaviour file.
//
// The root of an item built from a row carries, in this order: a rigid body of the row's mass,
// stickPress (when draggable) moving that body, the collider, a sprite renderer, a sound source
// with the row's clip (when it has one), then whatever the row's behaviour adds.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue.h"
#include "engine/math.h"
#include "engine/render.h"
#include "engine/template.h"

namespace eng {
class GameObject;
class RigidBody;
}  // namespace eng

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
    // Adds the item's own behaviour(s) and any tuning of the body (gravity, bullet mode).
    std::function<void(eng::GameObject& root)> behaviour;
    bool draggable = true;    // carries stickPress
    int sortingOrder = 0;
    eng::SpritePtr icon;      // the slot's picture; the sprite when null
};

// A plain draggable body: a rigid body of this mass and a stickPress that moves it.
eng::RigidBody& draggableBody(eng::GameObject& root, float mass);
// Adds the row's collider to an object.
void addCollider(eng::GameObject& obj, const ColliderSpec& shape);

// A row with the fields every spawnable thing names; the caller adds its sound, behaviour and
// the rest.
ItemRow itemRow(std::string_view name, std::string_view title, std::string_view description, int page, float mass,
                ColliderSpec collider, eng::SpritePtr sprite);

eng::TemplatePtr itemTemplate(const ItemRow& row);
// The rows as a family: every row's template, and a catalogue entry for each row with a page,
// in row order.
Family itemFamily(const std::vector<ItemRow>& rows);

}  // namespace content
