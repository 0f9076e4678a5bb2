/*
 * Checks when a waiting coroutine resumes, and that it ends unresumed once its owner is gone.
 * Waiter's coroutines note the frame count each time they run on, and a FrameGuard local in some
 * of them sets a flag when the coroutine frame is freed, whether it finished or was dropped
 * midway. The tests start them through startRoutine, step frames, and compare the noted counts and
 * flags.
 */
#include "fixture.h"

using namespace eng;
using namespace enginetest;

namespace {

// Tells when the coroutine frame holding it is freed.
struct FrameGuard {
    // Must outlive the coroutine frame, because the destructor writes through it.
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

struct Waiter : Behaviour {
    std::vector<long> resumedAt;  // frame counts
    bool freed = false;
    Routine waitSeconds(float s) {
        FrameGuard g{&freed};
        co_await WaitSeconds{s};
        resumedAt.push_back(clock().frameCount());
        co_await WaitSeconds{s};
        resumedAt.push_back(clock().frameCount());
    }
    Routine waitUntil(const bool* flag) {
        FrameGuard g{&freed};
        co_await WaitUntil{[flag] { return *flag; }};
        resumedAt.push_back(clock().frameCount());
    }
    // The flag comes from the caller instead of the member, so a test can still read it after this
    // behaviour has been destroyed.
    Routine waitUntilNoting(const bool* flag, bool* frameFreed) {
        FrameGuard g{frameFreed};
        co_await WaitUntil{[flag] { return *flag; }};
        resumedAt.push_back(clock().frameCount());
    }
    Routine nextFrames() {
        resumedAt.push_back(clock().frameCount());
        co_await NextFrame{};
        resumedAt.push_back(clock().frameCount());
        co_await NextFrame{};
        resumedAt.push_back(clock().frameCount());
    }
};

TEST(Routines, WaitSecondsCountsScaledTime) {
    // At scale 1 a frame adds 0.02 s, so 0.1 s takes 5 frames; at scale 0.25 it adds 0.005 s, so 1
    // s takes 200. A wait of zero still costs one frame.
    struct Case {
        float timeScale, wait;
        long frames;  // at 0.02 s per frame
    } cases[] = {{1, 0.1f, 5}, {0.25f, 1, 200}, {1, 0, 1}};
    for (auto c : cases) {
        World w;
        w.scene->finishLoad();
        w.scene->clock().setTimeScale(c.timeScale);
        auto& b = w.scene->create("w").add<Waiter>();
        b.startRoutine(b.waitSeconds(c.wait));
        w.frames(int(c.frames) * 2 + 1);
        EXPECT_EQ(b.resumedAt, (std::vector<long>{c.frames, c.frames * 2})) << "scale " << c.timeScale << " wait " << c.wait;
        EXPECT_TRUE(b.freed);
    }
}

TEST(Routines, WaitUntilAndNextFrame) {
    World w;
    w.scene->finishLoad();
    auto& b = w.scene->create("w").add<Waiter>();
    bool ready = false;
    b.startRoutine(b.waitUntil(&ready));
    w.frames(3);
    EXPECT_TRUE(b.resumedAt.empty());
    ready = true;
    w.frames(1);
    EXPECT_EQ(b.resumedAt, std::vector<long>{4});

    auto& n = w.scene->create("n").add<Waiter>();
    n.startRoutine(n.nextFrames());  // runs at once to its first wait
    EXPECT_EQ(n.resumedAt, std::vector<long>{4});
    w.frames(2);
    EXPECT_EQ(n.resumedAt, (std::vector<long>{4, 5, 6}));
}

TEST(Routines, EndWithTheirObjectWithoutResuming) {
    World w;
    w.scene->finishLoad();
    GameObject& o = w.scene->create("owner");
    auto& b = o.add<Waiter>();
    bool ready = false;
    b.startRoutine(b.waitUntil(&ready));
    // Lives on another object, so the routine's record can be read after the owner died.
    GameObject& other = w.scene->create("other");
    auto& watcher = other.add<Waiter>();
    w.scene->startRoutine(o, watcher.waitSeconds(0.1f));
    w.frames(5);
    ASSERT_EQ(watcher.resumedAt.size(), 1u);
    w.scene->destroy(&o);
    ready = true;
    // The second 0.1 s wait would end at frame 10, so running on to frame 15 would show a routine
    // that had outlived its owner.
    w.frames(10);
    EXPECT_EQ(watcher.resumedAt.size(), 1u) << "not resumed after its owner died";
    EXPECT_TRUE(watcher.freed);
}

// The routine's frame writes into its behaviour: destroying the behaviour alone must end it.
TEST(Routines, EndWithTheirBehaviourDestroyedAlone) {
    World w;
    w.scene->finishLoad();
    GameObject& o = w.scene->create("owner");
    auto& b = o.add<Waiter>();
    bool ready = false, frameFreed = false;
    b.startRoutine(b.waitUntilNoting(&ready, &frameFreed));
    w.frames(2);
    w.scene->destroy(&b);
    w.frames(1);
    EXPECT_TRUE(frameFreed);
    // Were the routine still waiting, this would resume it and have it write to resumedAt in the
    // destroyed behaviour.
    ready = true;
    w.frames(3);
    EXPECT_TRUE(o.alive());
}

}  // namespace
