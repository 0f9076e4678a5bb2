// The cannon: what it swallows and what it refuses, the smoke of a load, and the shot: from
// where the cannon is and along its aim, the fired ragdoll limp, whole and registered.
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/render.h"
#include "items/top.h"
#include "ragdoll/ragdoll_layout.h"
#include "tests/items/cannon_helpers.h"

using namespace cannon_test;
namespace names = game::names;

namespace {

constexpr eng::Vec2 kCannonAt{4, -5};
constexpr float kRagdollX = -3;

struct CannonScene {
    Scenario s;
    eng::Ref<eng::GameObject> cannon;
    eng::Ref<eng::GameObject> ragdoll;

    CannonScene() {
        s.press("InventoryButton");  // the panel closed: the bin out of the way at the top
        cannon = s.spawn(std::string(names::kCannon), kCannonAt);
        ragdoll = landed(s, std::string(names::kStick), kRagdollX);
    }
    game::top& top() { return *cannon->get<game::top>(); }
    // Takes the ragdoll by its torso and drags it onto the cannon, holding on.
    void dragRagdollIn() {
        s.touchDown(torso(ragdoll.get()).position().xy());
        s.dragTo(cannon->position().xy() + eng::Vec2{0, 0.3f}, 25);
    }
    // The cannon held still where the test puts it, so that only the aim differs.
    void pin(eng::Vec2 at, float degrees) {
        auto* body = cannon->get<eng::RigidBody>();
        body->setBodyType(eng::BodyType::Kinematic);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        cannon->setPosition(eng::Vec3(at, cannon->position().z));
        cannon->setRotation(degrees);
    }
    std::vector<eng::GameObject*> ragdolls() { return named(s, names::clone(names::kStick)); }
};

TEST(Cannon, SwallowsTheHeldRagdollAndEndsTheHold) {
    CannonScene c;
    c.dragRagdollIn();
    EXPECT_TRUE(c.top().topGo);
    EXPECT_FALSE(c.ragdoll) << "the swallowed ragdoll is gone";
    EXPECT_FALSE(c.s.disp().pressedInst);
    EXPECT_EQ(c.top().stickCopy, c.s.scene().templates().find(std::string(names::kStick)));
    EXPECT_FALSE(game::stickPress::isHeld(*c.cannon));
}

// Loads the cannon, lets go, and steps until it fires; gives the time it was loaded for.
float loadAndWait(CannonScene& c, std::function<void()> whileLoaded = {}) {
    c.dragRagdollIn();
    c.s.release();
    if (whileLoaded) whileLoaded();
    float loaded = c.top().timer;
    for (int i = 0; i < 400 && c.top().topGo; ++i) {
        c.s.step();
        loaded += c.s.scene().clock().deltaTime();
    }
    return loaded;
}

eng::GameObject* partOf(eng::GameObject* root, size_t i) { return stickOf(root).part(i); }

float angleBetween(eng::Vec2 a, eng::Vec2 b) {
    return std::abs(std::atan2(eng::cross(a, b), eng::dot(a, b))) * eng::kRad2Deg;
}

float wrapDegrees(float d) { return std::remainder(d, 360.0f); }

TEST(Cannon, FiresFromWhereItIsAlongItsAimAfterTwoSeconds) {
    struct Aim {
        eng::Vec2 at;
        float degrees;
    };
    for (Aim aim : {Aim{{2, -4}, 0}, Aim{{-5, -2}, 35}, Aim{{6, -1}, -100}, Aim{{0, 0}, 180}}) {
        SCOPED_TRACE(aim.degrees);
        CannonScene c;
        eng::RecordingMixer& mixer = c.s.mixer();
        float loaded = loadAndWait(c, [&] { c.pin(aim.at, aim.degrees); });
        EXPECT_GT(loaded, 2.0f);
        EXPECT_LE(loaded, 2.0f + 1.5f * Scenario::kFrame);
        EXPECT_FLOAT_EQ(c.top().timer, 0);

        auto fired = c.ragdolls();
        ASSERT_EQ(fired.size(), 1u);
        eng::GameObject* r = fired[0];
        float turn = aim.degrees + 10;
        eng::Vec2 expected = aim.at + eng::rotated({-1.5f, 0.7f}, turn);
        EXPECT_NEAR(r->position().x, expected.x, 1e-3f);
        EXPECT_NEAR(r->position().y, expected.y, 1e-3f);
        EXPECT_NEAR(wrapDegrees(r->rotation() - turn), 0, 1e-3f);
        // The flash at the muzzle, in world axes, twice its size; the bang and a cry.
        auto flashes = named(c.s, names::clone(names::kCannonFlash));
        ASSERT_EQ(flashes.size(), 1u);
        EXPECT_NEAR(flashes[0]->position().x, aim.at.x - 1.2f, 1e-3f);
        EXPECT_NEAR(flashes[0]->position().y, aim.at.y + 0.5f, 1e-3f);
        EXPECT_EQ(flashes[0]->localScale(), (eng::Vec2{2, 2}));
        EXPECT_EQ(mixer.count("cannon"), 1u);
        EXPECT_EQ(mixer.count("cry1") + mixer.count("cry2"), 1u);

        // Every part's body, not just the figure's root, is turned with the shot and leaves
        // along the aim.
        // Every part's body, not just the figure's root, is placed and turned with the shot.
        c.s.scene().physics().syncTransforms();
        eng::GameObject* proto = c.s.scene().templates().prototype(std::string(names::kStick));
        for (size_t i = 0; i < game::ragdoll::kPartCount; ++i) {
            SCOPED_TRACE(i);
            eng::GameObject* mine = partOf(r, i);
            eng::GameObject* theirs = stickOf(proto).part(i);
            auto* body = mine->get<eng::RigidBody>();
            eng::Vec2 place = expected + eng::rotated(theirs->localPosition().xy(), turn);
            EXPECT_NEAR(body->position().x, place.x, 1e-3f);
            EXPECT_NEAR(body->position().y, place.y, 1e-3f);
            EXPECT_NEAR(wrapDegrees(body->rotation() - theirs->rotation() - turn), 0, 1e-3f);
        }
        // The figure as a whole leaves along the aim, fast (it tumbles: the push is on its head).
        c.s.step(3);
        eng::Vec2 momentum;
        float mass = 0;
        for (size_t i = 0; i < game::ragdoll::kPartCount; ++i) {
            auto* body = partOf(r, i)->get<eng::RigidBody>();
            momentum += body->velocity() * body->mass();
            mass += body->mass();
        }
        eng::Vec2 v = momentum / mass;
        EXPECT_GT(v.length(), 20);
        EXPECT_LT(angleBetween(v, expected - aim.at), 5);
    }
}

// Left free on the floor, the cannon is rocked by each shot and comes back onto its base: it
// never lies on its back, so the next figure leaves the same way as the first.
TEST(Cannon, TwoShotsRockItAndLeaveItOnItsBaseFiringTheSameWay) {
    CannonScene c;
    float tilt = 0;
    std::vector<eng::Vec2> ways;
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        if (shot > 0) c.ragdoll = landed(c.s, std::string(names::kStick), kRagdollX);
        c.dragRagdollIn();
        c.s.release();
        ASSERT_TRUE(c.top().topGo);
        while (c.top().topGo) c.s.step();
        eng::GameObject* fired = lastNamed(c.s, names::clone(names::kStick));
        ASSERT_NE(fired, nullptr);
        eng::Vec2 momentum;
        for (int i = 0; i < 90; ++i) {
            c.s.step();
            tilt = std::max(tilt, std::abs(wrapDegrees(c.cannon->rotation())));
            if (i == 3)
                for (size_t p = 0; p < game::ragdoll::kPartCount; ++p) {
                    auto* body = partOf(fired, p)->get<eng::RigidBody>();
                    momentum += body->velocity() * body->mass();
                }
        }
        ways.push_back(momentum);
        c.s.stepSeconds(2);
        EXPECT_LT(std::abs(wrapDegrees(c.cannon->rotation())), 5) << "back on its base";
        EXPECT_EQ(c.cannon->get<eng::RigidBody>()->bodyType(), eng::BodyType::Dynamic);
    }
    EXPECT_GT(tilt, 3) << "a shot rocks it";
    EXPECT_LT(tilt, 30);
    EXPECT_LT(ways[0].x, 0) << "out of the muzzle, at the left";
    EXPECT_LT(angleBetween(ways[0], ways[1]), 10);
}

