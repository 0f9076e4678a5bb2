#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/clock.h"

namespace {

// Steps run over `seconds` of wall-clock time at `fps` frames per second.
long stepsOver(eng::Clock& c, double seconds, int fps) {
    long steps = 0;
    const int frames = int(std::lround(seconds * fps));
    for (int i = 0; i < frames; ++i) steps += c.beginFrame(1.0f / float(fps));
    return steps;
}

TEST(Clock, SlowMotionKeepsTheStepRateOfTheWallClock) {
    // Slow motion sets the step to a quarter along with the time scale: physics must keep
    // running as many steps per real second, or the slow motion would stutter.
    for (int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        eng::Clock normal;
        eng::Clock slow;
        slow.setSpeed(0.25f);
        for (int second = 1; second <= 10; ++second) {
            long a = stepsOver(normal, 1.0, fps);
            long b = stepsOver(slow, 1.0, fps);
            EXPECT_EQ(a, b) << "second " << second;
            EXPECT_NEAR(a, 50, 1) << "second " << second;
        }
    }
}

TEST(Clock, FrameTimeIsScaledAndBothTimesAccumulate) {
    eng::Clock c;
    c.setTimeScale(0.5f);
    c.beginFrame(0.1f);
    c.beginFrame(0.1f);
    EXPECT_FLOAT_EQ(c.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(c.unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(c.time(), 0.1, 1e-6);
    EXPECT_NEAR(c.unscaledTime(), 0.2, 1e-6);
    EXPECT_EQ(c.frameCount(), 2);
}

TEST(Clock, TimeScaleZeroFreezesPhysics) {
    eng::Clock c;
    c.setTimeScale(0);
    EXPECT_EQ(stepsOver(c, 2.0, 60), 0);
    EXPECT_EQ(c.deltaTime(), 0);
    EXPECT_NEAR(c.unscaledTime(), 2.0, 1e-4);
}

TEST(Clock, SlowFrameRunsAtMostTheCapAndDropsTheRest) {
    eng::Clock c;
    c.maxStepsPerFrame = 8;
    EXPECT_EQ(c.beginFrame(1.0f), 8);  // 50 steps were due
    EXPECT_EQ(c.beginFrame(0.0f), 0);  // and are not made up later
    EXPECT_EQ(c.beginFrame(0.02f), 1);
}

TEST(Clock, BadFrameLengthsCountAsNoTime) {
    const float bad[] = {-0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float dt : bad) {
        SCOPED_TRACE(dt);
        eng::Clock c;
        c.beginFrame(0.01f);
        EXPECT_EQ(c.beginFrame(dt), 0);
        EXPECT_EQ(c.deltaTime(), 0);
        EXPECT_NEAR(c.time(), 0.01, 1e-6);
        EXPECT_EQ(c.beginFrame(0.01f), 1);  // the accumulator was not disturbed
    }
}

TEST(Clock, SettersClampAndIgnoreNonFiniteValues) {
    eng::Clock c;
    c.setTimeScale(-1);
    EXPECT_EQ(c.timeScale(), 0);
    c.setTimeScale(1000);
    EXPECT_EQ(c.timeScale(), 100);
    c.setTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(c.timeScale(), 100);
    c.setFixedDeltaTime(0);
    EXPECT_FLOAT_EQ(c.fixedDeltaTime(), 0.0001f);
    c.setFixedDeltaTime(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(c.fixedDeltaTime(), 0.0001f);
}

}  // namespace
