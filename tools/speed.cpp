#include "world/speed.h"

#include "engine/clock.h"
#include "engine/scene.h"
#include "world/choices.h"
#include "world/display.h"
#include "world/undo.h"

namespace game {

namespace {

// The speeds' row and the rope tool's links may stand in the same place (on a phone the rope
// and pause buttons share a row): the speeds, while open, stand in for the links.
void showSpeeds(display& d, bool on) {
    showChoices(d.speedButtons, on);
    showChoices(d.linkButtons, !on && d.ropeMode == 1);
}

}  // namespace

void setSpeed(eng::Scene& scene, float s) {
    display* d = display::of(scene);
    if (!d || !isSpeed(s)) return;
    d->speed = s;
    if (!d->slowMotionGo) scene.clock().setSpeed(s);
    markChoice(d->speedButtons, speedIndex(s));
}

void chooseSpeed(eng::Scene& scene, float s) {
    display* d = display::of(scene);
    if (!d || !isSpeed(s)) return;
    showSpeeds(*d, false);
    if (d->speed == s) return;
    UndoAct act(scene, "speed");
    act.speedBefore(d->speed);
    setSpeed(scene, s);
}

void toggleSpeedPicker(eng::Scene& scene) {
    display* d = display::of(scene);
    if (!d) return;
    eng::GameObject* first = d->speedButtons[0].get();
    showSpeeds(*d, !(first && first->activeSelf()));
    markChoice(d->speedButtons, speedIndex(d->speed));
}

}  // namespace game
