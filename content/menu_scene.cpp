// Scene 0, the main menu: a sunny playground behind the title, a big play button, the mode
// button and the gear that opens the settings sheet. Everything is drawn from vector shapes and
// emoji; there are no image files.
#include <cmath>
#include <memory>

#include "content/menu_parts.h"
#include "content/scenes.h"
#include "content/sprite_kit.h"
#include "content/sounds.h"
#include "content/ui_build.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/MenuButton.h"
#include "world/preferences.h"

namespace content {

namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

constexpr Vec2 kReference{1920, 1080};
constexpr float kHalfHeight = 5;
// The playground's sky and soil reach past what the tallest screen shows (a 4:3 tablet sees a
// third more above and below than 16:9).
constexpr float kSkyTop = 8, kSoilBottom = -8;
constexpr Color kInk = Color::hex(0x23262e);

// Outline of a w x h rectangle centred at c with corners of radius r.
Shape roundedBox(Vec2 c, Vec2 size, float r, Color color) {
    return Shape::polygon(roundedRect(c, size.x, size.y, r, 8), color);
}

// A stick figure about 2 units tall standing on y = 0, limbs as capsules.
void stickFigure(std::vector<Shape>& out, Vec2 at, Color body, float armLift, float lean) {
    auto p = [&](float x, float y) { return at + eng::rotated(Vec2(x, y), lean); };
    const float limb = 0.09f;
    out.push_back(Shape::capsule(p(0, 0.95f), p(-0.28f, 0.05f), limb, body));
    out.push_back(Shape::capsule(p(0, 0.95f), p(0.28f, 0.05f), limb, body));
    out.push_back(Shape::capsule(p(0, 0.95f), p(0, 1.65f), limb * 1.4f, body));
    out.push_back(Shape::capsule(p(0, 1.55f), p(-0.45f, 1.1f + armLift), limb, body));
    out.push_back(Shape::capsule(p(0, 1.55f), p(0.5f, 1.15f + armLift * 1.6f), limb, body));
    out.push_back(Shape::circle(p(0, 2.0f), 0.3f, body));
    out.push_back(Shape::circle(p(0.1f, 2.05f), 0.05f, Color::white()));
}

eng::SpritePtr playgroundSprite() {
    std::vector<Shape> s;
    // Sky bands from pale at the horizon to deep blue at the top.
    const Color top = Color::hex(0x3b82d6), bottom = Color::hex(0xa9dcf5);
    const int bands = 12;
    for (int i = 0; i < bands; ++i) {
        float t = float(i) / float(bands - 1);
        Color c{eng::lerp(bottom.r, top.r, t), eng::lerp(bottom.g, top.g, t), eng::lerp(bottom.b, top.b, t)};
        float y0 = -2.4f + float(i) * 0.65f;
        // The deepest blue goes on up past the top of a tablet's taller view.
        float h = i == bands - 1 ? kSkyTop - y0 : 0.8f;
        s.push_back(Shape::box({0, y0 + h / 2}, {40, h}, c));
    }
    // Sun and clouds. The clouds keep clear of the title: white letters vanish on a white
    // cloud even though the title is drawn over it.
    s.push_back(Shape::circle({-7.4f, 3.4f}, 1.05f, Color::hex(0xfff1a8)));
    s.push_back(Shape::circle({-7.4f, 3.4f}, 0.8f, Color::hex(0xffd23f)));
    for (Vec2 c : {Vec2(7.7f, 4.2f), Vec2(-5.6f, 1.0f), Vec2(4.6f, 0.95f)}) {
        Color cloud = Color::hex(0xf7fbff);  // opaque, so the puffs show no seams where they overlap
        s.push_back(Shape::circle(c, 0.55f, cloud));
        s.push_back(Shape::circle(c + Vec2(0.6f, -0.1f), 0.45f, cloud));
        s.push_back(Shape::circle(c + Vec2(-0.6f, -0.15f), 0.4f, cloud));
        s.push_back(Shape::capsule(c + Vec2(-0.7f, -0.3f), c + Vec2(0.8f, -0.3f), 0.28f, cloud));
    }
    // Distant hills, then the ground.
    s.push_back(Shape::circle({-6, -6.2f}, 5, Color::hex(0x7cc46b)));
    s.push_back(Shape::circle({5.5f, -7.4f}, 6, Color::hex(0x6db85d)));
    s.push_back(Shape::box({0, -4.1f}, {40, 2.6f}, Color::hex(0x5aa24a)));
    s.push_back(Shape::box({0, -2.9f}, {40, 0.18f}, Color::hex(0x83d06f)));
    s.push_back(Shape::box({0, (-4.3f + kSoilBottom) / 2}, {40, -4.3f - kSoilBottom}, Color::hex(0x8a5a3b)));
    // A crate, a ball and three figures at play.
    s.push_back(Shape::box({4.3f, -2.36f}, {1.1f, 1.1f}, Color::hex(0xb07a45), 4));
    s.push_back(Shape::box({4.3f, -2.36f}, {0.85f, 0.85f}, Color::hex(0xc99059), 4));
    s.push_back(Shape::line({{3.95f, -2.7f}, {4.65f, -2.02f}}, 0.08f, Color::hex(0x8a5a2b)));
    s.push_back(Shape::emoji(U'\u26BD', {-4.6f, -2.5f}, 0.8f));  // ball
    stickFigure(s, {-6.8f, -2.9f}, kInk, 0.9f, 0);
    stickFigure(s, {5.7f, -2.9f}, Color::hex(0x2e5aa8), 0.2f, -6);
    stickFigure(s, {1.6f, -2.62f}, Color::hex(0x3a7d2c), -0.4f, 78);  // knocked over
    s.push_back(Shape::emoji(U'\U0001F383', {-2.6f, -2.5f}, 0.9f));   // pumpkin
    s.push_back(Shape::emoji(U'\U0001F388', {6.9f, 0.9f}, 1.0f));     // balloon
    return makeSprite("menu playground", std::move(s));
}

eng::SpritePtr playButtonSprite() {
    std::vector<Shape> s;
    Vec2 size{5.2f, 2};
    s.push_back(roundedBox({0, -0.12f}, size, 0.5f, Color::hex(0x1f7a2c)));  // lip under the face
    s.push_back(roundedBox({0, 0}, size, 0.5f, Color::hex(0x43c152)));
    s.push_back(roundedBox({0, 0.42f}, {size.x - 0.4f, 0.7f}, 0.3f, Color::hex(0x6fda7b)));
    s.push_back(Shape::polygon({{-1.85f, -0.55f}, {-1.85f, 0.55f}, {-0.9f, 0}}, Color::white()));
    return makeSprite("play button", std::move(s));
}

// The resume button: a warm tile under PLAY with a turning arrow (back to where it was).
eng::SpritePtr resumeButtonSprite() {
    std::vector<Shape> s;
    Vec2 size{5.2f, 1.5f};
    s.push_back(roundedBox({0, -0.1f}, size, 0.45f, Color::hex(0xb5561a)));
    s.push_back(roundedBox({0, 0}, size, 0.45f, Color::hex(0xf08a2c)));
    s.push_back(roundedBox({0, 0.33f}, {size.x - 0.4f, 0.5f}, 0.22f, Color::hex(0xf6ac5c)));
    // Three quarters of a circle and the head of its arrow.
    const Vec2 c{-1.75f, 0};
    const float r = 0.42f;
    for (int i = 0; i < 9; ++i) {
        Vec2 a = c + eng::rotated({r, 0}, 60.0f + float(i) * 30), b = c + eng::rotated({r, 0}, 90.0f + float(i) * 30);
        s.push_back(Shape::line({a, b}, 0.13f, Color::white()));
    }
    Vec2 tip = c + eng::rotated({r, 0}, 60);
    s.push_back(Shape::polygon({tip + Vec2(-0.05f, 0.3f), tip + Vec2(0.28f, -0.06f), tip + Vec2(-0.22f, -0.12f)},
                               Color::white()));
    return makeSprite("resume button", std::move(s));
}

// Mode 0: a sunny day tile; mode 1: a night tile with the moon and stars.
eng::SpritePtr modeSprite(int mode) {
    std::vector<Shape> s;
    bool night = mode != 0;
    s.push_back(roundedBox({0, -0.06f}, {1.7f, 1.7f}, 0.35f, night ? Color::hex(0x121a3a) : Color::hex(0x2b7bbf)));
    s.push_back(roundedBox({0, 0}, {1.7f, 1.7f}, 0.35f, night ? Color::hex(0x26306b) : Color::hex(0x8fd3f4)));
    if (night) {
        s.push_back(Shape::circle({0.1f, 0.1f}, 0.5f, Color::hex(0xf3f0c8)));
        s.push_back(Shape::circle({0.35f, 0.3f}, 0.45f, Color::hex(0x26306b)));
        for (Vec2 p : {Vec2(-0.5f, 0.5f), Vec2(0.55f, -0.45f), Vec2(-0.35f, -0.5f)})
            s.push_back(Shape::circle(p, 0.06f, Color::white()));
    } else {
        for (int i = 0; i < 8; ++i) {
            Vec2 d = eng::rotated({1, 0}, float(i) * 45);
            s.push_back(Shape::line({d * 0.45f, d * 0.68f}, 0.09f, Color::hex(0xffb81c)));
        }
        s.push_back(Shape::circle({0, 0}, 0.36f, Color::hex(0xffd23f)));
    }
    return makeSprite(night ? "mode night" : "mode day", std::move(s));
}

void addShadowedLabel(eng::Scene& scene, std::string name, std::string text, Vec2 at, Vec2 size, float fontSize,
                      Color color) {
    uiLabel(scene, nullptr, name + " shadow", text, kTop, at + Vec2(5, -6), size, fontSize, Color::hex(0x000000, 0.35f));
    uiLabel(scene, nullptr, std::move(name), std::move(text), kTop, at, size, fontSize, color);
}

template <class Handler>
void bindPress(eng::GameObject& button, game::MenuButton& behaviour, Handler handler, eng::AudioSource& click) {
    eng::Ref<game::MenuButton> self(behaviour);
    eng::Ref<eng::AudioSource> sound(click);
    button.add<eng::Button>().onClick = [self, sound, handler] {
        if (auto* s = sound.get()) s->play();
        if (auto* b = self.get()) (b->*handler)();
    };
}

}  // namespace

