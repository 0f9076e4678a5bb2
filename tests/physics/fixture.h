// A bare loaded scene on stub services, one physics step per frame, and a behaviour that
// writes down the contact and trigger events it gets.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"

namespace physicstest {

constexpr float kDt = 0.02f;

struct World {
    eng::Services services;
    eng::Input input;
    eng::Random random{1};
    std::unique_ptr<eng::Scene> scene = std::make_unique<eng::Scene>(services, input, random);

    World() { scene->finishLoad(); }
    eng::Physics& physics() { return scene->physics(); }

    // One frame of kDt: exactly one physics step and its events.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            input.newFrame();
            scene->frame(kDt);
        }
    }

    eng::GameObject& object(const std::string& name, eng::Vec2 at, eng::GameObject* parent = nullptr) {
        eng::GameObject& o = scene->create(name, parent);
        o.setPosition(at);
        return o;
    }
    // A wide static floor whose top is at y = top.
    eng::GameObject& floor(float top = 0) {
        eng::GameObject& o = object("floor", {0, top - 0.5f});
        o.add<eng::BoxCollider>(eng::Vec2{100, 1});
        return o;
    }
    eng::RigidBody& box(const std::string& name, eng::Vec2 at, eng::Vec2 size = {1, 1}, float mass = 1) {
        eng::GameObject& o = object(name, at);
        auto& rb = o.add<eng::RigidBody>();
        rb.setMass(mass);
        o.add<eng::BoxCollider>(size);
        return rb;
    }
    eng::RigidBody& ball(const std::string& name, eng::Vec2 at, float radius = 0.5f) {
        eng::GameObject& o = object(name, at);
        auto& rb = o.add<eng::RigidBody>();
        o.add<eng::CircleCollider>(radius);
        return rb;
    }
};

struct Event {
    std::string kind;   // enter, stay, trigger
    std::string other;  // the other collider's object
    long frame;
    size_t points;
};

struct Recorder : eng::Behaviour {
    std::vector<Event> events;
    std::function<void(const eng::Collision&)> onEnter;
    void onCollisionEnter(const eng::Collision& c) override {
        note("enter", c);
        if (onEnter) onEnter(c);
    }
    void onCollisionStay(const eng::Collision& c) override { note("stay", c); }
    void onTriggerEnter(eng::Collider& other) override {
        events.push_back({"trigger", other.gameObject().name(), clock().frameCount(), 0});
    }
    void note(const char* kind, const eng::Collision& c) {
        events.push_back({kind, c.gameObject->name(), clock().frameCount(), c.contacts.size()});
    }
    size_t count(const std::string& kind) const {
        size_t n = 0;
        for (auto& e : events) n += e.kind == kind;
        return n;
    }
};

}  // namespace physicstest
