/*
 * Carries out parsed script commands against a running Game. runCommand checks a command, applies
 * it to the game's input, scene or output folder, and reports a failure with its script line; run
 * stops at the first one. Frames go through frame(), which tells the recorder and the download
 * replay before the game advances. The fingers in down_ carry over from one command to the next.
 * scriptWritesRefused checks output names against the folder without running anything.
 */
#include <algorithm>

#include "engine/dump.h"
#include "engine/file_io.h"
#include "engine/game.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/script.h"
#include "engine/script_downloads.h"
#include "engine/script_recorder.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace eng {

// The first live, active object of that name that has a Button decides: if that button is not
// interactable the result is null, even when a later object of the same name could be pressed.
Button* scriptButton(Scene& scene, const std::string& name) {
    for (GameObject* o : scene.objects())
        if (o->alive() && o->name() == name && o->activeInHierarchy())
            if (Button* b = o->get<Button>()) return b->interactable ? b : nullptr;
    return nullptr;
}

namespace {

constexpr const char* kNoFolder = "writes only into the folder given with --out DIR";

bool writes(const ScriptCommand& c) {
    return c.kind == ScriptCommand::Kind::Dump || c.kind == ScriptCommand::Kind::Screenshot;
}

const char* verb(const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Dump ? "dump" : "screenshot"; }

}  // namespace

// Returns an empty string when all dump and screenshot names pass, otherwise the message for the
// first one refused. A null folder refuses the first such command, while a script without them
// passes.
std::string scriptWritesRefused(const std::vector<ScriptCommand>& commands, const OutputFolder* folder) {
    for (const ScriptCommand& c : commands) {
        if (!writes(c)) continue;
        std::string why = folder ? folder->check(c.name) : kNoFolder;
        if (!why.empty()) return scriptLineError(c.line, std::string(verb(c)) + " " + shownName(c.name) + ": " + why);
    }
    return {};
}

ScriptRunner::ScriptRunner(Game& game, float frameDt, TakePicture picture)
    : game_(game), frameDt_(frameDt), picture_(std::move(picture)) {}

void ScriptRunner::setSpawner(Spawner spawner) { spawner_ = std::move(spawner); }

void ScriptRunner::frame(float unscaledDt) {
    // The recorder counts the frame first, so a line it is given during game_.frame lands after
    // the step line that includes this frame.
    if (recorder_) recorder_->frame(unscaledDt);
    if (downloads_) downloads_->setFrame(++framesRun_);
    game_.frame(unscaledDt);
}

void ScriptRunner::stepFrames(int n) {
    for (int i = 0; i < n; ++i) frame(frameDt_);
}

bool ScriptRunner::run(const std::vector<ScriptCommand>& commands, std::string* error) {
    for (const ScriptCommand& c : commands)
        if (!runCommand(c, error)) return false;
    return true;
}

