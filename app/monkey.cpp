#include "app/monkey.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/recorder.h"
#include "app/run.h"
#include "app/say.h"
#include "content/keys.h"
#include "content/world_rules.h"
#include "engine/file_io.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/script.h"
#include "engine/ui.h"
#include "world/invariants.h"

namespace app {

namespace {

constexpr int kDefaultFrames = 3600;
// A frame this long is a freeze, whatever the machine.
constexpr double kFreezeSeconds = 10.0;

// Plays one command at a time through the same runner a script uses, and keeps the text of
// each, so the run can be written out and replayed as a script.
class Player {
public:
    explicit Player(eng::Game& game) : runner_(game, kFixedFrame, nullptr) {
        runner_.setSpawner(content::scriptSpawn);
        runner_.setKeys(content::scriptKey);
    }
    eng::ScriptRunner& runner() { return runner_; }
    // Runs a command; false with the runner's reason when the script would stop here.
    bool command(const std::string& line, std::string* why) {
        eng::ScriptParse p = eng::parseScript(line);
        if (!p.ok() || p.commands.size() != 1) {
            if (why) *why = "monkey made a bad line: " + line;
            return false;
        }
        flushSteps();
        script_ += line + "\n";
        return runner_.run(p.commands, why);
    }
    // One frame, kept as a run of `step` lines.
    void frame() {
        runner_.stepFrames(1);
        ++pendingSteps_;
    }
    std::string script() {
        flushSteps();
        return script_;
    }

private:
    void flushSteps() {
        if (pendingSteps_ > 0) script_ += "step " + std::to_string(pendingSteps_) + "\n";
        pendingSteps_ = 0;
    }
    eng::ScriptRunner runner_;
    std::string script_;
    int pendingSteps_ = 0;
};

struct Target {
    std::string name;
    eng::Vec2 screen;
};

class Monkey {
public:
    Monkey(const Options& o, eng::Game& game) : o_(o), game_(game), player_(game), rng_(o.monkeySeed) {}
    void record(eng::ScriptRecorder* recorder) { player_.runner().setRecorder(recorder); }
    // The replay starts with the run's head, so it starts from the settings and saved scenes
    // this run started from, not from what the data folder holds once the run has changed it.
    void startFrom(std::string head) { head_ = std::move(head); }

    int run() {
        const int frames = o_.frames >= 0 ? o_.frames : kDefaultFrames;
        std::string broken;
        while (frame_ < frames && broken.empty()) broken = act(frames);
        if (fingerDown_ && broken.empty()) broken = touch("ended", finger_);
        std::string text = head_ + player_.script();
        std::string replay = !o_.replay.empty() ? o_.replay : std::string();
        if (!broken.empty() && replay.empty()) replay = "monkey-" + std::to_string(o_.monkeySeed) + ".txt";
        if (!replay.empty()) {
            std::string why;
            if (!eng::writeFileAtomically(replay, text, &why)) {
                say("cannot write " + replay + ": " + why);
                return 1;
            }
        }
        if (broken.empty()) {
            std::printf("monkey seed %llu: %d frames, every invariant held\n", (unsigned long long)o_.monkeySeed,
                        frame_);
            return 0;
        }
        say("monkey seed " + std::to_string(o_.monkeySeed) + " frame " + std::to_string(frame_) + ": " + broken);
        say("replay: sandbox --headless --scene " + std::to_string(o_.scene) + " --seed " + std::to_string(o_.seed) +
            (o_.ads != "none" ? " --ads " + o_.ads : std::string()) + " --script " + replay);
        return 1;
    }

private:
    int pick(int n) { return int(rng_() % unsigned(n)); }
    eng::Vec2 anywhere() {
        eng::Vec2 size = game_.input().screenSize();
        return {float(pick(int(size.x))), float(pick(int(size.y)))};
    }

