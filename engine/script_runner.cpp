#include "engine/dump.h"
#include "engine/file_io.h"
#include "engine/game.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/script.h"
#include "engine/ui.h"

namespace eng {

ScriptRunner::ScriptRunner(Game& game, float frameDt, std::function<bool(const std::string&)> screenshot)
    : game_(game), frameDt_(frameDt), screenshot_(std::move(screenshot)) {}

void ScriptRunner::setSpawner(Spawner spawner) { spawner_ = std::move(spawner); }

void ScriptRunner::stepFrames(int n) {
    for (int i = 0; i < n; ++i) game_.frame(frameDt_);
}

bool ScriptRunner::run(const std::vector<ScriptCommand>& commands, std::string* error) {
    auto fail = [&](const ScriptCommand& c, const std::string& reason) {
        if (error) *error = scriptLineError(c.line, reason);
        return false;
    };
    using K = ScriptCommand::Kind;
    for (const ScriptCommand& c : commands) {
        Scene& scene = game_.scene();  // looked up each time: a command may have changed scenes
        switch (c.kind) {
        case K::Touch: {
            Vec2 screen = c.position;
            if (c.world) {
                Camera* cam = scene.mainCamera();
                if (!cam) return fail(c, "no camera to convert world coordinates");
                screen = cam->worldToScreen(c.position);
            }
            Input& in = game_.input();
            if (c.phase == TouchPhase::Began) {
                if (touching_) return fail(c, "touch began while the finger is already down");
                in.fingerDown(0, screen);
                touching_ = true;
                break;
            }
            if (!touching_) return fail(c, "no touch in progress (missing 'touch began')");
            if (c.phase == TouchPhase::Moved) in.fingerMove(0, screen);
            if (c.phase == TouchPhase::Ended) in.fingerUp(0, screen);
            if (c.phase == TouchPhase::Cancelled) in.fingerCancel(0);
            if (c.phase == TouchPhase::Ended || c.phase == TouchPhase::Cancelled) touching_ = false;
            break;
        }
        case K::Press: {
            // The active one wins; an inactive one is only named in the error, as a player would
            // see a button that is there but cannot be pressed now.
            Button* button = nullptr;
            bool inactive = false;
            for (GameObject* o : scene.objects()) {
                if (!o->alive() || o->name() != c.name || !o->get<Button>()) continue;
                if (o->activeInHierarchy()) {
                    button = o->get<Button>();
                    break;
                }
                inactive = true;
            }
            if (!button && inactive) return fail(c, "button " + c.name + " is not active");
            if (!button) return fail(c, "no button named " + c.name);
            if (!button->interactable) return fail(c, "button " + c.name + " is not active");
            button->press();
            break;
        }
        case K::Step:
            stepFrames(c.count);
            break;
        case K::Spawn:
            if (spawner_) {
                std::string why = spawner_(scene, c.name, c.position);
                if (!why.empty()) return fail(c, why);
            } else if (!scene.spawn(c.name, Vec3(c.position, 0))) {
                return fail(c, "unknown template " + c.name);
            }
            break;
        case K::Dump: {
            std::string why;
            if (!writeFileAtomically(c.name, dumpScene(scene), &why)) return fail(c, "could not write " + c.name);
            break;
        }
        case K::Screenshot:
            if (!screenshot_) return fail(c, "screenshots are not available in this run");
            if (!screenshot_(c.name)) return fail(c, "could not write screenshot " + c.name);
            break;
        }
    }
    return true;
}

}  // namespace eng
