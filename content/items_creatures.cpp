// The first page's living things and machines, after the ragdolls: the bat and the ghost that
// fly from wall to wall, the cannon that swallows a held ragdoll and fires it out again (with its
// smoke puff and muzzle flash), and the phone.
#include "content/catalogue.h"
#include "content/creature_sprites.h"
#include "content/item_kit.h"
#include "content/sounds.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "items/Bat.h"
#include "items/Duh.h"
#include "items/Phone.h"
#include "items/flash.h"
#include "items/flipbook.h"
#include "items/top.h"
#include "world/names.h"

namespace content {

namespace {

namespace names = game::names;

constexpr int kPage = 1;
constexpr int kCreatureOrder = 12;
// Puffs and the flash draw over the ragdoll coming out.
constexpr int kSmokeOrder = 24, kFlashOrder = 25;
constexpr float kWingBeat = 0.07f, kTailWave = 0.16f;
constexpr float kEffectStart = 0.55f;  // the size an effect's picture swells from

// Flying things: gravity leaves them alone and nothing turns them over.
void floats(eng::GameObject& root) {
    auto* body = root.get<eng::RigidBody>();
    body->setGravityScale(0);
    body->setFreezeRotation(true);
}

void animate(eng::GameObject& root, std::vector<eng::SpritePtr> frames, float frameTime) {
    auto& f = root.add<game::flipbook>();
    f.frames = std::move(frames);
    f.frameTime = frameTime;
}

ItemRow bat() {
    ItemRow r = itemRow(names::kBat, "Bat", "Flies from wall to wall and turns back at the sides.", kPage, 0.3f,
                        ColliderSpec::capsule({1.5f, 0.5f}), batFrames().front());
    r.sound = "batSqueak";
    r.sortingOrder = kCreatureOrder;
    r.behaviour = [](eng::GameObject& root) {
        floats(root);
        root.add<game::Bat>();
        animate(root, batFrames(), kWingBeat);
    };
    return r;
}

ItemRow ghost() {
    ItemRow r = itemRow(names::kGhost, "Ghost", "Drifts through everything; a standing ragdoll it passes collapses.",
                        kPage, 0.3f, ColliderSpec::circle(0.6f), ghostFrames().front());
    r.collider.trigger = true;
    r.sound = "ghostWail";
    r.sortingOrder = kCreatureOrder;
    r.behaviour = [](eng::GameObject& root) {
        floats(root);
        root.add<game::Duh>();
        animate(root, ghostFrames(), kTailWave);
    };
    return r;
}

// The cannon's weight sits low between its wheel and the end of its trail, so that what rocks it
// (a shot, a figure dragged into it) leaves it back on its base.
constexpr eng::Vec2 kCannonWeight{0.29f, -0.6f};

ItemRow cannon() {
    // Heavy enough to stay put when a ragdoll is dragged into it.
    ItemRow r = itemRow(names::kCannon, "Cannon", "Drag a ragdoll into it: two seconds later it fires it out.", kPage,
                        60, ColliderSpec::polygon(cannonOutline()), cannonSprite());
    r.collider.friction = 0.8f;
    r.sound = "cannon";
    r.behaviour = [](eng::GameObject& root) {
        root.get<eng::RigidBody>()->setCentreOfMass(kCannonWeight);
        auto& t = root.add<game::top>();
        t.aSource = root.get<eng::AudioSource>();
        t.clip = sound("cannon");
        t.clipDeath = {sound("cry1"), sound("cry2")};
        auto& store = root.scene().templates();
        t.dim = store.find(std::string(names::kCannonSmoke));
        t.explosion = store.find(std::string(names::kCannonFlash));
    };
    return r;
}

ItemRow phone() {
    ItemRow r = itemRow(names::kPhone, "Phone", "Holding it shows its button, which makes every phone ring.", kPage,
                        0.3f, ColliderSpec::box({0.46f, 0.86f}), phoneSprite());
    r.sound = "ring";
    r.behaviour = [](eng::GameObject& root, const ItemRow& row) {
        auto& p = root.add<game::Phone>();
        const int order = root.get<eng::SpriteRenderer>()->sortingOrder;
        auto picture = [&](const char* name, eng::SpritePtr sprite) -> eng::GameObject& {
            eng::GameObject& o = root.scene().create(name, &root);
            auto& sr = o.add<eng::SpriteRenderer>();
            sr.sprite = std::move(sprite);
            sr.sortingOrder = order;
            sr.visible = false;
            return o;
        };
        p.shaking = picture("shaking", row.sprite);
        p.rings = picture("rings", phoneRingsSprite());
    };
    return r;
}

// A picture with no body that swells, drifts and fades, then removes itself; with a clip, it
// sounds once as it appears.
eng::TemplatePtr effect(std::string_view name, eng::SpritePtr sprite, int order, float life, float growth,
                        eng::Vec2 drift, std::string clip) {
    return std::make_shared<eng::Template>(
        eng::Template{std::string(name), [=](eng::GameObject& root) {
                          auto& f = root.add<game::flash>();
                          f.frames = {sprite};
                          f.life = life;
                          f.growth = growth;
                          f.drift = drift;
                          if (!clip.empty()) {
                              auto& source = root.add<eng::AudioSource>();
                              source.clip = sound(clip);
                              source.volume = 0.5f;
                          }
                          // The picture swells below the root, which keeps the scale its
                          // spawner gave it.
                          eng::GameObject& picture = root.scene().create("picture", &root);
                          picture.setLocalScale({kEffectStart, kEffectStart});
                          auto& r = picture.add<eng::SpriteRenderer>();
                          r.sprite = sprite;
                          r.sortingOrder = order;
                      }});
}

}  // namespace

Family creatures() {
    static const Family family = [] {
        Family f = itemFamily({bat(), ghost(), cannon(), phone()});
        f.templates.push_back(effect(names::kCannonSmoke, smokePuffSprite(), kSmokeOrder, 1.2f, 1.4f, {0.15f, 0.7f}, "fuse"));
        f.templates.push_back(effect(names::kCannonFlash, muzzleFlashSprite(), kFlashOrder, 0.35f, 0.6f, {0, 0}, ""));
        f.templates.push_back(effect(names::kVanishPuff, vanishPuffSprite(), kFlashOrder, 0.7f, 0.5f, {0, 0.5f}, ""));
        return f;
    }();
    return family;
}

}  // namespace content