// A figure flung into the cannon is taken in without shoving it: the cannon does not roll off
// and tip over while it loads, and fires along its aim.
TEST(Cannon, AFigureFlungInLoadsItWithoutTippingItOver) {
    CannonScene c;
    c.s.touchDown(torso(c.ragdoll.get()).position().xy());
    c.s.dragTo(c.cannon->position().xy() + eng::Vec2{0, 0.3f}, 4);
    for (int i = 0; i < 30 && !c.top().topGo; ++i) c.s.step();
    c.s.release();
    ASSERT_TRUE(c.top().topGo);
    const eng::Vec2 at = c.cannon->position().xy();
    float tilt = 0;
    while (c.top().topGo) {
        c.s.step();
        tilt = std::max(tilt, std::abs(wrapDegrees(c.cannon->rotation())));
    }
    EXPECT_LT(tilt, 10) << "while it loads";
    EXPECT_LT(eng::distance(c.cannon->position().xy(), at), 0.3f);
}

// Counts, at its first physics step, the pairs of its ragdoll's parts that may still collide.
struct PairWatcher : eng::Behaviour {
    bool looked = false;
    int touching = 0;
    void fixedUpdate() override {
        if (looked) return;
        looked = true;
        game::stick& st = *gameObject().get<game::stick>();
        for (size_t i = 0; i < st.childrens.size(); ++i)
            for (size_t j = i + 1; j < st.childrens.size(); ++j)
                if (!scene().physics().isIgnoring(*st.childrens[i], *st.childrens[j])) ++touching;
    }
};

