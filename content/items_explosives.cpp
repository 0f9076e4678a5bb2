// The explosives (inventory page 3): the barrel and the pumpkin bomb, which go off a fuse after
// another blast reaches them; the second detonator's charge and the two firecrackers, which the
// action buttons set off; and the flash every blast shows.
#include <cmath>

#include "content/catalogue.h"
#include "content/item_kit.h"
#include "content/sprite_kit.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "items/bureExplode.h"
#include "items/flash.h"
#include "world/names.h"

namespace content {

namespace {

namespace names = game::names;
using eng::Color;
using eng::Shape;
using eng::Vec2;

constexpr int kPage = 3;
constexpr float kFlashSize = 1.25f;  // at scale 1: a barrel's flash at 4 swells to about 7 across
constexpr int kFlashOrder = 40;     // over every thing

// Points of a star with `n` spikes between radii `inner` and `outer`.
std::vector<Vec2> star(Vec2 c, float inner, float outer, int n, float turn = 0) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Tips and notches alternate, so neighbouring points are 180 / n degrees apart: 9 spikes
        // make 18 points, one every 20 degrees. The turn is in degrees too.
        float a = (turn + 180.0f * float(i) / float(n)) * eng::kDeg2Rad;
        // Even points are tips and odd ones notches, so the first tip lies at the turn angle,
        // towards +x when that is 0.
        float r = i % 2 ? inner : outer;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// The flash: a white-hot star, the burst itself, and the smoke it leaves.
std::vector<eng::SpritePtr> flashFrames() {
    // Every length below is a fraction of this size, which keeps the frames in proportion when
    // kFlashSize changes.
    const float s = kFlashSize;
    auto hot = makeSprite("flash hot", {Shape::polygon(star({0, 0}, s * 0.22f, s * 0.5f, 9), Color::hex(0xff9800)),
                                        Shape::polygon(star({0, 0}, s * 0.16f, s * 0.36f, 7, 12), Color::hex(0xffeb3b)),
                                        Shape::circle({0, 0}, s * 0.1f, Color::hex(0xfffde7))});
    auto burst = emojiThing("flash burst", U'\U0001F4A5', s);
    std::vector<Shape> puffs;
    const Vec2 at[] = {{-0.18f, -0.05f}, {0.17f, -0.08f}, {0.0f, 0.12f}, {-0.05f, -0.16f}, {0.2f, 0.12f}};
    // Paired with the centres above by index. Both loops below count to 5, so a puff added to one
    // array must be added to the other and to the loops.
    const float r[] = {0.2f, 0.19f, 0.22f, 0.16f, 0.13f};
    for (int i = 0; i < 5; ++i) puffs.push_back(Shape::circle(at[i] * s, r[i] * s, Color::hex(0x5f5f5f, 0.85f)));
    // A second pass, so that the lighter puffs lie over all the dark ones. Each is 0.7 of its dark
    // puff's radius and shifted up and to the left: the first goes from 0.25 to 0.175 at the
    // current size.
    for (int i = 0; i < 5; ++i)
        puffs.push_back(Shape::circle(at[i] * s + Vec2(-0.03f, 0.04f) * s, r[i] * s * 0.7f, Color::hex(0x8c8c8c, 0.8f)));
    auto smoke = makeSprite("flash smoke", std::move(puffs));
    // The burst is listed three times to fill three of the five frames, leaving one each for the
    // hot star and the smoke.
    return {hot, burst, burst, burst, smoke};
}

eng::TemplatePtr flashTemplate() {
    return std::make_shared<eng::Template>(eng::Template{std::string(names::kExplosion), [](eng::GameObject& root) {
        auto& f = root.add<game::flash>();
        // Has to be filled before the renderer below takes its first picture from it, since
        // front() needs a frame to return.
        f.frames = flashFrames();
        // The picture is a child so that it can swell by its own scale while the root keeps the
        // one it was spawned with. Under a root at scale 4 it starts at 4 x 0.55 = 2.2.
        eng::GameObject& picture = root.scene().create("burst", &root);
        picture.setLocalScale({0.55f, 0.55f});  // where the swelling starts
        auto& r = picture.add<eng::SpriteRenderer>();
        r.sortingOrder = kFlashOrder;
        r.sprite = f.frames.front();
    }});
}

eng::SpritePtr barrelSprite() {
    const Color red = Color::hex(0xc62828), dark = Color::hex(0x7f1414), rim = Color::hex(0x4e0d0d);
    const Color yellow = Color::hex(0xffc107), black = Color::hex(0x212121);
    // The red body is 0.08 smaller each way than the rim, which leaves a dark edge 0.04 wide all
    // round. The pale strip on the left and the dark one on the right make the flat shape look
    // round. The outer size, 0.8 by 1.1, is also the collider's in rows().
    std::vector<Shape> s{Shape::polygon(roundedRect({0, 0}, 0.8f, 1.1f, 0.1f), rim),
                         Shape::polygon(roundedRect({0, 0}, 0.72f, 1.02f, 0.08f), red),
                         Shape::box({-0.22f, 0}, {0.1f, 1.0f}, Color(1, 1, 1, 0.16f)),
                         Shape::box({0.26f, 0}, {0.08f, 1.0f}, Color(0, 0, 0, 0.18f))};
    for (float y : {-0.33f, 0.33f}) s.push_back(Shape::box({0, y}, {0.8f, 0.07f}, dark));
    // The flame sign on a yellow diamond.
    s.push_back(Shape::box({0, 0}, {0.34f, 0.34f}, yellow, 45));
    // Added after the diamond so that it shows on top of it.
    s.push_back(Shape::polygon({{-0.08f, -0.1f}, {0.08f, -0.1f}, {0.1f, 0.0f}, {0.03f, 0.12f}, {0.02f, 0.03f},
                                {-0.03f, 0.08f}, {-0.1f, -0.01f}},
                               black));
    return makeSprite("barrel", std::move(s));
}

// The fuse comes first in the list, so the pumpkin, drawn after it, covers its lower end.
eng::SpritePtr pumpkinSprite() {
    // The pumpkin with a short fuse sticking out of its stalk.
    return makeSprite("pumpkin bomb", {Shape::line({{0.05f, 0.38f}, {0.14f, 0.52f}, {0.24f, 0.55f}}, 0.035f,
                                                   Color::hex(0x5d4037)),
                                       Shape::circle({0.25f, 0.56f}, 0.045f, Color::hex(0xffca28)),
                                       Shape::emoji(U'\U0001F383', {0, 0}, 0.9f)});
}

// A crate of dynamite with the detonator's aerial and its red lamp on top.
eng::SpritePtr chargeSprite() {
    const Color wood = Color::hex(0xa66a34), dark = Color::hex(0x6d4320);
    const Color stickRed = Color::hex(0xd32f2f), band = Color::hex(0x3e2723);
    std::vector<Shape> s{Shape::box({0, -0.05f}, {0.9f, 0.6f}, dark), Shape::box({0, -0.05f}, {0.82f, 0.52f}, wood)};
    // Five sticks 0.15 apart, with centres from -0.3 to 0.3, so the row is centred in the crate.
    // The band added next crosses over them.
    for (int i = 0; i < 5; ++i)
        s.push_back(Shape::capsule({-0.3f + 0.15f * float(i), -0.24f}, {-0.3f + 0.15f * float(i), 0.16f}, 0.06f,
                                   stickRed));
    s.push_back(Shape::box({0, -0.04f}, {0.74f, 0.06f}, band));
    s.push_back(Shape::box({0.25f, 0.31f}, {0.22f, 0.12f}, Color::hex(0x37474f)));
    s.push_back(Shape::line({{0.3f, 0.36f}, {0.36f, 0.62f}}, 0.025f, Color::hex(0x90a4ae)));
    s.push_back(Shape::circle({0.18f, 0.32f}, 0.04f, Color::hex(0xff1744)));
    return makeSprite("detonator charge", std::move(s));
}

// Three thick red tubes tied together, one fuse.
eng::SpritePtr bundleSprite() {
    const Color red = Color::hex(0xe53935), shade = Color::hex(0xb71c1c), gold = Color::hex(0xffd54f);
    std::vector<Shape> s;
    // The middle tube comes last to lie in front: the tubes are 0.2 wide but only 0.17 apart, so
    // it overlaps each neighbour by 0.03.
    for (float x : {-0.17f, 0.17f, 0.0f}) {
        // The exact comparison with 0 holds because x comes straight from the list above, not from
        // arithmetic. The middle tube hangs 0.02 lower than the others.
        float y = x == 0 ? -0.02f : 0;
        s.push_back(Shape::box({x, y}, {0.2f, 0.62f}, shade));
        // Narrower than the shade box and shifted left, it leaves 0.01 of shade on the left and
        // 0.05 on the right, as if lit from the left.
        s.push_back(Shape::box({x - 0.02f, y}, {0.14f, 0.62f}, red));
        s.push_back(Shape::box({x, y + 0.3f}, {0.2f, 0.05f}, Color::hex(0xfafafa)));
    }
    // The ties are 0.56 wide against the tubes' 0.54, so they stick out 0.01 on each side.
    s.push_back(Shape::box({0, 0.05f}, {0.56f, 0.07f}, gold));
    s.push_back(Shape::box({0, -0.17f}, {0.56f, 0.07f}, gold));
    s.push_back(Shape::line({{0, 0.3f}, {0.05f, 0.42f}, {0.13f, 0.47f}}, 0.03f, Color::hex(0x424242)));
    s.push_back(Shape::circle({0.14f, 0.48f}, 0.04f, Color::hex(0xffab00)));
    return makeSprite("firecracker bundle", std::move(s));
}

// The barrel and the pumpkin bomb explode by themselves once lit.
std::function<void(eng::GameObject&)> barrel() {
    return [](eng::GameObject& root) {
        auto& b = root.add<game::bureExplode>();
        // Relies on the row naming a sound: itemTemplate adds the source only then, and does so
        // before it calls this behaviour. Both rows that use barrel() set one.
        b.aSource = root.get<eng::AudioSource>();
        // Looked up when an item is built, not when its row is made, because explosives() adds the
        // flash template only after the rows have been turned into a family.
        b.explosion = root.scene().templates().find(std::string(names::kExplosion));
    };
}

// Puts every row of this family on the page set by kPage, so that the rows below need not name it.
ItemRow row(std::string_view name, const char* title, const char* description, float mass, ColliderSpec collider,
            eng::SpritePtr sprite) {
    return itemRow(name, title, description, kPage, mass, std::move(collider), std::move(sprite));
}

std::vector<ItemRow> rows() {
    ItemRow bure = row(names::kBarrel, "Barrel", "Blows up a moment after a charge or firecracker goes off near it.",
                       5, ColliderSpec::box({0.8f, 1.1f}), barrelSprite());
    bure.sound = "explosion";
    bure.behaviour = barrel();
    ItemRow pumpkin = row(names::kPumpkin, "Pumpkin bomb",
                          "Hold it, then press the detonator. Other pumpkins near it go off too.", 3,
                          ColliderSpec::circle(0.4f), pumpkinSprite());
    pumpkin.sound = "explosion";
    pumpkin.behaviour = barrel();
    // This row and the two crackers set neither sound nor behaviour, so their templates add just
    // the body, stickPress, the collider and the picture. Nothing on the object itself sets it
    // off.
    ItemRow charge = row(names::kBox2, "Big charge", "Hold it, then press the detonator: the biggest blast.", 3,
                         ColliderSpec::box({0.9f, 0.6f}), chargeSprite());
    // The crate is drawn 0.05 below the origin, and the collider follows it. The aerial and most
    // of the lamp housing stand above the collider and touch nothing.
    charge.collider.offset = {0, -0.05f};
    ItemRow petarda1 = row(names::kPetarda1, "Cracker", "A firecracker: hold it, then press its button for a small bang.", 0.4f,
                           ColliderSpec::circle(0.28f), emojiThing("firecracker", U'\U0001F9E8', 0.75f));
    // The collider's 0.54 is the span of the three tubes, from -0.27 to 0.27; the fuse is left
    // outside it.
    ItemRow petarda2 = row(names::kPetarda2, "Big cracker", "A bundle of firecrackers: hold it, then press its button.",
                           0.6f, ColliderSpec::box({0.54f, 0.64f}), bundleSprite());
    // itemFamily keeps this order for the catalogue entries, so moving a row here moves its entry.
    return {bure, pumpkin, charge, petarda1, petarda2};
}

}  // namespace

Family explosives() {
    // Built on the first call and kept; each caller gets a copy of the family, whose templates and
    // sprites are shared pointers.
    static const Family family = [] {
        Family f = itemFamily(rows());
        // The flash has no row, so it is added to the plain templates directly: it can be found by
        // name but has no inventory entry.
        f.templates.push_back(flashTemplate());
        return f;
    }();
    return family;
}

}  // namespace content
