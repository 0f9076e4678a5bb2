#include "content/blood_splash.h"

#include <array>
#include <cmath>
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

const eng::Color kBlood = eng::Color::hex(0x9e0b13), kDarkBlood = eng::Color::hex(0x6e070c);

// A drop in flight, pointing the way it goes (along +x): a round head with a tail drawn out
// behind it, matte, darker at its rim.
eng::SpritePtr dropSprite() {
    static const eng::SpritePtr s = [] {
        const float r = kDropRadius * 0.8f;
        auto sp = std::make_shared<eng::Sprite>();
        sp->name = "blood drop";
        sp->shapes.push_back(eng::Shape::polygon({{-2.2f * r, 0}, {-0.2f * r, 0.92f * r}, {-0.2f * r, -0.92f * r}}, kDarkBlood));
        sp->shapes.push_back(eng::Shape::circle({0, 0}, r, kDarkBlood));
        sp->shapes.push_back(eng::Shape::polygon({{-1.8f * r, 0}, {-0.2f * r, 0.7f * r}, {-0.2f * r, -0.7f * r}}, kBlood));
        sp->shapes.push_back(eng::Shape::circle({0.05f * r, 0}, 0.78f * r, kBlood));
        return sp;
    }();
    return s;
}

// A drop that has landed: a flat splat with a bead or two thrown beside it, lying on the floor
// (its underside 0.09 below its middle).
eng::SpritePtr splatSprite() {
    static const eng::SpritePtr s = [] {
        auto ellipse = [](eng::Vec2 c, float w, float h) {
            std::vector<eng::Vec2> pts;
            for (int i = 0; i < 16; ++i) {
                float a = 2 * eng::kPi * float(i) / 16;
                pts.push_back({c.x + w * std::cos(a), c.y + h * std::sin(a)});
            }
            return pts;
        };
        auto sp = std::make_shared<eng::Sprite>();
        sp->name = "blood splat";
        sp->shapes.push_back(eng::Shape::polygon(ellipse({0, 0}, 0.5f, 0.09f), kDarkBlood));
        sp->shapes.push_back(eng::Shape::polygon(ellipse({-0.04f, 0.01f}, 0.38f, 0.065f), kBlood));
        sp->shapes.push_back(eng::Shape::polygon(ellipse({0.2f, 0.03f}, 0.15f, 0.045f), kBlood));
        sp->shapes.push_back(eng::Shape::circle({-0.66f, -0.05f}, 0.04f, kDarkBlood));
        sp->shapes.push_back(eng::Shape::circle({0.63f, -0.055f}, 0.035f, kDarkBlood));
        return sp;
    }();
    return s;
}

}  // namespace

eng::TemplatePtr bloodSplash() {
    static const eng::TemplatePtr t = std::make_shared<eng::Template>(eng::Template{"blood", [](eng::GameObject& root) {
        auto& splash = root.add<game::blood>();
        splash.floorTop = room::kFloorTop;
        splash.splat = splatSprite();
        for (size_t i = 0; i < kDrops.size(); ++i) {
            eng::GameObject& d = root.scene().create("drop", &root);
            d.setLocalPosition(eng::Vec3(kDrops[i], 0));
            auto& b = d.add<eng::RigidBody>();
            b.setMass(kDropMass);
            // Droplets pass through everything: they are a picture, not a thing to trip over.
            d.add<eng::CircleCollider>(kDropRadius).setTrigger(true);
            // The picture hangs below the droplet, so that it can point the way the drop flies
            // and lie flat on the floor without the droplet's body being turned or moved.
            eng::GameObject& picture = root.scene().create("picture", &d);
            auto& r = picture.add<eng::SpriteRenderer>();
            r.sprite = dropSprite();
            r.sortingOrder = 30;
        }
    }});
    return t;
}

}  // namespace content
