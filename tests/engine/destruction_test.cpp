/*
 * Checks when a destroyed object or component is really gone and what its handles and hooks see on
 * the way. A plain destroy leaves the target usable until the frame ends, a delayed one waits in
 * scaled game time, and destroyImmediate takes effect before it returns. Each test builds a bare
 * World, acts on the scene and runs frames, then reads Ref handles, lookups or the Probe log. A
 * frame has to run between a plain destroy and the check that the target is gone, since the frame
 * is what carries it out.
 */
#include "engine/render.h"
#include "fixture.h"

using namespace eng;
using namespace enginetest;

namespace {

TEST(Handles, ReadEmptyOnceTheObjectAndItsChildrenAreGone) {
    World w;
    w.scene->finishLoad();
    GameObject& parent = w.scene->create("parent");
    GameObject& child = w.scene->create("child", &parent);
    auto& line = child.add<LineRenderer>();
    Ref<GameObject> rp(parent), rc(child);
    Ref<LineRenderer> rl(line);
    w.scene->destroy(&parent);
    EXPECT_TRUE(rp && rc && rl) << "still there until the end of the frame";
    // Scheduling the parent marks the child too, although only the parent was passed.
    EXPECT_TRUE(child.destroyScheduled());
    w.frames(1);
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rl);
    EXPECT_EQ(rp.get(), nullptr);
    EXPECT_TRUE(w.scene->objects().empty());
}

TEST(Handles, ListsOfDeadHandlesAreSafeToWalkAndClear) {
    World w;
    w.scene->finishLoad();
    std::vector<Ref<GameObject>> list;
    for (int i = 0; i < 5; ++i) list.emplace_back(w.scene->create("item" + std::to_string(i)));
    // Entry 1 dies at once and entry 3 at the end of the frame, so by the loop both handles are
    // empty and 3 of 5 are left.
    w.scene->destroyImmediate(list[1].get());
    w.scene->destroy(list[3].get());
    w.frames(1);
    int alive = 0;
    for (auto& r : list) {
        w.scene->destroy(r.get());  // a dead entry is simply skipped
        // Counted after the destroy call: a live entry still reads true, because its end waits for
        // the frame below.
        if (r) ++alive;
    }
    EXPECT_EQ(alive, 3);
    w.frames(1);
    for (auto& r : list) EXPECT_FALSE(r);
    list.clear();
}

TEST(Destruction, TwiceDoesNothing) {
    World w;
    Log log;
    GameObject& o = w.scene->create("o");
    o.add<Probe>(log, "o");
    w.scene->finishLoad();
    Ref<GameObject> r(o);
    w.scene->destroy(&o);
    w.scene->destroy(&o);
    // A delay on a later call does not put off the destroy already due this frame.
    w.scene->destroy(&o, 3);
    w.frames(1);
    // The handle gives null by now, which both calls must accept.
    w.scene->destroy(r.get());
    w.scene->destroyImmediate(r.get());
    w.frames(1);
    auto hooks = of(log, "o");
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "onDestroy"), 1);
}

TEST(Destruction, ImmediateIsUnreachableAtOnce) {
    World w;
    Log log;
    GameObject& o = w.scene->create("gone");
    o.setTag("stick");
    o.add<Probe>(log, "gone");
    GameObject& keep = w.scene->create("keep");
    keep.setTag("stick");
    w.scene->finishLoad();
    Ref<GameObject> r(o);
    w.scene->destroyImmediate(&o);
    EXPECT_FALSE(r);
    EXPECT_EQ(w.scene->find("gone"), nullptr);
    EXPECT_EQ(w.scene->findAllWithTag("stick"), std::vector<GameObject*>{&keep});
    EXPECT_EQ(w.scene->objects(), std::vector<GameObject*>{&keep});
    EXPECT_EQ(of(log, "gone").back(), "onDestroy");
    w.frames(2);  // freed at the safe point without trouble
}

TEST(Destruction, DelayCountsScaledTime) {
    World w;
    w.scene->finishLoad();
    w.scene->clock().setTimeScale(0.25f);
    Ref<GameObject> r(w.scene->create("slow"));
    w.scene->destroy(r.get(), 1.0f);
    w.frames(199);  // 3.98 s of frames, 0.995 s of game time
    EXPECT_TRUE(r);
    EXPECT_FALSE(r->destroyScheduled()) << "a delayed object is untouched until its time comes";
    // 200 frames x 0.02 s x 0.25 = 1 s of game time, which reaches the delay.
    w.frames(1);
    EXPECT_FALSE(r);
}

TEST(Destruction, ObjectsMadeAndDestroyedInOnDestroyAreHandled) {
    World w;
    Log log;
    struct Chain : Behaviour {
        Ref<GameObject> next;
        void onDestroy() override {
            // b is destroyed while a is already being torn down, so it joins the destroys of the
            // same frame.
            if (next) scene().destroy(next.get());
            scene().create("debris");
        }
    };
    GameObject& a = w.scene->create("a");
    GameObject& b = w.scene->create("b");
    b.add<Probe>(log, "b");
    a.add<Chain>().next = Ref<GameObject>(b);
    w.scene->finishLoad();
    w.scene->destroy(&a);
    w.frames(1);
    EXPECT_EQ(of(log, "b").back(), "onDestroy") << "destroyed from onDestroy, in the same frame";
    ASSERT_EQ(w.scene->objects().size(), 1u);
    EXPECT_EQ(w.scene->objects()[0]->name(), "debris");
}

TEST(Destruction, SingleComponentGoesAtEndOfFrameAndObjectStays) {
    World w;
    Log log;
    GameObject& o = w.scene->create("o");
    auto& p = o.add<Probe>(log, "p");
    o.add<LineRenderer>();
    w.scene->finishLoad();
    w.frames(1);
    w.scene->destroy(o.get<LineRenderer>());
    w.scene->destroy(&p);
    // The component can still be fetched after the call, and the Probe gets one more update before
    // its onDisable and onDestroy.
    EXPECT_NE(o.get<LineRenderer>(), nullptr);
    w.frames(1);
    EXPECT_EQ(o.get<LineRenderer>(), nullptr);
    EXPECT_EQ(o.get<Probe>(), nullptr);
    EXPECT_TRUE(o.alive());
    auto hooks = of(log, "p");
    EXPECT_EQ(std::vector<std::string>(hooks.end() - 3, hooks.end()), (std::vector<std::string>{"update", "onDisable", "onDestroy"}));
    size_t n = log.size();
    w.frames(1);
    EXPECT_EQ(log.size(), n);

    auto& line = o.add<LineRenderer>();
    Ref<LineRenderer> rl(line);
    w.scene->destroyImmediate(&line);
    EXPECT_FALSE(rl);
    EXPECT_EQ(o.get<LineRenderer>(), nullptr);
}

}  // namespace
