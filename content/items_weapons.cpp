// The weapons: the nine guns, the three tanks, the melee items, the hand lamp and the laser
// (inventory page 2); the seven syringes, the arrow and the wand (page 3); the book (page 1);
// and what they fire and show: the bullet, the tanks' shell and rocket, the shocker's sparks
// and the book's balloon.
#include <string>

#include "content/catalogue.h"
#include "content/item_kit.h"
#include "content/weapon_rows.h"
#include "content/ragdoll_looks.h"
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
#include "items/raketa.h"
#include "items/spric.h"
#include "items/struja.h"
#include "ragdoll/stick.h"
#include "world/names.h"

namespace content {

namespace names = game::names;

// Fits a box collider to the sprite's drawn bounds. The box takes the bounds' width and height,
// and its offset moves it to their centre, because a drawing need not be centred on its object's
// origin. A null sprite gets a plain 1 by 1 box instead.
ColliderSpec boxAround(const eng::SpritePtr& sprite) {
    if (!sprite) return ColliderSpec::box({1, 1});
    eng::Rect b = sprite->bounds();
    ColliderSpec c = ColliderSpec::box({b.w, b.h});
    c.offset = b.center();
    return c;
}

// The behaviour that weapon() puts on a row: it runs on the object being built and copies the
// row's settings into a new puska. The bullet is found by name among the scene's templates, so a
// row's bullet name must match a template's name exactly. A row without a bullet or strike leaves
// puska's own defaults in place.
void heldWeapon(eng::GameObject& root, const ItemRow& row) {
    auto& p = root.add<game::puska>();
    auto& store = root.scene().templates();
    if (!row.bullet.empty()) p.metak = store.find(row.bullet);
    if (row.strike) p.strike = *row.strike;
    // Has to come after the strike is copied from the row, since it tests the result. Before that
    // line a shocker would still show puska's default effect.
    if (p.strike.effect == game::Strike::Effect::Shock) p.strujaEffect = store.find(std::string(names::kStruja));
}

namespace {

constexpr int kWeaponPage = 2, kSyringePage = 3, kBookPage = 1;
constexpr int kHeldOrder = 9;  // over the ragdoll's near hand
// One below kHeldOrder, so a beam is drawn beneath the item that casts it; the sparks at 20 go
// over both.
constexpr int kLightOrder = 8;
constexpr int kEffectOrder = 20;
constexpr float kBalloonLift = -0.35f;  // a gravity scale that lets it rise slowly

// The weapon the finger holds.
ItemRow weapon(std::string_view name, std::string_view tag, std::string_view title, std::string_view description,
               float mass, eng::SpritePtr sprite, ColliderSpec collider, const char* sound) {
    ItemRow r = itemRow(name, title, description, kWeaponPage, mass, std::move(collider), std::move(sprite));
    r.tag = tag;
    r.sound = sound;
    r.sortingOrder = kHeldOrder;
    // heldWeapon is handed the row when it runs, so the bullet or strike that firing() and melee()
    // fill in after this point still reaches it.
    r.behaviour = heldWeapon;
    return r;
}

// A weapon that fires `bullet`, doing `damage` to a standing ragdoll it hits.
ItemRow firing(ItemRow r, std::string_view bullet, int damage) {
    r.bullet = bullet;
    r.bulletDamage = damage;
    return r;
}

// Gun n: `damage` a shot.
ItemRow gun(int n, const char* title, int damage, float mass, const char* sound) {
    std::string says =
        describe("Held, it aims and fires: {} damage a shot. Drag it onto a ragdoll to arm it.", {double(damage)});
    // Guns are numbered from 1 but kPuska is indexed from 0: gun 1 reads entry 0 and gun 9 reads
    // entry 8. A 0 here would wrap round to a huge index. The same damage goes into the text above
    // and the row, so the two agree.
    return firing(weapon(names::kPuska[size_t(n - 1)], names::kTagGun, title, says, mass, looseGunSprite(n),
                         ColliderSpec::polygon(looseGunOutline(n)), sound),
                  names::kMetak, damage);
}

// A tank: fires `bullet`; `description` has a {} for its damage when it does any.
ItemRow tank(std::string_view name, int look, const char* title, std::string_view description, const char* sound,
             std::string_view bullet, int damage) {
    // The three tanks share one outline and a mass of 3; only the sprite follows `look`. The
    // rocket launcher's text arrives with its radius already filled in, so no {} is left here and
    // its damage of 0 is not shown.
    return firing(weapon(name, {}, title, describe(description, {double(damage)}), 3, tankSprite(look),
                         ColliderSpec::polygon(tankOutline()), sound),
                  bullet, damage);
}

// A melee weapon with this strike.
ItemRow melee(std::string_view name, std::string_view tag, std::string_view title, std::string_view description,
              game::Strike strike, float mass, const char* sound) {
    eng::SpritePtr s = meleeSprite(name);
    // The sprite is copied, not moved, into this call. boxAround(s) is evaluated among the same
    // arguments in no fixed order, and a moved-from pointer could give it a null sprite and so the
    // 1 by 1 fallback box.
    ItemRow r = weapon(name, tag, title, description, mass, s, boxAround(s), sound);
    r.strike = strike;
    return r;
}

// A blade or a blunt thing: `damage` points a strike.
ItemRow blade(std::string_view name, const char* title, int damage, float mass, const char* sound) {
    // One number feeds both the description and the strike, so a change to a blade's damage in
    // rows() shows up in its text as well.
    return melee(name, names::kTagKnife, title, describe("Swing it into a ragdoll: {} damage.", {double(damage)}),
                 game::Strike::damaging(damage), mass, sound);
}

// A light: never fires, never hurts, and shines ahead of it.
ItemRow light(std::string_view name, const char* title, const char* description, eng::SpritePtr beam) {
    ItemRow r = melee(name, names::kTagKnife, title, description, {game::Strike::Effect::Harmless}, 0.5f, "");
    // This replaces the behaviour set by weapon(), so it has to call heldWeapon itself or the lamp
    // would have no puska. The beam is a child object with its own renderer, which lets it have a
    // lower sorting order than the lamp. Capturing the sprite pointer by value keeps it valid
    // after light() returns.
    r.behaviour = [beam](eng::GameObject& root, const ItemRow& row) {
        heldWeapon(root, row);
        eng::GameObject& glow = root.scene().create("light", &root);
        auto& sr = glow.add<eng::SpriteRenderer>();
        sr.sprite = beam;
        sr.sortingOrder = kLightOrder;
    };
    return r;
}

// Lets a title or description continue a sentence: "Zombie" becomes "zombie". Only a plain A to Z
// is changed; empty text or another first character comes back as it was. The text is taken by
// value, so the caller's string keeps its capital.
std::string lowerFirst(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = char(text[0] - 'A' + 'a');
    return text;
}

// Built from itemRow directly rather than weapon(), so a syringe carries a spric and no puska.
// `kind` picks the drawing and is also the number spric is given, so the two must be changed
// together.
ItemRow syringe(int kind, std::string_view name, const char* title, std::string_view description) {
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

// Turns on the body's bullet mode and takes gravity off it. The object must already have its
// RigidBody when a behaviour calls this, because the pointer is used as it comes.
void flyStraight(eng::GameObject& root) {
    auto* body = root.get<eng::RigidBody>();
    body->setBullet(true);
    body->setGravityScale(0);
}

// Syringe 2 to 5: named after the zombie look it gives (look 1 to 4), and filled with its colour.
ItemRow zombieSyringe(int kind, std::string_view name) {
    // Kinds start at 2 here and the list at 0: kind 2 reads entry 0 and kind 5 reads entry 3, so
    // zombieLooks() needs at least four entries in the syringes' order.
    const RagdollLook& look = zombieLooks()[size_t(kind - 2)];
    return syringe(kind, name, look.title.c_str(), "Turns a ragdoll into a " + lowerFirst(look.title) + ": " +
                                                       lowerFirst(look.description));
}

// Something fired: a fast body that never tunnels through what it meets and flies straight.
ItemRow shot(std::string_view name, float mass, eng::SpritePtr sprite, eng::Vec2 size) {
    ItemRow r;
    r.name = name;
    // None of the inventory pages used above, which are 1 to 3: a shot is found by name when a
    // weapon needs it, and it can't be dragged either.
    r.page = 0;
    r.mass = mass;
    r.sprite = std::move(sprite);
    r.collider = ColliderSpec::box(size);
    r.collider.bounciness = 0.3f;
    r.draggable = false;
    r.sortingOrder = kHeldOrder;
    r.behaviour = [](eng::GameObject& root) {
        root.add<game::metak1>();
        flyStraight(root);
    };
    return r;
}

// The rocket: it flies as a shot does and bursts on the first thing it touches. Its blast has a
// small cracker's numbers: it floors a standing figure near it (the kid stands up to it, as to
// a cracker), pushes what is near, lights barrels, and brings no slow motion.
constexpr game::blast::Numbers kRocketBurst{
    3, 1000, false, names::kBarrel, game::blast::kFirstThreeRagdolls, 1.5f};

// Takes its body, shape and bounce from shot() but replaces the behaviour outright, so a rocket
// carries raketa and not metak1, and has to call flyStraight for itself.
ItemRow rocket() {
    ItemRow r = shot(names::kRocket, 0.8f, rocketSprite(), {0.42f, 0.09f});
    r.burst = kRocketBurst;
    r.sound = "firecracker";
    r.behaviour = [](eng::GameObject& root, const ItemRow& row) {
        auto& k = root.add<game::raketa>();
        // Reads the burst without a check, so this behaviour only suits a row whose burst has been
        // set, as it is just above.
        k.burst = *row.burst;
        k.explosion = root.scene().templates().find(std::string(names::kExplosion));
        flyStraight(root);
    };
    return r;
}

// Lists the family's rows. Most come from the helpers above; the arrow, wand, book and balloon are
// filled in by hand first because each needs a component of its own.
std::vector<ItemRow> rows() {
    using Effect = game::Strike::Effect;
    // Used in both the description and the behaviour below, which keeps them in step. Being
    // constexpr, they can be read inside the lambda without a capture.
    constexpr int kArrowDamage = 10;
    constexpr float kArrowLife = 5;
    ItemRow arrow;
    arrow.name = names::kStrela;
    arrow.title = "Arrow";
    arrow.description = describe("Flies at the nearest ragdoll: {} damage, once. Gone after {} s.",
                                 {double(kArrowDamage), double(kArrowLife)});
    arrow.page = kSyringePage;
    arrow.mass = 0.5f;
    arrow.sprite = strelaSprite();
    arrow.collider = ColliderSpec::capsule({1.02f, 0.1f});
    arrow.sound = "thunk";
    arrow.sortingOrder = kHeldOrder;
    arrow.behaviour = [](eng::GameObject& root) {
        auto& a = root.add<game::Strela>();
        a.damage = kArrowDamage;
        a.lifetime = kArrowLife;
        // Only bullet mode is set here. Unlike flyStraight, this leaves the body's gravity scale
        // alone.
        root.get<eng::RigidBody>()->setBullet(true);
    };

    ItemRow wand;
    wand.name = names::kStapic;
    wand.title = "Wand";
    wand.description = "Held, it makes any ragdoll it touches vanish.";
    wand.page = kSyringePage;
    wand.mass = 0.4f;
    wand.sprite = wandSprite();
    // Measures the sprite assigned on the line before; in the other order it would see a null
    // sprite and return the fallback box.
    wand.collider = boxAround(wand.sprite);
    wand.sound = "magic";
    wand.sortingOrder = kHeldOrder;
    wand.behaviour = [](eng::GameObject& root) {
        root.add<game::Stapic>().puff = root.scene().templates().find(std::string(names::kVanishPuff));
    };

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
    // Raises the circle above the object's origin: with a radius of 0.28 it spans from -0.16 to
    // 0.40 in height.
    balloon.collider.offset = {0, 0.12f};
    balloon.sound = "pop";
    balloon.draggable = false;
    balloon.sortingOrder = kHeldOrder;
    balloon.behaviour = [](eng::GameObject& root) {
        root.add<game::Balloon>();
        root.get<eng::RigidBody>()->setGravityScale(kBalloonLift);
    };

    // Weapons name their bullets here, and heldWeapon looks those names up only when a weapon is
    // built, so the bullet, shell and rocket can stand last. Renaming one means changing the
    // weapons that fire it too.
    return {
        gun(1, "Pistol", 4, 0.6f, "gunshot"),
        gun(2, "Revolver", 4, 0.7f, "gunshot"),
        gun(3, "SMG", 4, 0.9f, "gunshot"),
        gun(4, "Shotgun", 3, 1.2f, "shotgun"),
        gun(5, "Hunting rifle", 3, 1.2f, "rifle"),
        gun(6, "Assault rifle", 4, 1.1f, "rifle"),
        gun(7, "Sniper rifle", 4, 1.4f, "rifle"),
        gun(8, "Double barrel", 3, 1.3f, "shotgun"),
        gun(9, "Minigun", 4, 1.8f, "rifle"),
        tank(names::kTenk1, 1, "Rocket launcher",
             describe("Held, it aims and fires rockets that burst on what they hit, felling figures within {} m; the kid stands.",
                      {double(kRocketBurst.radius)}),
             "rocket", names::kRocket, 0),
        tank(names::kTenk2, 2, "Machine-gun tank", "Held, it aims and fires shells: {} damage a shot.", "tankshot",
             names::kShell, 10),
        tank(names::kTenk3, 3, "Tank", "Held, it aims and fires shells: {} damage a shot.", "tankshot", names::kShell,
             10),
        blade(names::kNoz1, "Knife", 4, 0.4f, "stab"),
        blade(names::kNoz2, "Cleaver", 4, 0.6f, "stab"),
        blade(names::kAsov, "Shovel", 4, 1.2f, "thud"),
        blade(names::kMac1, "Sword", 4, 0.9f, "slash"),
        blade(names::kBaklja1, "Torch", 4, 0.6f, "sizzle"),
        blade(names::kVenac, "Wreath", 3, 0.5f, "thud"),
        blade(names::kStap, "Cane", 3, 0.6f, "thud"),
        blade(names::kMetla, "Broom", 3, 0.7f, "thud"),
        blade(names::kLenjir1, "Ruler", 3, 0.3f, "thud"),
        blade(names::kVila, "Pitchfork", 5, 1.1f, "stab"),
        blade(names::kKosa, "Scythe", 5, 1.2f, "slash"),
        blade(names::kMac, "Mace", 5, 1.4f, "thud"),
        blade(names::kLollipop, "Lollipop", 2, 0.3f, "thud"),
        blade(names::kStar, "Shuriken", 2, 0.3f, "stab"),
        melee(names::kSoker1, names::kTagShocker, "Shocker", "Touch a standing ragdoll to knock it out.",
              {Effect::Shock}, 0.6f, "zap"),
        melee(names::kBusilica1, names::kTagDrill, "Drill", "Touch a ragdoll to take it apart.", {Effect::Drill}, 1.0f,
              "drill"),
        light(names::kHandLamp, "Hand lamp", "Held, it shines at the nearest ragdoll.", lampBeamSprite()),
        light(names::kLaser, "Laser", "Held, its beam points at the nearest ragdoll.", laserBeamSprite()),
        syringe(1, names::kSpric1, "Sleep syringe", "Inject a standing ragdoll to make it collapse."),
        zombieSyringe(2, names::kSpric2),
        zombieSyringe(3, names::kSpric3),
        zombieSyringe(4, names::kSpric4),
        zombieSyringe(5, names::kSpric5),
        syringe(6, names::kSpric6, "Tear syringe", "Inject a ragdoll to tear it apart."),
        syringe(7, names::kSpric7, "Slow poison",
                describe("A standing ragdoll loses {} health over {} s, {} a second, and stays on its feet.",
                         {double(game::stick::kSlowDeathLoss), double(game::stick::kDyingTicks * game::stick::kDyingTick),
                          double(game::stick::kDyingDamage)})),
        arrow,
        wand,
        book,
        balloon,
        shot(names::kMetak, 0.5f, bulletSprite(), {0.14f, 0.056f}),
        shot(names::kShell, 1.0f, shellSprite(), {0.26f, 0.1f}),
        rocket(),
    };
}

// The shocker's effect is a bare template, not an item row: a renderer and a struja holding two
// frames, with no collider or mass given here. heldWeapon finds it by the name kStruja.
eng::TemplatePtr sparks() {
    return std::make_shared<eng::Template>(eng::Template{std::string(names::kStruja), [](eng::GameObject& root) {
        auto& r = root.add<eng::SpriteRenderer>();
        // Starts on the same sprite as frame 0, so the renderer has something to draw before
        // struja changes it.
        r.sprite = sparkSprite(0);
        r.sortingOrder = kEffectOrder;
        auto& s = root.add<game::struja>();
        s.frames[0] = sparkSprite(0);
        s.frames[1] = sparkSprite(1);
    }});
}

}  // namespace

Family weapons() {
    // Built once, on the first call, and kept for the rest of the run. Callers get a copy, so
    // adding to their list of templates doesn't alter this one.
    static const Family family = [] {
        Family f = itemFamily(rows());
        // The sparks have no row, so itemFamily can't make their template. Without this line the
        // shocker's lookup by name would have nothing from this family to find.
        f.templates.push_back(sparks());
        return f;
    }();
    return family;
}

}  // namespace content
