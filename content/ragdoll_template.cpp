/*
 * Turns a ragdoll look into two things: a template whose callback fills a root object with a
 * jointed, physical figure, and a single flat sprite of the same figure. Both take their placement
 * from standingPose and partScale, so the icon and the live body keep the same proportions. The
 * callback makes the parts first, then the joints between them, then the health bar, which refers
 * to the head.
 */
#include "content/ragdoll_template.h"

#include <memory>
#include <string>

#include "content/gun_sprites.h"
#include "content/hat_sprites.h"
#include "content/item_kit.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"
#include "world/names.h"

namespace content {

namespace {

using eng::GameObject;
using eng::Vec2;

constexpr float kBarHeight = 0.08f;
constexpr float kShinFriction = 0.7f;   // feet grip the floor
constexpr float kLimbFriction = 0.5f;
constexpr float kAngularDamping = 0.6f; // a collapsed body settles instead of spinning
const eng::Color kFarShade{0.78f, 0.78f, 0.78f, 1};
const eng::Color kBarColor = eng::Color::hex(0x2ecc40);

// Thickness widens a part in x only, so limbs get stouter without getting longer. Heads and hands
// ignore it and scale evenly. With size 1, thick 1.5 and torsoW 1.2, the torso gets {1.8, 1} and a
// shin {1.5, 1}.
Vec2 partScale(const RagdollBuild& b, PartRole role) {
    switch (role) {
        case PartRole::Head: return {b.size * b.head, b.size * b.head};
        case PartRole::Torso: return {b.size * b.thick * b.torsoW, b.size};
        case PartRole::Hand: return {b.size, b.size};
        default: return {b.size * b.thick, b.size};
    }
}

eng::SpritePtr barSprite() {
    static const eng::SpritePtr s = [] {
        auto sp = std::make_shared<eng::Sprite>();
        sp->name = "health bar";
        // One unit wide from the origin to the right, so the bar shrinks towards its left end.
        sp->shapes.push_back(eng::Shape::box({0.5f, 0}, {1, kBarHeight}, kBarColor));
        return sp;
    }();
    return s;
}

// Every look is created up front and left inactive, one sorting step above the head. As children
// of the head, the hats follow its movement and scale.
void addHats(GameObject& head) {
    for (int slot = 0; slot < kHatLooks; ++slot) {
        GameObject& hat = head.scene().create("hat" + std::to_string(slot), &head);
        hat.setLocalPosition(eng::Vec3(hatPlace(slot), -0.2f));
        auto& r = hat.add<eng::SpriteRenderer>();
        r.sprite = hatSprite(slot);
        r.sortingOrder = kParts[kHeadPart].order + 1;
        hat.setActive(false);
    }
}

// Guns count from 1 while kPuska counts from 0, hence n - 1. The scale is divided by the hand's,
// so handScale must not be zero: a hand at scale 2 gives kHandGunScale / 2, which the parent
// doubles back to kHandGunScale.
void addGuns(GameObject& hand, Vec2 handScale) {
    for (int n = 1; n <= kGunCount; ++n) {
        // Named as the loose gun's copy, so that a shot from the hand does that gun's damage.
        GameObject& gun = hand.scene().create(game::names::clone(game::names::kPuska[size_t(n - 1)]), &hand);
        // Undo the hand's scale so every kind holds the same gun.
        gun.setLocalScale({kHandGunScale / handScale.x, kHandGunScale / handScale.y});
        gun.setLocalPosition(eng::Vec3(body::kHandCenter, -0.3f));
        auto& r = gun.add<eng::SpriteRenderer>();
        r.sprite = gunSprite(n);
        r.sortingOrder = kParts[kHandPart].order + 1;
        gun.add<eng::PolygonCollider>(gunOutline(n));
        gun.setActive(false);
    }
}

void build(const RagdollLook& look, GameObject& root) {
    eng::Scene& scene = root.scene();
    const RagdollBuild& b = look.build;
    root.setTag("stick");
    root.add<eng::AudioSource>();
    auto& st = root.add<game::stick>();
    // Found by name, so the scene's store must hold this template under look.name by the time a
    // figure is built.
    st.myCopy = scene.templates().find(look.name);

    std::array<GameObject*, kPartCount> parts{};
    // Positions come back with size and thickness already applied. The parts are all direct
    // children of the root, so no part's scale distorts another.
    const auto pose = standingPose(b.size, b.thick);
    for (size_t i = 0; i < kPartCount; ++i) {
        const PartSpec& spec = kParts[i];
        GameObject& p = scene.create(spec.name, &root);
        parts[i] = &p;
        p.setTag(spec.tag);
        p.setLocalPosition(eng::Vec3(pose[i].at, 0));
        p.setLocalRotation(pose[i].angle);
        Vec2 scale = partScale(b, spec.role);
        p.setLocalScale(scale);

        // Mass follows area: a figure of size 2 weighs four times as much. Nothing else here adds
        // the stickPress dereferenced below, so draggableBody has to provide it.
        auto& body = draggableBody(p, spec.mass * b.size * b.size);
        body.setFreezeRotation(spec.frozen);
        body.setAngularDamping(kAngularDamping);
        Vec2 centre;
        float radius = 0;
        eng::Collider* shape = nullptr;
        if (roundPart(spec.role, centre, radius)) {
            auto& circle = p.add<eng::CircleCollider>(radius);
            circle.setOffset(centre);
            shape = &circle;
        } else {
            shape = &p.add<eng::PolygonCollider>(partOutline(spec.role));
        }
        eng::Collider& col = *shape;
        col.setFriction(spec.role == PartRole::Shin ? kShinFriction : kLimbFriction);
        auto& r = p.add<eng::SpriteRenderer>();
        r.sprite = look.sprites[i];
        r.sortingOrder = spec.order;
        if (spec.far) r.color = kFarShade;

        // Letting go of one part in the bin takes the whole figure.
        p.get<game::stickPress>()->father = &root;

        if (spec.role == PartRole::Head) addHats(p);
        if (spec.role == PartRole::Hand) addGuns(p, scale);
        // Only the part's own collider goes in, in kParts order; the colliders of the guns stay
        // out of the list.
        st.childrens.emplace_back(&col);
    }

    // Joints once every part exists: the head hangs on the torso, which comes after it.
    for (size_t i = 0; i < kPartCount; ++i) {
        const PartSpec& spec = kParts[i];
        // A negative parent marks a part that hangs on nothing, so it gets no hinge.
        if (spec.parent < 0) continue;
        auto& hinge = parts[i]->add<eng::HingeJoint>();
        hinge.setConnectedBody(parts[size_t(spec.parent)]->get<eng::RigidBody>());
        // The pivot is the part's own origin, so each part swings about the point where its pose
        // places it.
        hinge.setAnchor({0, 0});
        hinge.setUseLimits(true);
        hinge.setLimits(spec.limits);
        // A motor with target speed 0 works as stiffness, resisting any turn up to its torque. The
        // torque grows with size squared, in step with the mass.
        if (spec.motorTorque > 0) {
            hinge.setUseMotor(true);
            hinge.setMotor({0, spec.motorTorque * b.size * b.size});
        }
    }

    GameObject& bar = scene.create("healthBar", &root);
    // The sprite is one unit wide, so the x scale is the bar's width. The bar hangs on the root,
    // so it does not tilt with the head.
    bar.setLocalScale({game::ragdoll::kBarFullWidth, 1});
    auto& br = bar.add<eng::SpriteRenderer>();
    br.sprite = barSprite();
    br.sortingOrder = 20;
    br.drawnWith = parts[kHeadPart];  // placed over the head by code: moves with it on screen
    st.healthBar = &bar;
}

}  // namespace

// The callback keeps a pointer to the look, not a copy, so a temporary passed here would leave it
// dangling.
eng::TemplatePtr ragdollTemplate(const RagdollLook& look) {
    const RagdollLook* l = &look;  // the looks live as long as the program
    return std::make_shared<eng::Template>(eng::Template{look.name, [l](GameObject& root) { build(*l, root); }});
}

eng::SpritePtr figureSprite(const RagdollLook& look) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = look.name + " figure";
    const RagdollBuild& b = look.build;
    const auto pose = standingPose(b.size, b.thick);
    // Far limbs first, then by drawing order, as the figure itself draws.
    for (int order = 0; order <= 10; ++order)
        for (size_t i = 0; i < kPartCount; ++i) {
            const PartSpec& spec = kParts[i];
            // Parts sharing an order keep their list order. A part with an order outside 0 to 10
            // would be missing from the sprite.
            if (spec.order != order) continue;
            Vec2 scale = partScale(b, spec.role);
            // Scale, then rotate, then move; another order would skew the part. With scale {2, 1},
            // a quarter turn anticlockwise and the part at {0, 1}, the point {1, 0} becomes {2,
            // 0}, then {0, 2}, then {0, 3}.
            auto place = [&](Vec2 v) { return pose[i].at + eng::rotated({v.x * scale.x, v.y * scale.y}, pose[i].angle); };
            // Each shape is taken by value, as the look's sprites are shared with the live figures
            // and must not change.
            for (eng::Shape sh : look.sprites[i]->shapes) {
                for (Vec2& v : sh.points) v = place(v);
                sh.center = place(sh.center);
                sh.radius *= scale.x;
                sh.width *= scale.x;
                sh.height *= scale.y;
                // The shade is baked into the shapes because one sprite holds near and far limbs
                // together, whereas build tints each far part's renderer.
                if (spec.far) sh.color = sh.color * kFarShade;
                s->shapes.push_back(std::move(sh));
            }
        }
    return s;
}

}  // namespace content
