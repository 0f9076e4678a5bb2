// The main menu's gear and the settings sheet it opens (world/settingsSheet.h): a card over
// the menu with a row for each setting, its value on the button that changes it.
#include <string>

#include "content/menu_parts.h"
#include "content/sprite_kit.h"
#include "content/toolbar_sprites.h"
#include "content/ui_build.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/settingsSheet.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

constexpr Color kCard = Color::hex(0x1d2433);
constexpr Color kKey = Color::hex(0x3a7bd5);
constexpr Color kText = Color::hex(0xf4f6fb);
// Canvas units: on a 640x360 phone a button is 56 dp and more each way, on a 915x412 one 72.
constexpr float kRow = 185, kButtonHeight = 170;
// Three rows fit under the title strip: 210 + 3 * 185 = 765 of the 800 units of height. Both
// columns are full, so a seventh setting needs a larger sheet.
constexpr Vec2 kSheet{1680, 800};

// The gear: eight teeth round a ring on a round tile.
eng::SpritePtr gearSprite() {
    std::vector<eng::Shape> s;
    // The darker copy lies 0.06 lower than the tile drawn over it, so a thin strip of it shows as
    // a bottom edge.
    s.push_back(eng::Shape::polygon(roundedRect({0, -0.06f}, 1.7f, 1.7f, 0.35f, 8), Color::hex(0x3d4656)));
    s.push_back(eng::Shape::polygon(roundedRect({0, 0}, 1.7f, 1.7f, 0.35f, 8), Color::hex(0x6b778c)));
    const Color metal = Color::hex(0xe9edf3);
    for (int i = 0; i < 8; ++i) {
        // A tooth starts at 0.3, inside the ring of radius 0.45 that is drawn later, so its inner
        // end is hidden and only the stretch out to 0.62 shows.
        Vec2 d = eng::rotated({1, 0}, float(i) * 45);
        s.push_back(eng::Shape::line({d * 0.3f, d * 0.62f}, 0.2f, metal));
    }
    s.push_back(eng::Shape::circle({0, 0}, 0.45f, metal));
    // The hole is a disc in the tile's own colour, not a gap, so the two colours must change
    // together.
    s.push_back(eng::Shape::circle({0, 0}, 0.18f, Color::hex(0x6b778c)));
    return makeSprite("settings gear", std::move(s));
}

using Handler = void (game::settingsSheet::*)();

// Makes a tile that runs one of the sheet's methods, given as a member pointer, and then plays the
// click. The lambda keeps both objects as eng::Ref and looks them up at each press; if the sheet
// is gone it neither calls nor plays anything.
eng::GameObject& button(eng::Scene& scene, eng::GameObject& parent, std::string name, Vec2 at, Vec2 size,
                        game::settingsSheet& sheet, Handler handler, eng::AudioSource& click) {
    eng::GameObject& o = uiElement(scene, &parent, std::move(name), kTopLeft, at, size);
    uiImage(o, tileSprite(), kKey, false);
    o.add<eng::Button>().onClick = [self = eng::Ref<game::settingsSheet>(sheet), sound = eng::Ref<eng::AudioSource>(click),
                                    handler] {
        game::settingsSheet* s = self.get();
        if (!s) return;
        (s->*handler)();
        // After the change: a click at the new volume (none when muted).
        if (auto* c = sound.get()) c->play();
    };
    return o;
}

// Builds one setting's row and returns the text inside its button. The text starts empty, and the
// caller stores the reference in the sheet component so that the component can fill it in.
eng::Ref<eng::Text> valueButton(eng::Scene& scene, eng::GameObject& card, std::string name, std::string label, Vec2 at,
                                game::settingsSheet& sheet, Handler handler, eng::AudioSource& click) {
    // `at` is the top left of the row, with y falling down the card. The 100-unit label is centred
    // in the row by moving it down (185 - 100) / 2 = 42.5.
    uiLabel(scene, &card, name + "Label", std::move(label), kTopLeft, at + Vec2(0, -(kRow - 100) / 2), {290, 100}, 50,
            kText, -1);
    // The button moves down (185 - 170) / 2 = 7.5, which leaves 15 units between the buttons of
    // neighbouring rows.
    eng::GameObject& b = button(scene, card, name + "Button", at + Vec2(300, -(kRow - kButtonHeight) / 2), {460, kButtonHeight},
                                sheet, handler, click);
    return uiLabel(scene, &b, "Value", "", kStretch, {0, 0}, {0, 0}, 52, kText);
}

}  // namespace

