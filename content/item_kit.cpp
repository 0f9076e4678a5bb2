/*
 * Turns item rows into templates and sorts them into a family. itemFamily calls itemTemplate for
 * each row, and the template it gets back does its work later, when it is run on a root object. It
 * then adds the body, collider, renderer and sound source before calling the row's behaviour, so a
 * behaviour can look up and tune what is already there.
 */
#include "content/item_kit.h"

#include <cstdio>
#include <memory>

#include "content/sounds.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "ragdoll/stickPress.h"

namespace content {

// Like the other three makers, sets the kind and just the measure that kind reads. Offset,
// trigger, friction and bounciness keep their defaults until the caller changes them on the
// result.
ColliderSpec ColliderSpec::box(eng::Vec2 size) {
    ColliderSpec c;
    c.kind = Kind::Box;
    c.size = size;
    return c;
}

ColliderSpec ColliderSpec::circle(float radius) {
    ColliderSpec c;
    c.kind = Kind::Circle;
    c.radius = radius;
    return c;
}

ColliderSpec ColliderSpec::capsule(eng::Vec2 size) {
    ColliderSpec c;
    c.kind = Kind::Capsule;
    c.size = size;
    return c;
}

ColliderSpec ColliderSpec::polygon(std::vector<eng::Vec2> points) {
    ColliderSpec c;
    c.kind = Kind::Polygon;
    c.points = std::move(points);
    return c;
}

eng::RigidBody& draggableBody(eng::GameObject& root, float mass) {
    auto& body = root.add<eng::RigidBody>();
    body.setMass(mass);
    // The body has to exist first, because stickPress is given its address.
    root.add<game::stickPress>().rig = &body;
    return body;
}

void addCollider(eng::GameObject& obj, const ColliderSpec& shape) {
    // Stays null until a case sets it, so a new Kind needs its own case before the setters below
    // can run.
    eng::Collider* c = nullptr;
    switch (shape.kind) {
        case ColliderSpec::Kind::Box: c = &obj.add<eng::BoxCollider>(shape.size); break;
        case ColliderSpec::Kind::Circle: c = &obj.add<eng::CircleCollider>(shape.radius); break;
        case ColliderSpec::Kind::Capsule: c = &obj.add<eng::CapsuleCollider>(shape.size); break;
        case ColliderSpec::Kind::Polygon: c = &obj.add<eng::PolygonCollider>(shape.points); break;
    }
    c->setOffset(shape.offset);
    c->setTrigger(shape.trigger);
    c->setFriction(shape.friction);
    c->setBounciness(shape.bounciness);
}

ItemRow itemRow(std::string_view name, std::string_view title, std::string_view description, int page, float mass,
                ColliderSpec collider, eng::SpritePtr sprite) {
    ItemRow r;
    r.name = name;
    r.title = title;
    r.description = description;
    r.page = page;
    r.mass = mass;
    r.collider = std::move(collider);
    r.sprite = std::move(sprite);
    return r;
}

eng::TemplatePtr itemTemplate(const ItemRow& row) {
    // The row is captured by value: the template can outlive the caller's row, and later changes
    // to that row do not reach it.
    return std::make_shared<eng::Template>(eng::Template{row.name, [row](eng::GameObject& root) {
        if (!row.tag.empty()) root.setTag(row.tag);
        if (row.draggable) {
            draggableBody(root, row.mass);
        } else {
            root.add<eng::RigidBody>().setMass(row.mass);
        }
        addCollider(root, row.collider);
        auto& r = root.add<eng::SpriteRenderer>();
        r.sprite = row.sprite;
        r.sortingOrder = row.sortingOrder;
        if (!row.sound.empty()) root.add<eng::AudioSource>().clip = sound(row.sound);
        // Runs last, so settings made by the behaviour win over those taken from the row above.
        if (row.behaviour) row.behaviour(root, row);
    }});
}

std::string describe(std::string_view text, std::initializer_list<double> numbers) {
    std::string out;
    auto next = numbers.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        // At the last character compare sees just one character, so it cannot match or run past
        // the end. Once the numbers are used up, a further "{}" is copied as it stands.
        if (text.compare(i, 2, "{}") == 0 && next != numbers.end()) {
            char buf[32];
            // %g drops trailing zeros: "-{} every" with 1.0 becomes "-1 every".
            std::snprintf(buf, sizeof buf, "%g", *next++);
            out += buf;
            // Skips the closing brace; the loop's own step skips the opening one.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

Family itemFamily(const std::vector<ItemRow>& rows) {
    Family f;
    f.rows = rows;
    for (const ItemRow& row : rows) {
        eng::TemplatePtr t = itemTemplate(row);
        // Pages 1 to 3 make an entry that carries the template; with another page, 0 included, the
        // template goes in the plain list and gets no slot.
        if (row.page >= 1 && row.page <= 3)
            f.entries.push_back({row.page, t, row.title, row.description, row.icon ? row.icon : row.sprite});
        else
            f.templates.push_back(t);
    }
    return f;
}

}  // namespace content