TEST(Cannon, TheFiredRagdollIsLimpWholeRegisteredAndLoadableAgain) {
    CannonScene c;
    c.pin(kCannonAt + eng::Vec2{0, 2}, 0);
    loadAndWait(c);
    auto fired = c.ragdolls();
    ASSERT_EQ(fired.size(), 1u);
    eng::Ref<eng::GameObject> r = fired[0];
    game::stick& st = stickOf(r.get());
    EXPECT_FALSE(st.stay);
    EXPECT_EQ(st.health, 0);
    for (size_t i : game::ragdoll::kMotorParts) EXPECT_FALSE(partOf(r.get(), i)->get<eng::HingeJoint>()->useMotor()) << i;
    for (size_t i : game::ragdoll::kFrozenParts)
        EXPECT_FALSE(partOf(r.get(), i)->get<eng::RigidBody>()->freezeRotation()) << i;
    EXPECT_EQ(st.myCopy, c.s.scene().templates().find(std::string(names::kStick)));
    const auto& list = c.s.disp().globalList;
    EXPECT_EQ(std::count(list.begin(), list.end(), r), 1);

    // Its own parts never touch each other, from its very first physics step on (a watcher on
    // the figure looks at the pairs in that step): the push does not tear it apart, and every
    // joint still holds its two parts at their distance.
    auto& watcher = r->add<PairWatcher>();
    EXPECT_FALSE(watcher.looked);
    c.s.step(2);
    EXPECT_TRUE(watcher.looked);
    EXPECT_EQ(watcher.touching, 0) << "pairs of its own parts not ignored in its first step";
    c.s.step(40);
    eng::GameObject* proto = c.s.scene().templates().prototype(std::string(names::kStick));
    for (size_t i = 0; i < game::ragdoll::kPartCount; ++i) {
        auto* hinge = partOf(r.get(), i)->get<eng::HingeJoint>();
        if (!hinge) continue;
        eng::GameObject* other = &hinge->connectedBody()->gameObject();
        eng::GameObject* protoOther = proto->findChild(other->name());
        float want = eng::distance(stickOf(proto).part(i)->position().xy(), protoOther->position().xy());
        EXPECT_NEAR(eng::distance(partOf(r.get(), i)->position().xy(), other->position().xy()), want, 0.08f) << i;
    }

    // Once it lies still it can be taken and fired again, from the same template. Wherever it
    // landed, the camera and the cannon go there.
    c.s.stepSeconds(4);
    eng::Vec2 lies = torso(r.get()).position().xy();
    eng::GameObject& cam = c.s.scene().mainCamera()->gameObject();
    cam.setPosition(eng::Vec3(lies, cam.position().z));
    c.pin(lies + eng::Vec2{lies.x < 0 ? 3.0f : -3.0f, 1}, 0);
    c.ragdoll = r;
    c.dragRagdollIn();
    EXPECT_TRUE(c.top().topGo);
    EXPECT_EQ(c.top().stickCopy, c.s.scene().templates().find(std::string(names::kStick)));
}

