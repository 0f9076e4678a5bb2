// Drawing between physics steps: frames come at their own rate, bodies step at theirs, and what
// is drawn must move evenly while what the game reads stays the stepped pose.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render.h"
#include "fixture.h"

using namespace eng;
using namespace physicstest;

namespace {

// A body with a sprite, flying without gravity; and a drawer kept beside it by code.
struct Flight {
    World w;
    RigidBody* rb;
    GameObject* shadow;
    DrawList list;

    explicit Flight(Vec2 velocity, float spin = 0) {
        w.physics().setGravity({0, 0});
        rb = &w.box("thrown", {0, 0}, {0.5f, 0.5f});
        rb->setVelocity(velocity);
        rb->setAngularVelocity(spin);
        rb->setAngularDamping(0);
        auto sprite = std::make_shared<Sprite>();
        sprite->shapes.push_back(Shape::circle({0, 0}, 0.25f, Color::white()));
        rb->gameObject().add<SpriteRenderer>().sprite = sprite;
        shadow = &w.object("shadow", {0, -1});
        auto& r = shadow->add<SpriteRenderer>();
        r.sprite = sprite;
        r.drawnWith = &rb->gameObject();
    }
    void frame(float dt) {
        w.input.newFrame();
        w.scene->frame(dt);
        // The shadow's code places it under the body, as a health bar is placed over a head.
        shadow->setPosition(rb->gameObject().position().xy() + Vec2{0, -1});
        w.scene->buildDrawList(list);
    }
    // The drawn pose of the body's sprite, then of the shadow's.
    const SpriteDraw& drawn(size_t which = 0) const { return list.sprites.at(which); }
};

struct RateCase {
    const char* name;
    float frameDt;    // wall-clock frame length
    float timeScale;
    float stepDt;     // physics step, in scaled seconds
};

}  // namespace

TEST(Interpolation, AThrownBodyIsDrawnMovingTheSameDistanceEveryFrame) {
    const RateCase cases[] = {
        {"60 frames a second, 50 steps", 1.0f / 60, 1, 0.02f},
        {"slow motion: a quarter speed, 0.005 s steps", 1.0f / 60, 0.25f, 0.005f},
        {"144 frames a second", 1.0f / 144, 1, 0.02f},
        {"40 frames a second: some frames run two steps", 1.0f / 40, 1, 0.02f},
    };
    const Vec2 v{12, 3};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Flight f(v, 90);
        f.w.scene->clock().setTimeScale(c.timeScale);
        f.w.scene->clock().setFixedDeltaTime(c.stepDt);
        // Until the first step there is nothing to draw between: the body waits at its start.
        while (f.w.scene->clock().time() < 2 * c.stepDt) f.frame(c.frameDt);
        Vec2 last = f.drawn().position, lastShadow = f.drawn(1).position;
        float lastTurn = f.drawn().rotation;
        const Vec2 perFrame = v * (c.frameDt * c.timeScale);
        int stillFrames = 0;
        for (int i = 0; i < 60; ++i) {
            Vec2 stepped = f.rb->gameObject().position().xy();
            f.frame(c.frameDt);
            Vec2 now = f.drawn().position;
            EXPECT_NEAR(now.x - last.x, perFrame.x, 1e-3f) << "frame " << i;
            EXPECT_NEAR(now.y - last.y, perFrame.y, 1e-3f) << "frame " << i;
            EXPECT_NEAR(f.drawn().rotation - lastTurn, 90 * c.frameDt * c.timeScale, 1e-2f) << "frame " << i;
            Vec2 shadow = f.drawn(1).position;
            EXPECT_NEAR(shadow.x - lastShadow.x, perFrame.x, 1e-3f) << "the shadow keeps up, frame " << i;
            // The game reads where the last step left the body: it only moves when a step ran.
            stillFrames += f.rb->gameObject().position().xy() == stepped;
            last = now;
            lastShadow = shadow;
            lastTurn = f.drawn().rotation;
        }
        if (c.frameDt * c.timeScale < c.stepDt) {
            EXPECT_GT(stillFrames, 0) << "frames without a step leave the body be";
        }
    }
}

TEST(Interpolation, ABodyPlacedByCodeIsDrawnThereWithNoTrailFromWhereItWas) {
    Flight f({12, 0});
    for (int i = 0; i < 7; ++i) f.frame(1.0f / 60);
    const Vec2 to{-30, 8};
    f.rb->gameObject().setPosition(to);
    // Before the next step: drawn where code put it.
    f.w.scene->buildDrawList(f.list);
    EXPECT_EQ(f.drawn().position.x, to.x);
    EXPECT_EQ(f.drawn().position.y, to.y);
    // From then on every frame is drawn on the body's way from the new place, never between.
    Vec2 last = to;
    for (int i = 0; i < 12; ++i) {
        f.frame(1.0f / 60);
        Vec2 now = f.drawn().position;
        EXPECT_GE(now.x, last.x - 1e-4f) << "frame " << i;
        EXPECT_LT(now.x - last.x, 12.0f / 60 + 1e-3f) << "frame " << i;
        EXPECT_NEAR(now.y, to.y, 1e-4f);
        last = now;
    }
}

TEST(Interpolation, AResolvedBodyIsDrawnExactlyWhereItRests) {
    World w;
    w.floor();
    RigidBody& rb = w.box("crate", {0, 0.5f});
    auto sprite = std::make_shared<Sprite>();
    sprite->shapes.push_back(Shape::box({0, 0}, {1, 1}, Color::white()));
    rb.gameObject().add<SpriteRenderer>().sprite = sprite;
    DrawList list;
    for (int i = 0; i < 200; ++i) {
        w.input.newFrame();
        w.scene->frame(1.0f / 60);
    }
    ASSERT_FALSE(rb.isAwake());
    w.scene->buildDrawList(list);
    EXPECT_EQ(list.sprites.at(0).position.x, rb.gameObject().position().x);
    EXPECT_EQ(list.sprites.at(0).position.y, rb.gameObject().position().y);
}