void buildMenuScene(eng::Scene& scene) {
    eng::GameObject& cameraObject = scene.create("Main Camera");
    cameraObject.setPosition(eng::Vec3(0, 0, -10));
    auto& camera = cameraObject.add<eng::Camera>();
    camera.halfHeight = kHalfHeight;
    camera.background = Color::hex(0xa9dcf5);
    auto& click = cameraObject.add<eng::AudioSource>();
    click.clip = sound("click");

    eng::GameObject& backdrop = scene.create("Playground");
    backdrop.setPosition(eng::Vec3(0, 0, 10));
    backdrop.add<eng::SpriteRenderer>().sprite = playgroundSprite();

    scene.canvas().referenceResolution = kReference;
    addShadowedLabel(scene, "Title", "Stick Sandbox", {0, -90}, {1400, 220}, 168, Color::white());
    addShadowedLabel(scene, "Subtitle", "Grab them, throw them, see what happens", {0, -300}, {1400, 80}, 50,
                     Color::hex(0xfff6d8));

    eng::GameObject& play = uiElement(scene, nullptr, "PlayButton", kCentre, {0, -40}, {620, 240});
    uiImage(play, playButtonSprite(), Color::white());
    auto& playButton = play.add<game::MenuButton>();
    bindPress(play, playButton, &game::MenuButton::OnClickPlay, click);
    uiLabel(scene, &play, "PlayLabel", "PLAY", kCentre, {45, 4}, {380, 200}, 104, Color::white());

    // Shown when the last visit to the sandbox left a scene to come back to.
    eng::GameObject& resume = uiElement(scene, nullptr, "ResumeButton", kCentre, {0, -255}, {520, 150});
    uiImage(resume, resumeButtonSprite(), Color::white());
    auto& resumeButton = resume.add<game::MenuButton>();
    bindPress(resume, resumeButton, &game::MenuButton::OnClickResume, click);
    uiLabel(scene, &resume, "ResumeLabel", "RESUME", kCentre, {40, 2}, {380, 120}, 64, Color::white());

    eng::GameObject& mode = uiElement(scene, nullptr, "ModeButton", kBottomRight, {-70, 70}, {190, 190});
    auto& modeImage = uiImage(mode, nullptr, Color::white());
    auto& modeButton = mode.add<game::MenuButton>();
    modeButton.sprites = {modeSprite(0), modeSprite(1)};
    modeImage.sprite = modeButton.sprites[0];
    bindPress(mode, modeButton, &game::MenuButton::OnClickMode, click);
    uiLabel(scene, nullptr, "ModeLabel", "Mode", kBottomRight, {-70, 265}, {190, 60}, 44, Color::white());

    buildSettings(scene, click);
    // Tab, the arrows and Enter reach every button here.
    scene.canvas().keyboardFocus = true;
    game::preferences::applySound(scene);
}

}  // namespace content
