/*
 * Builds two fixed tables of ragdoll looks, the player's kinds and the zombies, and hands them out
 * by reference. Small palette functions choose colours and drawing flags; look() joins a palette
 * with a build and has drawParts make the sprites straight away. The build is only stored here and
 * does not affect the pictures. Each table is a function-local static, so its sprites are made on
 * the first call and later calls return the same array.
 */
#include "content/ragdoll_looks.h"

namespace content {

namespace {

using eng::Color;

// The name has been moved into `l` by the time the parts are drawn, so drawParts must read l.name,
// not the parameter.
RagdollLook look(std::string name, std::string title, std::string description, RagdollBuild b, Palette p) {
    RagdollLook l{std::move(name), std::move(title), std::move(description), b, p, {}};
    l.sprites = drawParts(l.palette, l.name.c_str());
    return l;
}

Palette palette(unsigned skin, unsigned shirt, unsigned pants, unsigned shoes, unsigned outline) {
    Palette p;
    p.skin = Color::hex(skin);
    p.shirt = Color::hex(shirt);
    p.pants = Color::hex(pants);
    p.shoes = Color::hex(shoes);
    p.outline = Color::hex(outline);
    return p;
}

Palette classic() {
    Palette p = palette(0xffffff, 0x151515, 0x151515, 0x151515, 0x151515);
    p.lineFigure = true;
    return p;
}
Palette brawler() {
    Palette p = palette(0xd9a066, 0x2f6fdb, 0x2b2b3a, 0x5a3a1a, 0x1a1a1a);
    p.hair = Color::hex(0x1e1e1e);
    // Without `torn`, variant 1 has one effect: a pale stripe across the shirt.
    p.variant = 1;
    return p;
}
Palette beanpole() {
    Palette p = palette(0xf2d1b8, 0xc0392b, 0x6b6b6b, 0x202020, 0x1a1a1a);
    p.hair = Color::hex(0xd2691e);
    p.shortSleeves = false;
    return p;
}
Palette kid() {
    Palette p = palette(0x8d5524, 0xf4c20d, 0x2e8b57, 0xd32f2f, 0x1a1a1a);
    p.hair = Color::hex(0x1b1b1b);
    return p;
}
// A `hair` of 0 means that none was given and leaves the palette's default, so pure black
// (0x000000) cannot be asked for.
Palette zombie(unsigned skin, unsigned shirt, unsigned pants, unsigned eyes, int variant, unsigned hair = 0) {
    Palette p = palette(skin, shirt, pants, 0x3a3a3a, 0x1c1c14);
    p.eyes = Color::hex(eyes);
    p.torn = true;
    p.variant = variant;
    if (hair) p.hair = Color::hex(hair);
    return p;
}

}  // namespace

const std::array<RagdollLook, 4>& ragdollKinds() {
    static const std::array<RagdollLook, 4> kinds = {
        look("Stick", "Stick", "The classic stick figure.", {1.0f, 1, 1, 1}, classic()),
        look("Stick2", "Brawler", "A broad, heavy-set fellow in a blue shirt.", {1.1f, 1.5f, 1.6f, 0.95f}, brawler()),
        look("Stick3", "Beanpole", "Tall and thin, red jumper, ginger hair.", {1.3f, 0.8f, 0.85f, 0.9f}, beanpole()),
        look("Stick4", "Kid", "Small, with a big head and red shoes.", {0.8f, 1.1f, 1.1f, 1.3f}, kid()),
    };
    return kinds;
}

const std::array<RagdollLook, 4>& zombieLooks() {
    // Being static, it can be used in the lambda below without a capture.
    static const RagdollBuild standard{1.05f, 1.05f, 1, 1};
    static const std::array<RagdollLook, 4> looks = [] {
        std::array<RagdollLook, 4> l = {
            look("zombie1Real", "Green zombie", "Green skin and a torn brown shirt.", standard,
                 zombie(0x7fb069, 0x7b5e3b, 0x3b5b8c, 0xd00000, 0)),
            look("zombie2Real", "Grey zombie", "Ashen grey skin and a torn white shirt.", standard,
                 zombie(0x9ea3a8, 0xdedede, 0x2a2a2a, 0x202020, 1)),
            look("zombie3Real", "Drowned zombie", "Sea-green skin and a torn purple shirt.", standard,
                 zombie(0x6fa8a0, 0x6a3d9a, 0x8a7f5a, 0xf0f0f0, 2)),
            look("zombie4Real", "Convict zombie", "Dark green skin in torn orange overalls.", standard,
                 zombie(0x556b2f, 0xe86a17, 0xe86a17, 0xd00000, 3, 0x2b2b1a)),
        };
        l[0].tint = l[0].palette.skin;
        l[1].tint = l[1].palette.skin;
        l[2].tint = l[2].palette.skin;
        // The convict is known by his orange overalls, so his tint is the shirt's colour where the
        // others take the skin's.
        l[3].tint = l[3].palette.shirt;
        return l;
    }();
    return looks;
}

}  // namespace content