    // Buttons on screen now, by their objects' names (a press goes to the first of a name).
    std::vector<Target> buttons() {
        std::vector<Target> out;
        for (eng::GameObject* o : game_.scene().objects()) {
            if (!o->alive() || !o->activeInHierarchy()) continue;
            auto* b = o->get<eng::Button>();
            auto* rect = o->get<eng::UIRect>();
            if (!b || !b->interactable || !rect) continue;
            eng::Rect r = rect->screenRect();
            out.push_back({o->name(), {r.x + r.w / 2, r.y + r.h / 2}});
        }
        return out;
    }
    // Things in view that a finger could take, at their screen points.
    std::vector<Target> things() {
        std::vector<Target> out;
        eng::Camera* cam = game_.scene().mainCamera();
        if (!cam) return out;
        eng::Vec2 size = game_.input().screenSize();
        for (eng::GameObject* o : game_.scene().objects()) {
            if (!o->alive() || !o->activeInHierarchy() || !o->get<eng::RigidBody>()) continue;
            eng::Vec2 s = cam->worldToScreen(o->position().xy());
            if (s.x >= 0 && s.y >= 0 && s.x < size.x && s.y < size.y) out.push_back({o->name(), s});
        }
        return out;
    }
    eng::Vec2 somewhere() {
        // Mostly where something is: on a thing, on the UI, or anywhere at all.
        int k = pick(10);
        if (k < 4) {
            auto t = things();
            if (!t.empty()) return t[size_t(pick(int(t.size())))].screen;
        } else if (k < 6) {
            auto b = buttons();
            if (!b.empty()) return b[size_t(pick(int(b.size())))].screen;
        } else if (k < 7) {
            if (eng::GameObject* bin = game_.scene().find("bin"))
                if (auto* rect = bin->get<eng::UIRect>()) {
                    eng::Rect r = rect->screenRect();
                    return {r.x + r.w / 2, r.y + r.h / 2};
                }
        }
        return anywhere();
    }

    static std::string at(eng::Vec2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }

    std::string touch(const char* phase, eng::Vec2 p, int finger = 0) {
        std::string why;
        std::string line = std::string("touch ") + phase + " " + at(p);
        if (finger != 0) line += " finger " + std::to_string(finger);
        if (!player_.command(line, &why)) return why;
        if (finger != 0) return {};
        std::string_view ph(phase);
        if (ph == "began") fingerDown_ = true;
        if (ph == "ended" || ph == "cancelled") fingerDown_ = false;
        finger_ = p;
        return {};
    }

    // A second finger beside the first (which goes down first if it is not): it circles the
    // first (a twist of what the first holds), or both spread or close as they drift (a pinch,
    // a two-finger pan), or it taps a button; then one of them lifts first, or the system
    // cancels both.
    std::string twoFingers(int limit) {
        std::string r;
        if (!fingerDown_ && !(r = touch("began", somewhere())).empty()) return r;
        const eng::Vec2 a = finger_;
        const int kind = pick(3);
        const eng::Vec2 b0 = kind == 2 ? somewhere() : a + eng::Vec2{float(40 + pick(200)), float(pick(160)) - 80};
        if (!(r = touch("began", b0, 1)).empty()) return r;
        if (!(r = frames(1, limit)).empty()) return r;
        eng::Vec2 b = b0;
        const int steps = kind == 2 ? 0 : 1 + pick(20);
        const float spread = 0.3f + float(pick(30)) / 10, sweep = float(pick(720)) - 360;
        const eng::Vec2 drift{float(pick(9)) - 4, float(pick(9)) - 4};
        for (int i = 1; i <= steps && frame_ < limit; ++i) {
            float k = float(i) / float(steps);
            eng::Vec2 shift = kind == 1 ? drift * float(i) : eng::Vec2{};
            b = shift + (kind == 0 ? a + eng::rotated(b0 - a, sweep * k) : a + (b0 - a) * (1 + (spread - 1) * k));
            if (!(r = touch("moved", a + shift)).empty()) return r;
            if (!(r = touch("moved", b, 1)).empty()) return r;
            if (!(r = frames(1, limit)).empty()) return r;
        }
        switch (pick(4)) {
        case 0:  // the second lifts, the first goes on
            return touch("ended", b, 1);
        case 1:  // the first lifts, the second goes on a little
            if (!(r = touch("ended", finger_)).empty()) return r;
            if (!(r = frames(1 + pick(5), limit)).empty()) return r;
            if (!(r = touch("moved", b + eng::Vec2{10, 0}, 1)).empty()) return r;
            if (!(r = frames(1, limit)).empty()) return r;
            return touch("ended", b + eng::Vec2{10, 0}, 1);
        case 2:
            if (!(r = touch("cancelled", finger_)).empty()) return r;
            return touch("cancelled", b, 1);
        default:
            if (!(r = touch("ended", b, 1)).empty()) return r;
            return touch("ended", finger_);
        }
    }

