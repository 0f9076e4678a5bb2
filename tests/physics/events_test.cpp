/*
 * Checks what behaviours are told about contacts and triggers. Recorder components log the events
 * their object receives, with the kind, the other object, the number of points and the frame, and
 * the tests step the world and compare the logs. Events are delivered after the physics step, so
 * handlers may create and destroy objects, even ones whose events are still waiting. Several tests
 * rely on a touch giving one enter and then one stay per step until it ends.
 */
#include "fixture.h"

using namespace eng;
using namespace physicstest;

namespace {

TEST(Events, EnterOnceThenStayEveryStepWhileTouching) {
    World w;
    auto& floorLog = w.floor(0).add<Recorder>();
    RigidBody& box = w.box("box", {0, 1});
    auto& log = box.gameObject().add<Recorder>();
    w.steps(60);
    // Asserted, not merely expected, because the lines below index into events and an empty log
    // has no first entry.
    ASSERT_EQ(log.count("enter"), 1u);
    EXPECT_EQ(log.events[0].other, "floor");
    EXPECT_EQ(log.events[0].points, 2u) << "a box flat on the floor touches at two points";
    // The landing step is taken from the log instead of being fixed. If the box landed at frame
    // 20, the stays would run from 21 to 60, which is 60 - 20 = 40 of them.
    const long landed = log.events[0].frame;
    ASSERT_EQ(log.count("stay"), size_t(60 - landed)) << "one stay per step after the enter";
    // The count alone could hide a skipped step made up for by a double one. Matching each frame
    // to its index rules that out.
    for (size_t i = 1; i < log.events.size(); ++i) EXPECT_EQ(log.events[i].frame, landed + long(i));
    EXPECT_EQ(floorLog.count("enter"), 1u) << "both sides are told";
    EXPECT_EQ(floorLog.events[0].other, "box");

    // Lifted away, the stays stop; landing again is a new enter.
    box.gameObject().setPosition(Vec2{0, 3});
    log.events.clear();
    w.steps(5);
    EXPECT_TRUE(log.events.empty());
    w.steps(60);
    EXPECT_EQ(log.count("enter"), 1u);
}

TEST(Events, ContactPointsAndNormalFaceTheReceiver) {
    World w;
    GameObject& floor = w.floor(0);
    RigidBody& box = w.box("box", {0, 1});
    std::vector<Collision> seen;
    auto& rec = box.gameObject().add<Recorder>();
    // Each Collision is copied out of the handler so that it can be examined once the stepping is
    // over.
    rec.onEnter = [&](const Collision& c) { seen.push_back(c); };
    w.steps(60);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].gameObject, &floor);
    EXPECT_EQ(seen[0].rigidbody, nullptr) << "the floor is static";
    // Seen from the receiver, otherCollider is its own collider, while gameObject and rigidbody
    // describe the opposite side.
    EXPECT_EQ(seen[0].otherCollider, box.gameObject().get<BoxCollider>());
    for (auto& p : seen[0].contacts) {
        EXPECT_NEAR(p.point.y, 0, 0.02f);
        EXPECT_NEAR(p.normal.y, 1, 1e-4f) << "from the floor towards the box";
    }
    // The velocity is that of the other side minus the receiver's own: the floor's 0 minus a
    // downward, negative speed gives a positive y.
    EXPECT_GT(seen[0].relativeVelocity.y, 0) << "the floor comes up at the falling box";
}

TEST(Events, HandlersMayDestroyAndSpawnAtOnceAndTheDeadHearNothing) {
    World w;
    w.floor(0);
    RigidBody& a = w.ball("a", {0, 3});
    RigidBody& b = w.ball("b", {0, 1.5f});
    b.setGravityScale(0);
    int enters = 0, spawned = 0;
    for (RigidBody* rb : {&a, &b}) {
        auto& rec = rb->gameObject().add<Recorder>();
        // self is captured by value because rb is the loop variable and is gone when the handler
        // runs. The counters are captured by reference and outlive the steps.
        rec.onEnter = [&, self = &rb->gameObject()](const Collision& c) {
            ++enters;
            EXPECT_TRUE(c.collider->alive());
            if (c.gameObject->name() == "floor") return;
            // The contact concerns both balls, but the first handler to run destroys the other
            // ball, whose own handler must then stay silent. That gives one enter here and one
            // more when the survivor reaches the floor.
            w.scene->destroyImmediate(c.gameObject);
            // Making bodies here is fine: the step is over.
            w.ball("debris" + std::to_string(spawned++), self->position().xy() + Vec2{3, 0});
        };
    }
    w.steps(60);
    EXPECT_EQ(enters, 2) << "one side destroys the other; then the survivor meets the floor";
    EXPECT_EQ(spawned, 1);
    // The survivor and one piece of debris. The floor is static and has no body to count.
    EXPECT_EQ(w.physics().bodyCount(), 2u);
}

