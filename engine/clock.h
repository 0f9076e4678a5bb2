// Game time. Frame time is the last frame's wall-clock length times the time scale; physics
// runs in steps of fixedDeltaTime (itself in scaled seconds) fed by an accumulator of scaled
// time, so at time scale 0.25 with a 0.005 s step the same number of steps run per wall-clock
// second as at 1 with 0.02 s. At most maxStepsPerFrame steps run in one frame; time beyond that
// is dropped rather than letting a slow frame snowball.
#pragma once

namespace eng {

// The physics step at speed 1, in game seconds. At a slower speed the step is that speed times
// this (setSpeed), so a slowed world runs as many steps per wall-clock second and moves as
// smoothly; at a faster one the step stays this long and more of them run (a longer step would
// stretch joints and let fast things through).
inline constexpr float kPhysicsStep = 0.02f;

class Clock {
public:
    float deltaTime() const { return deltaTime_; }            // scaled, this frame
    float unscaledDeltaTime() const { return unscaledDt_; }
    double time() const { return time_; }                     // scaled seconds since the scene began
    double unscaledTime() const { return unscaledTime_; }
    long frameCount() const { return frames_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s);      // clamped to [0, 100]
    float fixedDeltaTime() const { return fixedDt_; }
    void setFixedDeltaTime(float s); // at least 0.0001
    // Runs the world at `scale`: the time scale, and the physics step scaled with it up to
    // kPhysicsStep.
    void setSpeed(float scale);
    int maxStepsPerFrame = 8;
    int stepsThisFrame() const { return stepsThisFrame_; }  // physics steps of the last frame

    // A paused clock stands still: frames go on (the camera and the UI still work) but they
    // carry no game time and no physics steps, whatever the time scale says. stepOnce makes the
    // next frame one physics step long, whatever its wall-clock length: exactly one step runs
    // and every timer moves on by that step (fixedDeltaTime of game time), so each press of
    // Step shows the world one step on, and a replay, whose frames may be of other lengths,
    // steps the same.
    bool paused() const { return paused_; }
    void setPaused(bool on) { paused_ = on; stepPending_ = false; }
    void stepOnce() { if (paused_) stepPending_ = true; }

    // Engine side: starts a frame of the given wall-clock length; returns how many physics
    // steps are due.
    int beginFrame(float unscaledDt);
    // How far this frame's time is past the last physics step, as a fraction of a step (0 to
    // 1): drawing puts bodies that far between their last two stepped poses.
    float interpolation() const { return alpha_; }

private:
    float deltaTime_ = 0, unscaledDt_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    long frames_ = 0;
    int stepsThisFrame_ = 0;
    float timeScale_ = 1, fixedDt_ = kPhysicsStep;
    bool paused_ = false, stepPending_ = false;
    double accumulator_ = 0;
    float alpha_ = 0;
};

}  // namespace eng
