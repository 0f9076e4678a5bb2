// The ropes' picture for the docs, a run of frames: frame N of the run "ropes" is ropes-N.png.
// (The docs' other pictures are played from docs/play/ by scripts/docs-pictures.sh.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/pictures/picture.h"
#include "tests/support/helpers.h"
#include "world/names.h"
#include "world/rope_tool.h"

using namespace support;
namespace names = game::names;

namespace {

class Film {
public:
    explicit Film(std::string run) : run_(std::move(run)) {}
    bool ok() const { return picture_.ok(); }
    const std::string& why() const { return picture_.why(); }
    void shoot(Scenario& s, int frame) {
        EXPECT_TRUE(picture_.save(s, run_ + "-" + std::to_string(frame) + ".png")) << picture_.why();
    }
    // `frames` frames, a picture every `every`.
    void roll(Scenario& s, int frames, int every) {
        for (int f = 0; f < frames; ++f) {
            if (f % every == 0) shoot(s, f);
            s.step();
        }
    }

private:
    Picture picture_;
    std::string run_;
};

ScenarioOptions background(int bg) {
    ScenarioOptions o;
    o.settings = {{"bg", bg}};
    return o;
}

// Puts a ragdoll where its head is at `head`, lying limp.
void placeLimp(eng::GameObject* root, eng::Vec2 head) {
    eng::Vec2 now = stickOf(root).part(0)->position().xy();
    for (size_t i = 0; i < game::ragdoll::kPartCount; ++i) {
        eng::GameObject* p = stickOf(root).part(i);
        p->setPosition(eng::Vec3(p->position().xy() + (head - now), p->position().z));
        p->get<eng::RigidBody>()->setVelocity({0, 0});
    }
    stickOf(root).stayOff();
}

// Two limp ragdolls swing on ropes from a crate held up high; a third hangs from the second.
TEST(Items, Ropes) {
    Scenario s(background(1));
    Film film("ropes");
    ASSERT_TRUE(film.ok()) << film.why();
    s.press("InventoryButton");
    eng::GameObject* left = s.spawn(std::string(names::kStick), {-5, 1.5f});
    eng::GameObject* right = s.spawn(std::string(names::kStick3), {3, 1.5f});
    eng::GameObject* low = s.spawn(std::string(names::kStick4), {6, 1.5f});
    eng::GameObject* crate = s.spawn("crate", {-1, 1.5f});
    s.step(kSettleFrames);
    auto* hook = crate->get<eng::RigidBody>();
    hook->setBodyType(eng::BodyType::Kinematic);
    crate->setPosition(eng::Vec3(-2, 0.6f, crate->position().z));
    crate->setRotation(0);
    s.step();
    placeLimp(left, {-5.8f, -0.2f});
    placeLimp(right, {1.0f, -1.6f});
    placeLimp(low, {3.4f, -3.0f});
    s.step();
    game::display& d = s.disp();
    game::ropeTieStep(d, *stickOf(left).part(0));
    game::ropeTieStep(d, *crate);
    game::ropeTieStep(d, *stickOf(right).part(0));
    game::ropeTieStep(d, *crate);
    game::ropeTieStep(d, *stickOf(low).part(0));
    game::ropeTieStep(d, *stickOf(right).part(4));
    film.roll(s, 180, 6);
}

}  // namespace
