#include "engine/clock.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Steps are counted with a little slack so that sums of float frame times that should land
// exactly on a step boundary (0.25 * 1/60 against 0.005) do not lose a step to rounding.
constexpr double kStepSlack = 1e-9;
}  // namespace

void Clock::setTimeScale(float s) {
    if (!std::isfinite(s)) return;
    timeScale_ = s < 0 ? 0 : (s > 100 ? 100 : s);
}

void Clock::setFixedDeltaTime(float s) {
    if (!std::isfinite(s)) return;
    fixedDt_ = s < 0.0001f ? 0.0001f : s;
}

void Clock::setSpeed(float scale) {
    setTimeScale(scale);
    setFixedDeltaTime(std::min(timeScale_, 1.0f) * kPhysicsStep);
}

int Clock::beginFrame(float unscaledDt) {
    // A backend hiccup (clock jump, NaN) must never reach the simulation.
    if (!std::isfinite(unscaledDt) || unscaledDt < 0) unscaledDt = 0;
    if (paused_ && !stepPending_) {
        unscaledDt_ = unscaledDt;
        deltaTime_ = 0;
        ++frames_;
        stepsThisFrame_ = 0;
        return 0;
    }
    if (paused_) {
        // A single step: one physics step of game time, the accumulator (and with it where
        // drawing sits between two steps) left as it was.
        stepPending_ = false;
        deltaTime_ = fixedDt_;
        unscaledDt_ = timeScale_ > 0 ? fixedDt_ / timeScale_ : 0;
        time_ += deltaTime_;
        unscaledTime_ += unscaledDt_;
        ++frames_;
        stepsThisFrame_ = 1;
        return 1;
    }
    unscaledDt_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDt;
    ++frames_;

    accumulator_ += double(unscaledDt) * double(timeScale_);
    const double step = fixedDt_;
    int steps = 0;
    while (accumulator_ >= step - kStepSlack) {
        accumulator_ -= step;
        if (++steps == maxStepsPerFrame) break;
    }
    // Past the cap, whole steps are dropped so a slow frame does not snowball; the fraction of
    // a step is kept.
    if (accumulator_ >= step - kStepSlack) accumulator_ = std::fmod(accumulator_, step);
    if (accumulator_ < 0) accumulator_ = 0;
    stepsThisFrame_ = steps;
    alpha_ = float(std::min(1.0, accumulator_ / step));
    return steps;
}

}  // namespace eng
