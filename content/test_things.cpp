// Two plain things to grab and throw around: a wooden crate and a rubber ball.
#include "content/catalogue.h"
#include "content/item_kit.h"
#include "content/sprite_kit.h"

namespace content {

namespace {

eng::SpritePtr crateSprite() {
    const eng::Color wood = eng::Color::hex(0xb5793a), dark = eng::Color::hex(0x7a4a1e);
    // Shapes go back to front: the 0.86 wood panel over the full dark square leaves a frame 0.07
    // wide on each side.
    std::vector<eng::Shape> s{eng::Shape::box({0, 0}, {1, 1}, dark), eng::Shape::box({0, 0}, {0.86f, 0.86f}, wood)};
    for (float y : {-0.22f, 0.22f}) s.push_back(eng::Shape::box({0, y}, {0.86f, 0.05f}, dark));
    // At 45 degrees the 1.1 long brace reaches about 0.42 from the centre along each axis, just
    // inside the panel's 0.43.
    s.push_back(eng::Shape::box({0, 0}, {1.1f, 0.08f}, dark, 45));
    return makeSprite("crate", std::move(s));
}

eng::SpritePtr ballSprite() {
    return makeSprite("ball", {eng::Shape::circle({0, 0}, 0.4f, eng::Color::hex(0xc62828)),
                               eng::Shape::box({0, 0}, {0.8f, 0.12f}, eng::Color::hex(0xfafafa)),
                               eng::Shape::circle({-0.13f, 0.14f}, 0.08f, eng::Color(1, 1, 1, 0.55f))});
}

std::vector<ItemRow> rows() {
    ItemRow crate;
    crate.name = "crate";
    crate.title = "Crate";
    crate.description = "A wooden box: heavy, stacks and blocks.";
    crate.page = 1;
    crate.mass = 2;
    // The same 1 x 1 as the drawn box; change both together, or the crate will touch things where
    // it doesn't appear to.
    crate.collider = ColliderSpec::box({1, 1});
    crate.sprite = crateSprite();

    ItemRow ball;
    ball.name = "ball";
    ball.title = "Ball";
    ball.description = "A bouncy rubber ball.";
    ball.page = 1;
    ball.mass = 0.5f;
    // Equals the radius of the red disc in ballSprite, for the same reason.
    ball.collider = ColliderSpec::circle(0.4f);
    ball.collider.bounciness = 0.7f;
    ball.collider.friction = 0.4f;
    ball.sprite = ballSprite();
    return {crate, ball};
}

}  // namespace

Family extras() {
    // The rows and their sprites are built on the first call; later calls return a copy of the
    // same family.
    static const Family family = itemFamily(rows());
    return family;
}

}  // namespace content
