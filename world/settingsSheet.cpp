/*
 * Backs the settings sheet with two paths that meet only in the stored preferences. A button's
 * method goes through edit, which reads, changes and writes the whole set, while update reads it
 * back into the labels. A press therefore shows at the next update, not from the press itself.
 */
#include "world/settingsSheet.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "world/preferences.h"

namespace game {

namespace {

// Changes the player's preferences with `change`, keeps them and lets the sound follow at once.
template <class Change>
void edit(eng::Scene& scene, Change change) {
    // The whole set is read afresh before the change, so the write keeps the other settings as
    // stored. Without a settings service the change is dropped and the sound is left alone.
    eng::Settings* settings = scene.services().settings;
    if (!settings) return;
    preferences::Preferences p = preferences::read(settings);
    change(p);
    preferences::write(*settings, p);
    preferences::applySound(scene);
}

void show(const eng::Ref<eng::Text>& label, std::string text) {
    if (eng::Text* t = label.get()) t->text = std::move(text);
}

}  // namespace

// Looks at the canvas's direct children only, so the sheet's behaviour must sit on one of them.
settingsSheet* settingsSheet::of(eng::Scene& scene) {
    for (eng::GameObject* o : scene.canvasObject().children())
        if (auto* s = o->get<settingsSheet>()) return s;
    return nullptr;
}

bool settingsSheet::isOpen() const {
    const eng::GameObject* s = sheet.get();
    return s && s->activeSelf();
}

void settingsSheet::open() {
    // Activated first, because update returns early while the sheet is inactive and would leave
    // the old labels up.
    if (eng::GameObject* s = sheet.get()) s->setActive(true);
    update();
}

void settingsSheet::close() {
    if (eng::GameObject* s = sheet.get()) s->setActive(false);
}

void settingsSheet::toggleSize() { edit(scene(), [](auto& p) { p.large = !p.large; }); }
void settingsSheet::toggleHand() { edit(scene(), [](auto& p) { p.leftHanded = !p.leftHanded; }); }
void settingsSheet::toggleBlood() { edit(scene(), [](auto& p) { p.blood = !p.blood; }); }
void settingsSheet::toggleMute() { edit(scene(), [](auto& p) { p.mute = !p.mute; }); }
void settingsSheet::toggleFlashes() { edit(scene(), [](auto& p) { p.fewerFlashes = !p.fewerFlashes; }); }

// With a step of 10, say, 75 gives 74 / 10 * 10 = 70 and 70 gives 60; at 0, -1 / 10 truncates to
// 0, so it stays there.
void settingsSheet::volumeDown() {
    edit(scene(), [](auto& p) {
        // Down to the step below, so a volume kept off the steps comes back onto them.
        p.volume = std::max(0, (p.volume - 1) / preferences::kVolumeStep * preferences::kVolumeStep);
    });
}

void settingsSheet::volumeUp() {
    edit(scene(), [](auto& p) {
        // With the same step, 75 gives (7 + 1) * 10 = 80, and 100 would give 110, which min holds
        // at 100.
        p.volume = std::min(100, (p.volume / preferences::kVolumeStep + 1) * preferences::kVolumeStep);
    });
}

void settingsSheet::update() {
    if (!isOpen()) return;
    preferences::Preferences p = preferences::of(scene());
    show(sizeValue, p.large ? "Large" : "Normal");
    show(handValue, p.leftHanded ? "Left" : "Right");
    show(bloodValue, p.blood ? "On" : "Off");
    show(volumeValue, std::to_string(p.volume) + "%");
    show(muteValue, p.mute ? "Muted" : "Sound on");
    show(flashesValue, p.fewerFlashes ? "On" : "Off");
}

void settingsSheet::inspect(eng::Inspector& out) const {
    out.field("open", isOpen());
    // What is kept now (the page's smoke test reads it from the dump).
    const eng::Settings* settings = alive() ? scene().services().settings : nullptr;
    preferences::Preferences p = preferences::read(settings);
    out.field("leftHanded", p.leftHanded);
    out.field("volume", p.volume);
}

}  // namespace game
