// Two plain things to grab and throw around: a wooden crate and a rubber ball.
#include <memory>

#include "content/catalogue.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "ragdoll/stickPress.h"

namespace content {

namespace {

eng::SpritePtr crateSprite() {
    static const eng::SpritePtr sprite = [] {
        auto s = std::make_shared<eng::Sprite>();
        s->name = "crate";
        const eng::Color wood = eng::Color::hex(0xb5793a), dark = eng::Color::hex(0x7a4a1e);
        s->shapes.push_back(eng::Shape::box({0, 0}, {1, 1}, dark));
        s->shapes.push_back(eng::Shape::box({0, 0}, {0.86f, 0.86f}, wood));
        for (float y : {-0.22f, 0.22f}) s->shapes.push_back(eng::Shape::box({0, y}, {0.86f, 0.05f}, dark));
        s->shapes.push_back(eng::Shape::box({0, 0}, {1.1f, 0.08f}, dark, 45));
        return s;
    }();
    return sprite;
}

eng::SpritePtr ballSprite() {
    static const eng::SpritePtr sprite = [] {
        auto s = std::make_shared<eng::Sprite>();
        s->name = "ball";
        s->shapes.push_back(eng::Shape::circle({0, 0}, 0.4f, eng::Color::hex(0xc62828)));
        s->shapes.push_back(eng::Shape::box({0, 0}, {0.8f, 0.12f}, eng::Color::hex(0xfafafa)));
        s->shapes.push_back(eng::Shape::circle({-0.13f, 0.14f}, 0.08f, eng::Color(1, 1, 1, 0.55f)));
        return s;
    }();
    return sprite;
}

eng::TemplatePtr crate() {
    static const eng::TemplatePtr t = std::make_shared<eng::Template>(eng::Template{"crate", [](eng::GameObject& root) {
        auto& body = root.add<eng::RigidBody>();
        body.setMass(2);
        root.add<game::stickPress>().rig = &body;
        auto& col = root.add<eng::BoxCollider>(eng::Vec2{1, 1});
        col.setFriction(0.6f);
        root.add<eng::SpriteRenderer>().sprite = crateSprite();
    }});
    return t;
}

eng::TemplatePtr ball() {
    static const eng::TemplatePtr t = std::make_shared<eng::Template>(eng::Template{"ball", [](eng::GameObject& root) {
        auto& body = root.add<eng::RigidBody>();
        body.setMass(0.5f);
        root.add<game::stickPress>().rig = &body;
        auto& col = root.add<eng::CircleCollider>(0.4f);
        col.setBounciness(0.7f);
        root.add<eng::SpriteRenderer>().sprite = ballSprite();
    }});
    return t;
}

}  // namespace

Family testThings() {
    Family f;
    f.entries.push_back({1, 0, crate(), "Crate", "A wooden box: heavy, stacks and blocks.", crateSprite()});
    f.entries.push_back({1, 1, ball(), "Ball", "A bouncy rubber ball.", ballSprite()});
    return f;
}

}  // namespace content