TEST(Events, TriggersTellBothSidesOnceAndNeverCollide) {
    World w;
    GameObject& zone = w.object("zone", {0, 0});
    zone.add<BoxCollider>(Vec2{4, 1}).setTrigger(true);
    auto& zoneLog = zone.add<Recorder>();
    RigidBody& ball = w.ball("ball", {0, 2});
    auto& ballLog = ball.gameObject().add<Recorder>();
    w.steps(60);
    EXPECT_LT(ball.position().y, -1) << "fell through the trigger";
    // One entry for the whole passage: the steps the ball spends inside the zone add nothing.
    ASSERT_EQ(ballLog.events.size(), 1u);
    EXPECT_EQ(ballLog.events[0].kind, "trigger");
    EXPECT_EQ(ballLog.events[0].other, "zone");
    ASSERT_EQ(zoneLog.events.size(), 1u);
    EXPECT_EQ(zoneLog.events[0].other, "ball");
}

TEST(Events, TheBodysObjectHearsAboutItsChildrensColliders) {
    World w;
    w.floor(0);
    GameObject& body = w.object("body", {0, 1});
    body.add<RigidBody>();
    auto& bodyLog = body.add<Recorder>();
    GameObject& foot = w.object("foot", {0, 0.5f}, &body);
    foot.add<BoxCollider>(Vec2{1, 0.2f});
    auto& footLog = foot.add<Recorder>();
    // A second recorder on the same object, so being disabled has to silence one behaviour without
    // silencing its neighbour.
    auto& off = foot.add<Recorder>();
    off.setEnabled(false);
    w.steps(60);
    EXPECT_EQ(bodyLog.count("enter"), 1u);
    EXPECT_EQ(footLog.count("enter"), 1u);
    EXPECT_TRUE(off.events.empty()) << "a disabled behaviour hears nothing";
}

TEST(Events, IgnoredPairsPassThroughUntilRestoredAndGoWithTheCollider) {
    World w;
    GameObject& floor = w.floor(0);
    auto& floorCol = *floor.get<BoxCollider>();
    RigidBody& box = w.box("box", {0, 0.5f});
    auto& boxCol = *box.gameObject().get<BoxCollider>();
    auto& log = box.gameObject().add<Recorder>();
    // Stands on the same floor throughout, which shows that ignoring concerns one pair and not the
    // floor as a whole.
    RigidBody& other = w.box("other", {5, 0.5f});
    w.steps(10);
    ASSERT_EQ(log.count("enter"), 1u);

    // Ignoring ends a contact that is already there.
    w.physics().ignoreCollision(boxCol, floorCol);
    // The colliders are passed in the opposite order from the call above: the pair has no
    // direction.
    EXPECT_TRUE(w.physics().isIgnoring(floorCol, boxCol));
    log.events.clear();
    w.steps(40);
    EXPECT_TRUE(log.events.empty());
    EXPECT_LT(box.position().y, -0.5f) << "fell through";
    EXPECT_NEAR(other.position().y, 0.5f, 0.02f) << "others still stand";

    w.physics().ignoreCollision(boxCol, floorCol, false);
    EXPECT_FALSE(w.physics().isIgnoring(boxCol, floorCol));
    box.gameObject().setPosition(Vec2{0, 2});
    // The box has gained speed while falling through the floor; it is put back above it and
    // stopped so that it lands from rest.
    box.setVelocity({0, 0});
    w.steps(60);
    EXPECT_NEAR(box.position().y, 0.5f, 0.02f) << "collides again";

    w.physics().ignoreCollision(boxCol, floorCol);
    w.scene->destroyImmediate(&box.gameObject());
    EXPECT_FALSE(w.physics().isIgnoring(boxCol, floorCol)) << "the entry went with the box";
    w.steps(1);
}

}  // namespace