    // Runs frames, checking after each; stops early at the frame limit or a broken invariant.
    std::string frames(int n, int limit) {
        for (int i = 0; i < n && frame_ < limit; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            player_.frame();
            double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++frame_;
            std::string broken = game::brokenInvariant(game_.scene());
            if (!broken.empty()) return broken;
            if (took > kFreezeSeconds) return "a frame took " + std::to_string(took) + " s";
        }
        return {};
    }

    std::string act(int limit) {
        std::string r;
        switch (pick(13)) {
        case 0:
        case 1:
        case 2: {  // a press of a button on screen, half the time a slot (one finger: lift it first)
            if (fingerDown_ && !(r = touch("ended", finger_)).empty()) return r;
            auto b = buttons();
            if (b.empty()) break;
            std::vector<Target> slots;
            for (const Target& t : b)
                if (t.name.size() > 4 && t.name.compare(t.name.size() - 4, 4, "Slot") == 0) slots.push_back(t);
            const auto& from = !slots.empty() && pick(2) ? slots : b;
            std::string why;
            if (!player_.command("press " + from[size_t(pick(int(from.size())))].name, &why)) return why;
            break;
        }
        case 3:
        case 4:
        case 5: {  // a drag from somewhere to somewhere, quick or slow: onto the bin, into things
            if (!fingerDown_ && !(r = touch("began", somewhere())).empty()) return r;
            if (!(r = frames(1, limit)).empty()) return r;
            eng::Vec2 from = finger_, to = somewhere();
            int steps = 1 + pick(20);
            for (int i = 1; i <= steps && frame_ < limit; ++i) {
                float k = float(i) / float(steps);
                if (!(r = touch("moved", from + (to - from) * k)).empty()) return r;
                if (!(r = frames(1, limit)).empty()) return r;
            }
            int end = pick(6);  // mostly let go; sometimes cancelled, sometimes held on
            if (end < 4 && !(r = touch("ended", finger_)).empty()) return r;
            if (end == 4 && !(r = touch("cancelled", finger_)).empty()) return r;
            break;
        }
        case 6: {  // the finger rests
            if (!fingerDown_) break;
            if (!(r = touch("stationary", finger_)).empty()) return r;
            return frames(1 + pick(10), limit);
        }
        case 7: {  // a tap, held for a moment
            if (fingerDown_ && !(r = touch("ended", finger_)).empty()) return r;
            if (!(r = touch("began", somewhere())).empty()) return r;
            if (!(r = frames(pick(3), limit)).empty()) return r;
            if (!(r = touch(pick(4) ? "ended" : "cancelled", finger_)).empty()) return r;
            break;
        }
        case 8: {  // Ctrl+Z or Ctrl+Y: an act taken back or done again, whatever is going on
            std::string why;
            if (!player_.command(pick(3) ? "key undo" : "key redo", &why)) return why;
            break;
        }
        case 11: {  // a long press, mostly on a thing: the menu on it, or a button's own long press
            if (fingerDown_ && !(r = touch("ended", finger_)).empty()) return r;
            if (!(r = touch("began", somewhere())).empty()) return r;
            const int held = 30 + pick(20);
            for (int i = 0; i < held && frame_ < limit; ++i) {
                if (!(r = touch("stationary", finger_)).empty()) return r;
                if (!(r = frames(1, limit)).empty()) return r;
            }
            if (!(r = touch(pick(4) ? "ended" : "cancelled", finger_)).empty()) return r;
            break;
        }
        case 12: {  // a right click, the desktop's way to a thing's menu
            std::string why;
            if (!player_.command("rightclick " + at(somewhere()), &why)) return why;
            break;
        }
        case 9:  // two fingers
            if (pick(2) == 0) return frames(1 + pick(40), limit);
            if (!(r = twoFingers(limit)).empty()) return r;
            break;
        default:  // let the world run
            return frames(1 + pick(40), limit);
        }
        return frames(1, limit);
    }

    const Options& o_;
    eng::Game& game_;
    Player player_;
    std::mt19937_64 rng_;
    std::string head_;
    int frame_ = 0;
    bool fingerDown_ = false;
    eng::Vec2 finger_;
};

}  // namespace

int runMonkey(const Options& options, Backends& backends, eng::Game& game) {
    // The run's record, for a crash report (the monkey writes its own script of the run).
    RunRecorder rec;
    rec.begin(recordingHead(options, backends, game, options.seed), game, backends.recordedHttp.get());
    Monkey monkey(options, game);
    monkey.record(rec.script());
    monkey.startFrom(rec.head());
    return monkey.run();
}

}  // namespace app
