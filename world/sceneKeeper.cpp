#include "world/sceneKeeper.h"

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "tools/spawn_place.h"
#include "world/display.h"
#include "world/scene_file.h"
#include "world/scene_state.h"
#include "world/slots.h"

namespace game {

using eng::GameObject;

sceneKeeper* sceneKeeper::of(eng::Scene& scene) {
    eng::Camera* cam = scene.mainCamera();
    return cam ? cam->gameObject().get<sceneKeeper>() : nullptr;
}

bool sceneKeeper::offers(const std::string& templateName) const {
    for (const eng::TemplatePtr& t : things)
        if (t && t->name == templateName) return true;
    return false;
}

std::string sceneKeeper::saveText() { return writeSceneFile(captureScene(scene())); }

bool sceneKeeper::loadText(std::string_view text, std::string* why) {
    std::optional<SceneDoc> doc = readSceneFile(text, SceneLimits{}, why);
    if (!doc || !checkScene(scene(), *doc, why)) return false;
    eng::Scene& s = scene();
    // Loading is an act like any other: undone, the scene that was there comes back (its
    // things and ropes; the camera and the background stay).
    s.afterFrame([&s, d = std::move(*doc)] {
        UndoAct act(s, "load");
        if (display* disp = display::of(s))
            for (GameObject* t : savedThings(*disp)) act.before(t);
        std::vector<GameObject*> made = applyScene(s, d);
        for (GameObject* t : made) act.made(t);
        // Into an empty sandbox (a start, a resume) it is where the session begins, not an act.
        if (!act.tookAny()) act.drop();
    });
    return true;
}

bool sceneKeeper::undo() {
    const Act* a = history.undo();
    if (!a) return false;
    eng::Scene& s = scene();
    s.afterFrame([&s, k = eng::Ref<sceneKeeper>(this), act = *a] {
        if (k && !applyActSide(s, k->history, act.after, act.before)) k->refused(true);
    });
    noteAct();
    return true;
}

bool sceneKeeper::redo() {
    const Act* a = history.redo();
    if (!a) return false;
    eng::Scene& s = scene();
    s.afterFrame([&s, k = eng::Ref<sceneKeeper>(this), act = *a] {
        if (k && !applyActSide(s, k->history, act.before, act.after)) k->refused(false);
    });
    noteAct();
    return true;
}

// What would come back does not fit in the world: the history stays where it was, and the
// player sees and hears the sign a refused spawn shows.
void sceneKeeper::refused(bool undoing) {
    undoing ? history.redo() : history.undo();
    if (spawnGuard* guard = spawnGuard::of(scene())) {
        eng::Camera* cam = scene().mainCamera();
        guard->showRefusal(cam ? cam->gameObject().position().xy() : eng::Vec2{});
    }
}

void sceneKeeper::noteAct() { lastAct_ = clock().unscaledTime(); }

double sceneKeeper::sinceLastAct() const { return clock().unscaledTime() - lastAct_; }

void sceneKeeper::start() {
    if (scene().loadNote() != kResume) return;
    std::string why;
    // A resume that cannot be had (the save is gone or damaged) leaves an empty sandbox.
    loadSlot(scene(), kAutoSlot, &why);
}

void sceneKeeper::onSceneUnload() { saveAutomaticSlot(scene()); }

void sceneKeeper::inspect(eng::Inspector& out) const { out.field("things", int(things.size())); }

}  // namespace game