TEST(Cannon, DeleteAllTakesTheFiredRagdoll) {
    CannonScene c;
    loadAndWait(c);
    auto fired = c.ragdolls();
    ASSERT_EQ(fired.size(), 1u);
    eng::Ref<eng::GameObject> r = fired[0];
    c.s.press("DeleteAll");
    c.s.step();
    EXPECT_FALSE(r);
}

// Over one load the smoke comes in pairs about every 0.4 s at the fuse end, each puff jittered
// on its own; puffs and the flash go away by themselves.
TEST(Cannon, PuffsSmokeInPairsWhileLoadedAndItsEffectsRemoveThemselves) {
    CannonScene c;
    const eng::Vec2 at{1, -3};
    c.dragRagdollIn();
    c.s.release();
    c.pin(at, 25);  // the smoke does not turn with the cannon
    std::set<eng::ObjectId> seen;
    std::vector<int> spawnFrames;
    std::set<std::pair<float, float>> places;
    for (int frame = 0; frame < 200 && c.top().topGo; ++frame) {
        c.s.step();
        int fresh = 0;
        for (eng::GameObject* puff : named(c.s, names::clone(names::kCannonSmoke))) {
            if (!seen.insert(puff->id()).second) continue;
            ++fresh;
            eng::Vec2 p = puff->position().xy();
            places.insert({p.x, p.y});
            EXPECT_NEAR(p.x, at.x + 0.8f, 0.25f + 1e-4f);
            EXPECT_NEAR(p.y, at.y + 0.1f, 0.15f + 1e-4f);
        }
        if (fresh) {
            EXPECT_EQ(fresh, 2) << "puffs come in pairs";
            spawnFrames.push_back(frame);
        }
    }
    EXPECT_GE(spawnFrames.size(), 4u);
    EXPECT_LE(spawnFrames.size(), 5u);
    for (size_t i = 1; i < spawnFrames.size(); ++i)
        EXPECT_NEAR(spawnFrames[i] - spawnFrames[i - 1], 24.5, 0.5) << "0.4 s apart, give or take a frame";
    EXPECT_EQ(places.size(), seen.size()) << "each puff has its own jitter";
    EXPECT_EQ(c.s.mixer().count("fuse"), seen.size()) << "each puff fizzes as it appears";
    auto puffs = named(c.s, names::clone(names::kCannonSmoke));
    ASSERT_FALSE(puffs.empty());
    eng::Ref<eng::GameObject> newest = puffs.back();
    float y = newest->position().y;
    c.s.step(10);
    ASSERT_TRUE(newest);
    EXPECT_GT(newest->position().y, y) << "smoke rises";
    EXPECT_FALSE(named(c.s, names::clone(names::kCannonFlash)).empty());
    c.s.stepSeconds(1.5f);
    EXPECT_TRUE(named(c.s, names::clone(names::kCannonSmoke)).empty());
    EXPECT_TRUE(named(c.s, names::clone(names::kCannonFlash)).empty());
}

