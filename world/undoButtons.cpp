/*
 * Hands button clicks to the scene's keeper and, on each update, shows or hides both buttons by
 * its history.
 */
#include "world/undoButtons.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "world/sceneKeeper.h"
#include "world/slotsScreen.h"

namespace game {

void undoButtons::onUndoClick() {
    if (sceneKeeper* k = sceneKeeper::of(scene())) k->undo();
}

void undoButtons::onRedoClick() {
    if (sceneKeeper* k = sceneKeeper::of(scene())) k->redo();
}

void undoButtons::update() {
    sceneKeeper* k = sceneKeeper::of(scene());
    slotsScreen* s = screen.get();
    // False when there is no keeper, which also keeps the lines below from reaching history
    // through a null k.
    bool recent = k && k->sinceLastAct() < double(seconds) && !(s && s->isOpen());
    if (eng::GameObject* u = undo.get()) u->setActive(recent && k->history.canUndo());
    if (eng::GameObject* r = redo.get()) r->setActive(recent && k->history.canRedo());
}

}  // namespace game