void buildSettings(eng::Scene& scene, eng::AudioSource& click) {
    // The component sits on an object of its own, not under the shade, so it stays on an active
    // object while the sheet is hidden.
    eng::GameObject& root = uiElement(scene, nullptr, "Settings", kCentre, {0, 0}, {0, 0});
    auto& sheet = root.add<game::settingsSheet>();

    // The gear, beside the mode button.
    eng::GameObject& gear = uiElement(scene, nullptr, "SettingsButton", kBottomRight, {-300, 70}, {190, 190});
    uiImage(gear, gearSprite(), Color::white());
    gear.add<eng::Button>().onClick = [self = eng::Ref<game::settingsSheet>(sheet), sound = eng::Ref<eng::AudioSource>(click)] {
        // The click comes first here, unlike in button(), and the two references are checked
        // apart, so it plays even if the sheet is gone.
        if (auto* c = sound.get()) c->play();
        if (auto* s = self.get()) s->open();
    };
    uiLabel(scene, nullptr, "SettingsLabel", "Settings", kBottomRight, {-300, 265}, {230, 60}, 44, Color::white());

    // The sheet: a shade over the menu that takes every touch, and the card on it.
    eng::GameObject& shade = uiElement(scene, nullptr, "SettingsSheet", kStretch, {0, 0}, {0, 0});
    uiImage(shade, nullptr, Color(0, 0, 0, 0.45f));
    shade.get<eng::UIRect>()->modal = true;
    sheet.sheet = shade;
    eng::GameObject& card = uiElement(scene, &shade, "Card", kCentre, {0, 0}, kSheet);
    uiImage(card, nullptr, kCard);
    uiLabel(scene, &card, "Title", "Settings", kTopLeft, {60, -30}, {800, 110}, 72, kText, -1);
    // The right column starts at 1680 / 2 + 40 = 880. Its buttons begin at 1180 and are 460 wide,
    // so they end at 1640, inside the card.
    const float top = -210, left = 60, right = kSheet.x / 2 + 40;
    sheet.sizeValue = valueButton(scene, card, "UiSize", "UI size", {left, top}, sheet, &game::settingsSheet::toggleSize, click);
    sheet.handValue = valueButton(scene, card, "Hand", "Hand", {left, top - kRow}, sheet, &game::settingsSheet::toggleHand, click);
    sheet.bloodValue = valueButton(scene, card, "Blood", "Blood", {left, top - 2 * kRow}, sheet, &game::settingsSheet::toggleBlood, click);
    // The volume: down, the value, up.
    uiLabel(scene, &card, "VolumeLabel", "Volume", kTopLeft, {right, top - (kRow - 100) / 2}, {300, 100}, 50, kText, -1);
    const float y = top - (kRow - kButtonHeight) / 2;
    // The volume row is laid out by hand because it has two buttons. Its pieces, 170 + 120 + 170,
    // add up to the 460 of a value button, so the column keeps its right edge.
    eng::GameObject& down = button(scene, card, "VolumeDown", {right + 300, y}, {170, kButtonHeight}, sheet,
                                   &game::settingsSheet::volumeDown, click);
    uiLabel(scene, &down, "Value", "-", kStretch, {0, 0}, {0, 0}, 64, kText);
    sheet.volumeValue = uiLabel(scene, &card, "VolumeValue", "", kTopLeft, {right + 470, y}, {120, kButtonHeight}, 46, kText);
    eng::GameObject& up = button(scene, card, "VolumeUp", {right + 590, y}, {170, kButtonHeight}, sheet,
                                 &game::settingsSheet::volumeUp, click);
    uiLabel(scene, &up, "Value", "+", kStretch, {0, 0}, {0, 0}, 64, kText);
    sheet.muteValue = valueButton(scene, card, "Mute", "Sound", {right, top - kRow}, sheet, &game::settingsSheet::toggleMute, click);
    sheet.flashesValue = valueButton(scene, card, "Flashes", "Fewer flashes", {right, top - 2 * kRow}, sheet,
                                     &game::settingsSheet::toggleFlashes, click);
    // Done shares the title's strip: it starts at x 1320 and reaches down to -200, just above the
    // first row's button at -217.5.
    eng::GameObject& done = button(scene, card, "SettingsClose", {kSheet.x - 60 - 300, -30}, {300, kButtonHeight}, sheet,
                                   &game::settingsSheet::close, click);
    uiLabel(scene, &done, "Value", "Done", kStretch, {0, 0}, {0, 0}, 54, kText);

    // The card and its rows hang under the shade, so this one call hides them all until the gear
    // opens the sheet.
    shade.setActive(false);
}

}  // namespace content