// Commands already applied stay applied when a later one fails. A null error is allowed and only
// drops the message.
bool ScriptRunner::runCommand(const ScriptCommand& c, std::string* error) {
    auto fail = [&](const std::string& reason) {
        if (error) *error = scriptLineError(c.line, reason);
        return false;
    };
    auto fingerName = [&] { return c.finger == 0 ? std::string("the finger") : "finger " + std::to_string(c.finger); };
    using K = ScriptCommand::Kind;
    Scene& scene = game_.scene();  // looked up each time: a command may have changed scenes
    switch (c.kind) {
    case K::Touch: {
        Vec2 screen = c.position;
        if (c.world) {
            Camera* cam = scene.mainCamera();
            if (!cam) return fail("no camera to convert world coordinates");
            screen = cam->worldToScreen(c.position);
        }
        Input& in = game_.input();
        // down_ holds the fingers now touching: began needs the finger absent, the other phases
        // need it present. Moved leaves it there, so began, moved, ended for finger 0 takes an
        // empty list to {0}, {0} and empty again.
        auto down = std::find(down_.begin(), down_.end(), c.finger);
        if (c.phase == TouchPhase::Began) {
            if (down != down_.end()) return fail("touch began while " + fingerName() + " is already down");
            in.fingerDown(c.finger, screen);
            down_.push_back(c.finger);
            break;
        }
        if (down == down_.end()) return fail("no touch in progress (missing 'touch began')");
        if (c.phase == TouchPhase::Moved) in.fingerMove(c.finger, screen);
        if (c.phase == TouchPhase::Ended) in.fingerUp(c.finger, screen);
        if (c.phase == TouchPhase::Cancelled) in.fingerCancel(c.finger);
        if (c.phase == TouchPhase::Ended || c.phase == TouchPhase::Cancelled) down_.erase(down);
        break;
    }
    // Touches, right clicks, wheel turns and screen changes are not passed to recorder_ here: an
    // attached recorder hears them through the observers it sets on Input, and a call here would
    // write them twice.
    case K::RightClick:
        game_.input().contextClick(c.position);
        break;
    case K::Wheel:
        game_.input().wheel(c.position, c.notches);
        break;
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
        if (!button && inactive) return fail("button " + shownName(c.name) + " is not active");
        if (!button) return fail("no button named " + shownName(c.name));
        if (!button->interactable) return fail("button " + shownName(c.name) + " is not active");
        // Recorded before the press, so that whatever the press itself causes to be recorded
        // follows it in the script.
        if (recorder_) recorder_->press(c.name);
        button->press();
        break;
    }
    case K::Step:
        for (int i = 0; i < c.count; ++i) frame(frameTime(c));
        break;
    case K::Spawn:
        // A spawner, when set, takes the place of scene.spawn and reports a refusal as a non-empty
        // text. Either way only a spawn that worked is recorded.
        if (spawner_) {
            std::string why = spawner_(scene, c.name, c.position);
            if (!why.empty()) return fail(why);
        } else if (!scene.spawn(c.name, Vec3(c.position, 0))) {
            return fail("unknown template " + shownName(c.name));
        }
        if (recorder_) recorder_->spawn(c.name, c.position);
        break;
    case K::Screen:
        game_.input().setDisplay(c.position, c.density, c.safe);
        break;
    case K::Load:
        // With 3 scenes, 2 is the highest number accepted and 3 is refused.
        if (c.count >= game_.sceneCount()) return fail("no scene " + std::to_string(c.count));
        if (recorder_) recorder_->load(c.count);
        game_.loadScene(c.count);
        break;
    case K::Key: {
        if (!keys_) return fail("keys are not handled in this run");
        std::string why = keys_(scene, c.name);
        if (!why.empty()) return fail(why);
        if (recorder_) recorder_->key(c.name);
        break;
    }
    case K::Type:
        if (!scene.type(c.name)) return fail("type: no text field has the keyboard (press one first)");
        if (recorder_) recorder_->type(c.name);
        break;
    case K::Download: {
        if (!downloads_) return fail("downloads are answered only in a replay");
        std::string why = downloads_->check(c);
        if (!why.empty()) return fail(why);
        break;
    }
    case K::Dump: {
        std::string why;
        if (!outputs_) return fail("dump " + shownName(c.name) + ": " + kNoFolder);
        if (!outputs_->write(c.name, dumpScene(scene), &why)) return fail("could not write " + shownName(c.name) + ": " + why);
        break;
    }
    case K::Screenshot: {
        std::string png, why;
        // The picture source and the folder are both checked before drawing, so a run that has
        // nowhere to save takes no picture.
        if (!picture_) return fail("screenshots are not available in this run");
        if (!outputs_) return fail("screenshot " + shownName(c.name) + ": " + kNoFolder);
        if (!picture_(png, &why)) return fail("could not take the screenshot " + shownName(c.name) + ": " + why);
        if (!outputs_->write(c.name, png, &why)) return fail("could not write screenshot " + shownName(c.name) + ": " + why);
        break;
    }
    }
    return true;
}

}  // namespace eng
