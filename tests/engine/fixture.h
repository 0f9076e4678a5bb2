// A bare scene on stub services, and a behaviour that writes down every hook it gets.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace enginetest {

using Log = std::vector<std::string>;

// Writes each hook into a shared log as "label:hook", so one log keeps the order of hooks across
// several objects.
struct Probe : eng::Behaviour {
    Probe(Log& log, std::string label) : log_(&log), label_(std::move(label)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        // Optional code of the test, run after the update is logged.
        if (onUpdate) onUpdate();
    }
    void fixedUpdate() override { note("fixedUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onSceneUnload() override { note("onSceneUnload"); }
    void onPointerEnter() override { note("enter"); }
    void onPointerExit() override { note("exit"); }
    void onPointerOver() override { note("over"); }

    std::function<void()> onUpdate;
    void note(const char* hook) { log_->push_back(label_ + ":" + hook); }

private:
    // Not owned: the log must live as long as the probe can still get hooks.
    Log* log_;
    std::string label_;
};

// Entries of the log that start with a label, without it.
inline std::vector<std::string> of(const Log& log, const std::string& label) {
    std::vector<std::string> out;
    // The colon is part of the match, so label "p" does not take entries of "parent".
    // "stick:awake" comes back as "awake".
    for (auto& e : log)
        if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
}

struct World {
    eng::Services services;
    eng::Input input;
    eng::Random random{1};
    // Declared last because it is built from the three members above, and so goes away before
    // them.
    std::unique_ptr<eng::Scene> scene = std::make_unique<eng::Scene>(services, input, random);

    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            // Input moves on first, so the scene runs with the new frame's input.
            input.newFrame(dt);
            scene->frame(dt);
        }
    }
};

}  // namespace enginetest
