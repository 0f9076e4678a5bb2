// The weapons: the nine guns, the three tanks, the melee items, the hand lamp and the laser
// (inventory page 2); the seven syringes, the arrow and the wand (page 3); the book (page 1);
// and what they fire and show: the bullet, the tanks' shell and rocket, the shocker's sparks
// and the book's balloon.
#include <string>

#include "content/catalogue.h"
#include "content/item_kit.h"
#include "content/sounds.h"
#include "content/sprite_kit.h"
#include "content/weapon_sprites.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "items/Balloon.h"
#include "items/Book.h"
#include "items/Stapic.h"
#include "items/Strela.h"
#include "items/metak1.h"
#include "items/puska.h"
#include "items/spric.h"
#include "items/struja.h"
#include "world/names.h"

namespace content {

namespace {

namespace names = game::names;

constexpr int kWeaponPage = 2, kSyringePage = 3, kBookPage = 1;
constexpr int kHeldOrder = 9;  // over the ragdoll's near hand
constexpr int kLightOrder = 8;
constexpr int kEffectOrder = 20;
constexpr float kBalloonLift = -0.35f;  // a gravity scale that lets it rise slowly

// A box around a sprite: the collider of the melee items.
ColliderSpec boxAround(const eng::SpritePtr& sprite) {
    eng::Rect b = sprite->bounds();
    ColliderSpec c = ColliderSpec::box({b.w, b.h});
    c.offset = b.center();
    return c;
}

// The weapon the finger holds; it fires `bullet` (empty: nothing).
ItemRow weapon(std::string_view name, std::string_view tag, const char* title, const char* description, float mass,
               eng::SpritePtr sprite, ColliderSpec collider, const char* sound, std::string_view bullet = {}) {
    ItemRow r = itemRow(name, title, description, kWeaponPage, mass, std::move(collider), std::move(sprite));
    r.tag = tag;
    r.sound = sound;
    r.sortingOrder = kHeldOrder;
    r.behaviour = [bullet = std::string(bullet), shocker = name == names::kSoker1](eng::GameObject& root) {
        auto& p = root.add<game::puska>();
        auto& store = root.scene().templates();
        if (!bullet.empty()) p.metak = store.find(bullet);
        if (shocker) p.strujaEffect = store.find(std::string(names::kStruja));
    };
    return r;
}

ItemRow gun(int n, const char* title, const char* description, float mass, const char* sound) {
    return weapon(names::kPuska[size_t(n - 1)], names::kTagGun, title, description, mass, looseGunSprite(n),
                  ColliderSpec::polygon(looseGunOutline(n)), sound, names::kMetak);
}

ItemRow melee(std::string_view name, std::string_view tag, const char* title, const char* description, float mass,
              const char* sound) {
    eng::SpritePtr s = meleeSprite(name);
    return weapon(name, tag, title, description, mass, s, boxAround(s), sound);
}

// A light: never fires, never hurts, and shines ahead of it.
ItemRow light(std::string_view name, const char* title, const char* description, eng::SpritePtr beam) {
    ItemRow r = melee(name, names::kTagKnife, title, description, 0.5f, "");
    auto held = r.behaviour;
    r.behaviour = [held, beam](eng::GameObject& root) {
        held(root);
        eng::GameObject& glow = root.scene().create("light", &root);
        auto& sr = glow.add<eng::SpriteRenderer>();
        sr.sprite = beam;
        sr.sortingOrder = kLightOrder;
    };
    return r;
}

ItemRow syringe(int kind, std::string_view name, const char* title, const char* description) {
    eng::SpritePtr look = syringeSprite(kind);
    ItemRow r = itemRow(name, title, description, kSyringePage, 0.3f, boxAround(look), look);
    r.sound = "inject";
    r.sortingOrder = kHeldOrder;
    r.behaviour = [kind](eng::GameObject& root) {
        auto& s = root.add<game::spric>();
        s.spricNumber = kind;
        s.spricSound = sound("inject");
    };
    return r;
}

// Something fired: a fast body that never tunnels through what it meets and flies straight.
ItemRow shot(std::string_view name, float mass, eng::SpritePtr sprite, eng::Vec2 size) {
    ItemRow r;
    r.name = name;
    r.page = 0;
    r.mass = mass;
    r.sprite = std::move(sprite);
    r.collider = ColliderSpec::box(size);
    r.collider.bounciness = 0.3f;
    r.draggable = false;
    r.sortingOrder = kHeldOrder;
    r.behaviour = [](eng::GameObject& root) {
        root.add<game::metak1>();
        auto* body = root.get<eng::RigidBody>();
        body->setBullet(true);
        body->setGravityScale(0);
    };
    return r;
}

std::vector<ItemRow> rows() {
    const char* k4 = "Held, it aims and fires: 4 damage a shot. Drag it onto a ragdoll to arm it.";
    const char* k3 = "Held, it aims and fires: 3 damage a shot. Drag it onto a ragdoll to arm it.";
    ItemRow arrow;
    arrow.name = names::kStrela;
    arrow.title = "Arrow";
    arrow.description = "Flies at the nearest ragdoll: 10 damage, once. Gone after 5 s.";
    arrow.page = kSyringePage;
    arrow.mass = 0.5f;
    arrow.sprite = strelaSprite();
    arrow.collider = ColliderSpec::capsule({1.02f, 0.1f});
    arrow.sound = "thunk";
    arrow.sortingOrder = kHeldOrder;
    arrow.behaviour = [](eng::GameObject& root) {
        root.add<game::Strela>();
        root.get<eng::RigidBody>()->setBullet(true);
    };

    ItemRow wand;
    wand.name = names::kStapic;
    wand.title = "Wand";
    wand.description = "Held, it makes any ragdoll it touches vanish.";
    wand.page = kSyringePage;
    wand.mass = 0.4f;
    wand.sprite = wandSprite();
    wand.collider = boxAround(wand.sprite);
    wand.sound = "magic";
    wand.sortingOrder = kHeldOrder;
    wand.behaviour = [](eng::GameObject& root) { root.add<game::Stapic>(); };

    ItemRow book;
    book.name = names::kBook;
    book.title = "Book";
    book.description = "Hold it, then press the balloon button to let a balloon go.";
    book.page = kBookPage;
    book.mass = 0.8f;
    book.sprite = emojiThing("book", U'\U0001F4D6', 0.7f);
    book.collider = ColliderSpec::box({0.62f, 0.46f});
    book.behaviour = [](eng::GameObject& root) { root.add<game::Book>(); };

    ItemRow balloon;
    balloon.name = names::kBalloon;
    balloon.mass = 0.1f;
    balloon.sprite = emojiThing("balloon", U'\U0001F388', 0.9f);
    balloon.collider = ColliderSpec::circle(0.28f);
    balloon.collider.offset = {0, 0.12f};
    balloon.sound = "pop";
    balloon.draggable = false;
    balloon.sortingOrder = kHeldOrder;
    balloon.behaviour = [](eng::GameObject& root) {
        root.add<game::Balloon>();
        root.get<eng::RigidBody>()->setGravityScale(kBalloonLift);
    };

    return {
        gun(1, "Pistol", k4, 0.6f, "gunshot"),
        gun(2, "Revolver", k4, 0.7f, "gunshot"),
        gun(3, "SMG", k4, 0.9f, "gunshot"),
        gun(4, "Shotgun", k3, 1.2f, "shotgun"),
        gun(5, "Hunting rifle", k3, 1.2f, "rifle"),
        gun(6, "Assault rifle", k4, 1.1f, "rifle"),
        gun(7, "Sniper rifle", k4, 1.4f, "rifle"),
        gun(8, "Double barrel", k3, 1.3f, "shotgun"),
        gun(9, "Minigun", k4, 1.8f, "rifle"),
        weapon(names::kTenk1, {}, "Rocket launcher", "Held, it aims and fires rockets that knock ragdolls about.", 3,
               tankSprite(1), ColliderSpec::polygon(tankOutline()), "rocket", names::kRocket),
        weapon(names::kTenk2, {}, "Machine-gun tank", "Held, it aims and fires shells: 10 damage a shot.", 3,
               tankSprite(2), ColliderSpec::polygon(tankOutline()), "tankshot", names::kShell),
        weapon(names::kTenk3, {}, "Tank", "Held, it aims and fires shells: 10 damage a shot.", 3, tankSprite(3),
               ColliderSpec::polygon(tankOutline()), "tankshot", names::kShell),
        melee(names::kNoz1, names::kTagKnife, "Knife", "Swing it into a ragdoll: 4 damage.", 0.4f, "stab"),
        melee(names::kNoz2, names::kTagKnife, "Cleaver", "Swing it into a ragdoll: 4 damage.", 0.6f, "stab"),
        melee(names::kAsov, names::kTagKnife, "Shovel", "Swing it into a ragdoll: 4 damage.", 1.2f, "thud"),
        melee(names::kMac1, names::kTagKnife, "Sword", "Swing it into a ragdoll: 4 damage.", 0.9f, "slash"),
        melee(names::kBaklja1, names::kTagKnife, "Torch", "Swing it into a ragdoll: 4 damage.", 0.6f, "sizzle"),
        melee(names::kVenac, names::kTagKnife, "Wreath", "Swing it into a ragdoll: 3 damage.", 0.5f, "thud"),
        melee(names::kStap, names::kTagKnife, "Cane", "Swing it into a ragdoll: 3 damage.", 0.6f, "thud"),
        melee(names::kMetla, names::kTagKnife, "Broom", "Swing it into a ragdoll: 3 damage.", 0.7f, "thud"),
        melee(names::kLenjir1, names::kTagKnife, "Ruler", "Swing it into a ragdoll: 3 damage.", 0.3f, "thud"),
        melee(names::kVila, names::kTagKnife, "Pitchfork", "Swing it into a ragdoll: 5 damage.", 1.1f, "stab"),
        melee(names::kKosa, names::kTagKnife, "Scythe", "Swing it into a ragdoll: 5 damage.", 1.2f, "slash"),
        melee(names::kMac, names::kTagKnife, "Mace", "Swing it into a ragdoll: 5 damage.", 1.4f, "thud"),
        melee(names::kLollipop, names::kTagKnife, "Lollipop", "Swing it into a ragdoll: 2 damage.", 0.3f, "thud"),
        melee(names::kStar, names::kTagKnife, "Shuriken", "Swing it into a ragdoll: 2 damage.", 0.3f, "stab"),
        melee(names::kSoker1, names::kTagShocker, "Shocker", "Touch a standing ragdoll to knock it out.", 0.6f, "zap"),
        melee(names::kBusilica1, names::kTagDrill, "Drill", "Touch a ragdoll to take it apart.", 1.0f, "drill"),
        light(names::kHandLamp, "Hand lamp", "Held, it shines at the nearest ragdoll.", lampBeamSprite()),
        light(names::kLaser, "Laser", "Held, its beam points at the nearest ragdoll.", laserBeamSprite()),
        syringe(1, names::kSpric1, "Sleep syringe", "Inject a standing ragdoll to make it collapse."),
        syringe(2, names::kSpric2, "Green zombie", "Turns a ragdoll into a zombie: the green look."),
        syringe(3, names::kSpric3, "Teal zombie", "Turns a ragdoll into a zombie: the teal look."),
        syringe(4, names::kSpric4, "Yellow zombie", "Turns a ragdoll into a zombie: the yellow look."),
        syringe(5, names::kSpric5, "Violet zombie", "Turns a ragdoll into a zombie: the violet look."),
        syringe(6, names::kSpric6, "Tear syringe", "Inject a ragdoll to tear it apart."),
        syringe(7, names::kSpric7, "Slow death", "A standing ragdoll slowly loses 8 health."),
        arrow,
        wand,
        book,
        balloon,
        shot(names::kMetak, 0.5f, bulletSprite(), {0.14f, 0.056f}),
        shot(names::kShell, 1.0f, shellSprite(), {0.26f, 0.1f}),
        shot(names::kRocket, 0.8f, rocketSprite(), {0.42f, 0.09f}),
    };
}

eng::TemplatePtr sparks() {
    return std::make_shared<eng::Template>(eng::Template{std::string(names::kStruja), [](eng::GameObject& root) {
        auto& r = root.add<eng::SpriteRenderer>();
        r.sprite = sparkSprite(0);
        r.sortingOrder = kEffectOrder;
        auto& s = root.add<game::struja>();
        s.frames[0] = sparkSprite(0);
        s.frames[1] = sparkSprite(1);
    }});
}

}  // namespace

Family weapons() {
    static const Family family = [] {
        Family f = itemFamily(rows());
        f.templates.push_back(sparks());
        return f;
    }();
    return family;
}

}  // namespace content