namespace {

TEST(Events, BehavioursAddedOrEnabledLaterHearTheNextStep) {
    World w;
    w.floor(0);
    RigidBody& box = w.box("box", {0, 0.5f});
    auto& late = box.gameObject().add<Recorder>();
    late.setEnabled(false);
    w.steps(5);
    EXPECT_TRUE(late.events.empty());
    late.setEnabled(true);
    auto& added = box.gameObject().add<Recorder>();
    // The box has been resting since the first steps, so the enter is long past. Both recorders
    // join in the middle of the contact and hear a stay.
    w.steps(1);
    EXPECT_EQ(late.count("stay"), 1u);
    EXPECT_EQ(added.count("stay"), 1u);
}

TEST(Events, StaysKeepTheirPointsWhenAHandlerEndsOtherContacts) {
    World w;
    w.floor(0);
    RigidBody& first = w.box("first", {-4, 0.5f});
    std::vector<GameObject*> victims;
    RigidBody& killer = w.box("killer", {0, 0.5f});
    RigidBody& last = w.box("last", {4, 0.5f});
    for (int i = 0; i < 10; ++i) victims.push_back(&w.box("victim", {8 + 2.0f * float(i), 0.5f}).gameObject());
    auto& a = first.gameObject().add<Recorder>();
    auto& b = last.gameObject().add<Recorder>();
    // Destroys one further box per stay, last one first, so contacts end while other stays of the
    // same step may still be waiting to be reported.
    struct Killer : Recorder {
        std::vector<GameObject*>* victims = nullptr;
        void onCollisionStay(const Collision& c) override {
            Recorder::onCollisionStay(c);
            if (victims->empty()) return;
            scene().destroyImmediate(victims->back());
            victims->pop_back();
        }
    };
    auto& k = killer.gameObject().add<Killer>();
    // Must be set before stepping, since the handler follows the pointer without a null check.
    k.victims = &victims;
    w.steps(12);
    EXPECT_TRUE(victims.empty());
    for (const Recorder* r : {&a, &b}) {
        // All boxes start on the floor, so step 1 gives the enter and steps 2 to 12 the 11 stays.
        // The killer needs ten of its own to use up the ten victims.
        EXPECT_EQ(r->count("stay"), 11u);
        for (const Event& e : r->events) EXPECT_EQ(e.points, 2u) << e.kind << " at frame " << e.frame;
    }
}

}  // namespace

namespace {

// A capsule is several Box2D shapes; a tilted one lands on one end and then lies down, so its
// pieces start touching at different steps. The pair is still one contact.
TEST(Events, AColliderOfSeveralPiecesEntersOncePerTouch) {
    World w;
    w.floor(0);
    GameObject& o = w.object("capsule", {0, 1.5f});
    // The round ends are centred 2.5 apart, so at 20 degrees one hangs about 0.86 higher than the
    // other and touches the floor later. That second touch must not count as another enter.
    o.setRotation(20);
    o.add<RigidBody>();
    o.add<CapsuleCollider>(Vec2{3, 0.5f});
    auto& log = o.add<Recorder>();
    w.steps(120);
    EXPECT_NEAR(o.rotation(), 0, 1) << "it lies flat";
    EXPECT_EQ(log.count("enter"), 1u);
}

}  // namespace

namespace {
// Overrides a single hook, as does the next struct with the other one, so each shows that
// listening to one kind of event does not depend on the other.
struct EntersOnly : eng::Behaviour {
    int enters = 0;
    void onCollisionEnter(const eng::Collision&) override { ++enters; }
};
struct StaysOnly : eng::Behaviour {
    int stays = 0;
    void onCollisionStay(const eng::Collision&) override { ++stays; }
};
struct Deaf : eng::Behaviour {};
}  // namespace

// Behaviours that do not listen to contacts are left out, and so is the work of telling them;
// learning that one class does not listen changes nothing for the others.
TEST(Events, EachBehaviourHearsTheHooksItHasAndOnlyThose) {
    World w;
    w.floor(0);
    RigidBody& a = w.box("a", {0, 1});
    auto& enters = a.gameObject().add<EntersOnly>();
    auto& stays = a.gameObject().add<StaysOnly>();
    a.gameObject().add<Deaf>();
    RigidBody& b = w.box("b", {3, 1});
    b.gameObject().add<Deaf>();
    w.steps(40);
    EXPECT_EQ(enters.enters, 1);
    EXPECT_GT(stays.stays, 10);
    // A listener joins later, on an object whose only behaviour was found deaf.
    auto& late = b.gameObject().add<Recorder>();
    // Lifting the box ends the old contact, so falling back produces an enter the new recorder can
    // hear. Left on the floor it would get only stays.
    b.gameObject().setPosition(Vec2{3, 2});
    w.steps(40);
    EXPECT_EQ(late.count("enter"), 1u);
    EXPECT_GT(late.count("stay"), 10u);
}
