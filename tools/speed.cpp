#include "world/speed.h"

#include "engine/clock.h"
#include "engine/scene.h"
#include "world/choices.h"
#include "world/display.h"
#include "world/undo.h"

namespace game {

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
    showChoices(d->speedButtons, false);
    if (d->speed == s) return;
    UndoAct act(scene, "speed");
    act.speedBefore(d->speed);
    setSpeed(scene, s);
}

void toggleSpeedPicker(eng::Scene& scene) {
    display* d = display::of(scene);
    if (!d) return;
    eng::GameObject* first = d->speedButtons[0].get();
    showChoices(d->speedButtons, !(first && first->activeSelf()));
    markChoice(d->speedButtons, speedIndex(d->speed));
}

}  // namespace game