// Every way of offering the cannon something it must not swallow. What was offered stays in
// the world (and in the hand, when it was held) and the cannon stays as it was.
struct Refusal {
    const char* what;
    // Makes the offer; gives the object offered (a ragdoll root or a thing).
    std::function<eng::GameObject*(CannonScene&)> offer;
    bool held;                // the offered thing is held by the finger during the offer
    bool loadedBefore = false;
};

TEST(Cannon, RefusesWhatIsNotTheHeldRagdoll) {
    const Refusal cases[] = {
        {"a ragdoll falling onto it, not held",
         [](CannonScene& c) {
             eng::GameObject* r = c.s.spawn(std::string(names::kStick2), c.cannon->position().xy() + eng::Vec2{0, 2.5f});
             c.s.step(90);
             return r;
         },
         false},
        {"a ragdoll falling onto it while another one is held",
         [](CannonScene& c) {
             c.s.touchDown(torso(c.ragdoll.get()).position().xy());
             c.s.dragTo({-6, -3}, 10);
             eng::GameObject* r = c.s.spawn(std::string(names::kStick2), c.cannon->position().xy() + eng::Vec2{0, 2.5f});
             c.s.dragTo({-6, -2}, 90);
             return r;
         },
         false},
        {"a held thing that is no body part",
         [](CannonScene& c) {
             addThing(c.s, "crateThing", "Untagged", kBoxHalf);
             eng::GameObject* t = c.s.spawn("crateThing", {0, -5.5f});
             c.s.step(30);
             c.s.touchDown(t->position().xy());
             c.s.dragTo(c.cannon->position().xy(), 25);
             return t;
         },
         true},
        {"a held thing tagged as a limb that belongs to no ragdoll",
         [](CannonScene& c) {
             addThing(c.s, "looseLimb", std::string(names::kTagStick), kBoxHalf);
             eng::GameObject* t = c.s.spawn("looseLimb", {0, -5.5f});
             c.s.step(30);
             c.s.touchDown(t->position().xy());
             c.s.dragTo(c.cannon->position().xy(), 25);
             return t;
         },
         true},
        {"a held ragdoll that names no template to fire",
         [](CannonScene& c) {
             stickOf(c.ragdoll.get()).myCopy = nullptr;
             c.dragRagdollIn();
             return c.ragdoll.get();
         },
         true},
        {"a held ragdoll while the cannon itself is dragged",
         [](CannonScene& c) {
             c.s.touchDown(torso(c.ragdoll.get()).position().xy());
             c.cannon->get<game::stickPress>()->press = true;  // both were under the finger
             c.s.dragTo({0, -2}, 40);
             return c.ragdoll.get();
         },
         true},
        {"a second held ragdoll while it is loaded",
         [](CannonScene& c) {
             eng::GameObject* second = c.s.spawn(std::string(names::kStick3), {-7, 1.5f});
             c.dragRagdollIn();
             c.s.release();
             c.s.step(kSettleFrames - 60);
             c.s.touchDown(torso(second).position().xy());
             c.s.dragTo(c.cannon->position().xy() + eng::Vec2{0, 0.3f}, 20);
             return second;
         },
         true, true},
    };
    for (const Refusal& r : cases) {
        SCOPED_TRACE(r.what);
        CannonScene c;
        eng::Ref<eng::GameObject> offered = r.offer(c);
        if (!offered) {
            ADD_FAILURE() << "the offered thing is gone";
            continue;
        }
        EXPECT_EQ(c.top().topGo, r.loadedBefore);
        if (r.held) {
            eng::GameObject* held = c.s.disp().pressedInst.get();
            EXPECT_TRUE(held && (held == offered.get() || held->parent() == offered.get())) << "still held";
            EXPECT_TRUE(held && game::stickPress::isHeld(*held));
        }
        if (r.loadedBefore) {
            // Only the first load comes out: one shot, and the refused ragdoll is still there.
            c.s.release();
            c.s.stepSeconds(2.5f);
            EXPECT_TRUE(offered);
            EXPECT_EQ(c.ragdolls().size(), 1u);
        }
    }
}

}  // namespace
