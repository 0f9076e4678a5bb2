#include "content/blood_splash.h"

#include <array>
#include <memory>

#include "content/sandbox_room.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/blood.h"

namespace content {

namespace {

constexpr float kDropRadius = 0.25f;  // before the random 0.2..0.5 scale
constexpr float kDropMass = 0.5f;     // a 150 push for one step flings it about 6 m/s
// Where the droplets start around the wound, so they do not all begin in one point.
constexpr std::array<eng::Vec2, 6> kDrops = {{{0, 0}, {0.06f, 0.04f}, {-0.05f, 0.05f}, {0.04f, -0.05f},
                                              {-0.06f, -0.03f}, {0.01f, 0.08f}}};

eng::SpritePtr dropSprite() {
    static const eng::SpritePtr s = [] {
        auto sp = std::make_shared<eng::Sprite>();
        sp->name = "blood drop";
        sp->shapes.push_back(eng::Shape::circle({0, 0}, kDropRadius, eng::Color::hex(0x7a0a0e)));
        sp->shapes.push_back(eng::Shape::circle({0, 0}, kDropRadius * 0.8f, eng::Color::hex(0xc0141c)));
        sp->shapes.push_back(eng::Shape::circle({-0.06f, 0.07f}, kDropRadius * 0.22f, eng::Color(1, 1, 1, 0.35f)));
        return sp;
    }();
    return s;
}

}  // namespace

eng::TemplatePtr bloodSplash() {
    static const eng::TemplatePtr t = std::make_shared<eng::Template>(eng::Template{"blood", [](eng::GameObject& root) {
        root.add<game::blood>().floorTop = room::kFloorTop;
        for (size_t i = 0; i < kDrops.size(); ++i) {
            eng::GameObject& d = root.scene().create("drop", &root);
            d.setLocalPosition(eng::Vec3(kDrops[i], 0));
            auto& b = d.add<eng::RigidBody>();
            b.setMass(kDropMass);
            // Droplets pass through everything: they are a picture, not a thing to trip over.
            d.add<eng::CircleCollider>(kDropRadius).setTrigger(true);
            auto& r = d.add<eng::SpriteRenderer>();
            r.sprite = dropSprite();
            r.sortingOrder = 30;
        }
    }});
    return t;
}

}  // namespace content
