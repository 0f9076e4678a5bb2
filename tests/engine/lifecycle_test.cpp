/*
 * Checks the order in which a scene calls the hooks of its components, from awake to onDestroy.
 * Probe components append entries such as "spawner:update" to the test's log, and of() picks out
 * the hooks of a single probe to compare with an expected list. Objects made before finishLoad
 * stay silent until it runs, while those made later wake at once if active. Stepping frames then
 * brings start, fixedUpdate and update, and carries out scheduled removals at the end of a frame.
 */
#include "fixture.h"

using namespace eng;
using namespace enginetest;

namespace {

TEST(Lifecycle, SceneObjectGoesThroughEveryHookInOrder) {
    World w;
    Log log;
    GameObject& o = w.scene->create("a");
    o.add<Probe>(log, "a");
    EXPECT_TRUE(log.empty()) << "nothing runs before the scene is loaded";
    w.scene->finishLoad();
    w.frames(1);
    o.setActive(false);
    w.frames(1);  // inactive: no calls
    o.setActive(true);
    // Destroy only schedules the removal: the coming frame still runs fixedUpdate and update, and
    // onDisable and onDestroy follow them. Switching the object off and on again repeats onEnable
    // but neither awake nor start.
    w.scene->destroy(&o);
    w.frames(1);
    EXPECT_EQ(of(log, "a"), (std::vector<std::string>{"awake", "onEnable", "start", "fixedUpdate", "update",
                                                      "onDisable", "onEnable", "fixedUpdate", "update",
                                                      "onDisable", "onDestroy"}));
}

TEST(Lifecycle, SpawnedHierarchyWakesWholeBeforeEnablingAndStartsBeforeFirstStep) {
    World w;
    Log log;
    w.scene->finishLoad();
    Template t{"Thing", [&](GameObject& root) {
                   root.add<Probe>(log, "root");
                   GameObject& child = root.scene().create("child", &root);
                   child.add<Probe>(log, "child");
               }};
    GameObject& spawner = w.scene->create("spawner");
    auto& p = spawner.add<Probe>(log, "spawner");
    bool once = false;
    p.onUpdate = [&] {
        // The spawner updates in both frames, so without this guard the second one would spawn
        // another Thing and add its hooks to the log.
        if (once) return;
        once = true;
        w.scene->spawn(t, {1, 2, 0});
        log.push_back("spawned");
    };
    w.frames(2);
    // The probe logs its update before it calls onUpdate, so the first such entry stands just
    // ahead of all that the spawn logs; adding one skips the entry itself.
    std::vector<std::string> sinceSpawn(std::find(log.begin(), log.end(), "spawner:update") + 1, log.end());
    EXPECT_EQ(sinceSpawn, (Log{"root:awake", "child:awake", "root:onEnable", "child:onEnable", "spawned",
                               // next frame: starts first, then the step and the updates
                               "root:start", "child:start", "spawner:fixedUpdate", "root:fixedUpdate",
                               "child:fixedUpdate", "spawner:update", "root:update", "child:update"}));
}

TEST(Lifecycle, InactiveChildWakesWhenFirstActivated) {
    World w;
    Log log;
    w.scene->finishLoad();
    Template t{"Hat", [&](GameObject& root) {
                   GameObject& child = root.scene().create("gun", &root);
                   child.add<Probe>(log, "gun");
                   // Switched off while the template is still building, before the hierarchy
                   // wakes, so the spawn does not even run awake on it.
                   child.setActive(false);
               }};
    GameObject& hat = w.scene->spawn(t, {});
    w.frames(1);
    EXPECT_TRUE(log.empty());
    hat.child(0)->setActive(true);
    EXPECT_EQ(of(log, "gun"), (std::vector<std::string>{"awake", "onEnable"}));
    w.frames(1);
    EXPECT_EQ(of(log, "gun").at(2), "start");
}

TEST(Lifecycle, DisabledBeforeStartStartsWhenEnabled) {
    World w;
    Log log;
    GameObject& o = w.scene->create("a");
    auto& p = o.add<Probe>(log, "a");
    p.setEnabled(false);
    w.scene->finishLoad();
    w.frames(2);
    EXPECT_EQ(of(log, "a"), (std::vector<std::string>{"awake"})) << "awake runs on an active object even when disabled";
    p.setEnabled(true);
    w.frames(1);
    EXPECT_EQ(of(log, "a"), (std::vector<std::string>{"awake", "onEnable", "start", "fixedUpdate", "update"}));
}

TEST(Lifecycle, ComponentAddedToLiveObjectIsLiveAtOnce) {
    World w;
    Log log;
    w.scene->finishLoad();
    // No frame runs in this test: the scene is already loaded, so add itself must bring awake and
    // onEnable.
    GameObject& o = w.scene->create("late");
    auto& p = o.add<Probe>(log, "late");
    EXPECT_TRUE(p.isLive());
    EXPECT_EQ(of(log, "late"), (std::vector<std::string>{"awake", "onEnable"}));
}

TEST(Lifecycle, DestroyedInUpdateStaysUsableUntilEndOfFrame) {
    World w;
    Log log;
    GameObject& victim = w.scene->create("victim");
    victim.add<Probe>(log, "victim");
    GameObject& killer = w.scene->create("killer");
    auto& k = killer.add<Probe>(log, "killer");
    Ref<GameObject> ref(victim);
    bool seenAfterDestroy = false;
    k.onUpdate = [&] {
        // The killer still updates in the frame after the removal, but the reference is empty by
        // then and there is nothing left to destroy.
        if (!ref) return;
        w.scene->destroy(ref.get());
        seenAfterDestroy = ref && ref->destroyScheduled() && w.scene->find("victim");
    };
    w.scene->finishLoad();
    w.frames(1);
    EXPECT_TRUE(seenAfterDestroy);
    EXPECT_FALSE(ref);
    auto v = of(log, "victim");
    EXPECT_EQ(std::vector<std::string>(v.end() - 2, v.end()), (std::vector<std::string>{"onDisable", "onDestroy"}));
    size_t before = log.size();
    w.frames(1);
    EXPECT_TRUE(of(Log(log.begin() + long(before), log.end()), "victim").empty());
}

}  // namespace

namespace {

TEST(Lifecycle, UpdateLoopSurvivesObjectsMadeAndRemovedDuringIt) {
    World w;
    Log log;
    GameObject& first = w.scene->create("first");
    auto& p = first.add<Probe>(log, "first");
    GameObject& later = w.scene->create("later");
    later.add<Probe>(log, "later");
    w.scene->finishLoad();
    Template t{"Newcomer", [&](GameObject& root) { root.add<Probe>(log, "new"); }};
    int frame = 0;
    p.onUpdate = [&] {
        if (++frame != 2) return;
        // Both objects update in frame 1; in frame 2 this one goes while the loop still stands at
        // first, so its count stays at 1.
        w.scene->destroyImmediate(&later);
        for (int i = 0; i < 50; ++i) w.scene->spawn(t, {});  // enough to move the lists around
        w.scene->destroyImmediate(&first);                    // even the one running now
    };
    w.frames(3);
    auto l = of(log, "later");
    EXPECT_EQ(std::count(l.begin(), l.end(), "update"), 1) << "removed before its turn in frame 2";
    auto n = of(log, "new");
    EXPECT_EQ(std::count(n.begin(), n.end(), "start"), 50);
    EXPECT_EQ(std::count(n.begin(), n.end(), "update"), 50) << "only in frame 3";
    // The fifty newcomers alone remain, both original objects having been removed.
    EXPECT_EQ(w.scene->objects().size(), 50u);
}

}  // namespace
