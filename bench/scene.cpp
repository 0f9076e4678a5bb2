// Cost of the real sandbox per frame: N ragdolls (standing, or collapsed into a pile) and M
// things of every kind in the catalogue, left to settle, then K frames timed headless. One line
// per N and pile:
//   ragdolls=N pile=standing|collapsed items=M ms_per_frame=... frame_ms=... p95_ms=... physics=...
//   box2d=... toi=... events=... behaviours=... pointer=... draw_list=... own_share=...
//   swept_steps=... awake=... resting=... sprites=... drawn=... steps_per_frame=... peak_mb=...
// all in ms per frame: ms_per_frame is the frame with its draw list, frame_ms without it and p95_ms
// the 95th percentile of the first; box2d is the time inside Box2D's step (toi the continuous part
// of it), own_share the engine's time around Box2D and the behaviours in the frame (drawing apart)
// as a share of Box2D's; resting counts the bodies at rest, drawn the sprites the draw list sends
// (those in view).
//
// --compare: the same world exported and stepped on Box2D alone, with its continuous pass on (as
//   Box2D comes) and off (as a user tuning it would have it): raw_ccd_on=... raw_ccd_off=... ms per
//   frame, ratio_ccd_on=... ratio_ccd_off=... (frame_ms over each), and step_ratio=... (the time
//   inside the game's Box2D step over raw_ccd_off: the same work, measured in the game and in a
//   bare program; take it with --no-rest, where both step the same awake world). Box2D alone steps
//   --raw-warm seconds (1) untimed first, so it is timed as a running world, not one just loaded;
//   with --export-unsettled it is given the world as it was before settling.
// --rest: the same settled pile then kept awake (rest switched off) for as many frames:
//   awake_ms=... (frame_ms kept awake) and rest_ratio=... (frame_ms at rest over awake_ms).
// --blast: a barrel set off in the middle of the settled pile: blast_max_ms=... blast_p95_ms=...
//   over the 2 s after it goes off.
// --window: also the render call and the present of a real window (render=... present=...
//   draw_calls=... vertices=...).
// Under valgrind --tool=callgrind --instr-atstart=no, only the timed frames and the bare steps are
// counted, each in a dump of its own (game, raw_ccd_on, raw_ccd_off, awake).
//
// usage: bench_scene [--sizes 10,25,50,100,200,400] [--items 100] [--settle 10] [--frames 120]
//                    [--pile standing|collapsed|both] [--window] [--compare] [--raw-warm S] [--export-unsettled] [--rest] [--blast]
//                    [--fire BULLETS_A_SECOND] [--zoom HALF_HEIGHT] [--no-rest] [--no-sweep]
//                    [--sweep-always] [--resting-in-sweep] [--trace] [--shots PNG_PREFIX]
// --no-rest leaves every body to Box2D; the last three set the continuous pass off, on at every
// step, and with the resting contacts left in it: for measuring what the defaults save. --trace
// prints rest while settling, --shots a picture a second of it (offscreen).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_COUNT_ON() CALLGRIND_START_INSTRUMENTATION
#define BENCH_COUNT_OFF(name) \
    do {                      \
        CALLGRIND_STOP_INSTRUMENTATION; \
        CALLGRIND_DUMP_STATS_AT(name);  \
    } while (0)
#else
#define BENCH_COUNT_ON() ((void)0)
#define BENCH_COUNT_OFF(name) ((void)0)
#endif

#include "bench/raw_world.h"
#include "bench/sandbox_world.h"
#include "content/catalogue.h"
#include "engine/render.h"
#include "items/bureExplode.h"
#include "platform/sdl/video.h"
#include "world/names.h"

namespace {

struct Args {
    std::vector<int> sizes{10, 25, 50, 100, 200, 400};
    int items = 100;
    float settle = 10;
    int frames = 120;
    std::vector<bool> piles{false, true};  // collapsed?
    bool window = false;
    bool compare = false;
    float rawWarm = 1;  // seconds Box2D alone steps before it is timed
    bool exportUnsettled = false;
    bool restFigure = false;
    bool blast = false;
    bool rest = true;
    bool sweep = true;
    bool sweepAlways = false, restingInSweep = false;
    float fire = 0;  // bullets a second shot into the scene while timing
    float zoom = 0;  // camera half-height; 0: as the scene starts
    bool trace = false;
    std::string shots;
};

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : "";
        if (k == "--sizes") {
            a.sizes.clear();
            std::stringstream ss(v);
            for (std::string n; std::getline(ss, n, ',');) a.sizes.push_back(std::max(0, std::atoi(n.c_str())));
            ++i;
        } else if (k == "--items") {
            a.items = std::max(0, std::atoi(v)), ++i;
        } else if (k == "--settle") {
            a.settle = float(std::max(0.0, std::atof(v))), ++i;
        } else if (k == "--frames") {
            a.frames = std::max(1, std::atoi(v)), ++i;
        } else if (k == "--pile") {
            std::string p = v;
            a.piles = p == "standing" ? std::vector<bool>{false} : p == "collapsed" ? std::vector<bool>{true}
                                                                                   : std::vector<bool>{false, true};
            ++i;
        } else if (k == "--window") {
            a.window = true;
        } else if (k == "--compare") {
            a.compare = true;
        } else if (k == "--export-unsettled") {
            a.exportUnsettled = true;
        } else if (k == "--raw-warm") {
            a.rawWarm = float(std::max(0.0, std::atof(v))), ++i;
        } else if (k == "--rest") {
            a.restFigure = true;
        } else if (k == "--blast") {
            a.blast = true;
        } else if (k == "--no-rest") {
            a.rest = false;
        } else if (k == "--no-sweep") {
            a.sweep = false;
        } else if (k == "--sweep-always") {
            a.sweepAlways = true;
        } else if (k == "--resting-in-sweep") {
            a.restingInSweep = true;
        } else if (k == "--zoom") {
            a.zoom = float(std::max(0.0, std::atof(v))), ++i;
        } else if (k == "--fire") {
            a.fire = float(std::max(0.0, std::atof(v))), ++i;
        } else if (k == "--trace") {
            a.trace = true;
        } else if (k == "--shots") {
            a.shots = v, ++i;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            std::exit(2);
        }
    }
    return a;
}

std::vector<std::string> thingKinds() {
    std::vector<std::string> out;
    for (const content::Family& f : content::families())
        for (const content::CatalogueEntry& e : f.entries)
            if (e.thing && e.thing->name.rfind("Stick", 0) != 0) out.push_back(e.thing->name);
    return out;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// What a run of timed frames took, per frame.
struct Timing {
    double frame = 0, drawList = 0, total = 0, p95 = 0, max = 0, render = 0, present = 0;
    double calls = 0, vertices = 0;
    size_t drawn = 0;
};

struct Runner {
    const Args& a;
    bench::Sandbox& box;
    platform::Video* video;
    eng::Random aim{5};
    float due = 0;
    eng::DrawList list;

    // Bullets from above, into the pile: a small mass pushed once by 1500.
    void fire() {
        eng::Scene& scene = box.scene();
        for (due += a.fire * bench::kFrame; due >= 1; due -= 1) {
            eng::GameObject& b = scene.create("bullet");
            b.setPosition(eng::Vec2{aim.range(bench::kLeft, bench::kRight), box.ragdollTop() + 3});
            auto& rb = b.add<eng::RigidBody>();
            rb.setMass(0.05f);
            b.add<eng::BoxCollider>(eng::Vec2{0.06f, 0.16f});
            rb.addForce({aim.range(-300.0f, 300.0f), -1500});
            scene.destroy(&b, 1.5f);
        }
    }

    Timing time(int frames) {
        Timing t;
        std::vector<double> each;
        for (int f = 0; f < frames; ++f) {
            fire();
            auto t0 = std::chrono::steady_clock::now();
            box.game->frame(bench::kFrame);
            auto t1 = std::chrono::steady_clock::now();
            t.frame += std::chrono::duration<double, std::milli>(t1 - t0).count();
            box.game->draw(list);
            t.drawList += bench::msSince(t1);
            each.push_back(bench::msSince(t0));
            if (video) {
                auto t2 = std::chrono::steady_clock::now();
                video->render(list);
                t.render += bench::msSince(t2);
                t.calls += video->drawCalls();
                t.vertices += double(video->vertices());
                auto t3 = std::chrono::steady_clock::now();
                video->present();
                t.present += bench::msSince(t3);
            }
            t.total += bench::msSince(t0);
        }
        const double k = 1.0 / frames;
        t.frame *= k, t.drawList *= k, t.total *= k, t.render *= k, t.present *= k, t.calls *= k, t.vertices *= k;
        t.p95 = percentile(each, 0.95);
        t.max = percentile(each, 1.0);
        t.drawn = list.sprites.size();
        return t;
    }
};

// The exported world stepped on Box2D alone, ms per frame.
// Stepped `warm` steps first, untimed: a world just loaded finds all its contacts in its first
// step and starts its solver cold, which the game's world, running for seconds, does not.
double rawFrame(const std::string& json, bool ccd, int warm, int steps, int frames, float dt, const char* dump) {
    bench::RawWorld raw;
    std::string why;
    if (!raw.load(json, &why)) {
        std::fprintf(stderr, "\nexport did not load: %s\n", why.c_str());
        return 0;
    }
    raw.world().SetContinuousPhysics(ccd);
    for (int s = 0; s < warm; ++s) raw.step(dt);
    BENCH_COUNT_ON();
    auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < steps; ++s) raw.step(dt);
    double ms = bench::msSince(t0) / frames;
    BENCH_COUNT_OFF(dump);
    (void)dump;
    return ms;
}

void settle(const Args& a, bench::Sandbox& box, platform::Video* shots) {
    for (int f = 0, n = int(a.settle / bench::kFrame); f < n; ++f) {
        box.frames(1);
        if ((f + 1) % 60 != 0) continue;
        if (shots) {
            if (a.zoom > 0)
                if (eng::Camera* cam = box.scene().mainCamera()) cam->halfHeight = a.zoom;
            eng::DrawList l;
            box.game->draw(l);
            shots->render(l);
            std::string why;
            shots->savePng(a.shots + std::to_string((f + 1) / 60) + ".png", &why);
        }
        if (a.trace) {
            eng::FrameTimes& t = box.scene().frameTimes();
            int moving = 0;  // faster than a tenth of a unit a second at a reach of 0.3
            for (eng::GameObject* o : box.scene().objects())
                if (auto* rb = o->get<eng::RigidBody>())
                    moving += rb->velocity().length() + std::fabs(rb->angularVelocity()) * eng::kDeg2Rad * 0.3f > 0.1f;
            std::fprintf(stderr, "  settling %ds: resting=%d froze=%ld woke=%ld moving=%d bodies=%zu\n", (f + 1) / 60,
                         t.resting, t.froze, t.woke, moving, box.scene().physics().bodyCount());
            t.froze = t.woke = 0;
        }
    }
}

// A barrel in the middle of the pile, on top of it, lit; the frames from its blast on.
void blast(bench::Sandbox& box, Runner& runner) {
    eng::Scene& scene = box.scene();
    eng::GameObject* barrel = scene.spawn(std::string(game::names::kBarrel), eng::Vec3(0, box.top() + 1.5f, 50), 0);
    auto* fuse = barrel ? barrel->get<game::bureExplode>() : nullptr;
    if (!fuse) {
        std::printf(" blast=none");
        return;
    }
    box.frames(60);  // lands on the pile
    fuse->light();
    for (int f = 0; f < 600 && fuse->exp < 2; ++f) box.frames(1);
    std::vector<double> each;
    for (int f = 0; f < 120; ++f) each.push_back(runner.time(1).total);
    std::printf(" blast_max_ms=%.3f blast_p95_ms=%.3f", percentile(each, 1.0), percentile(each, 0.95));
}

void run(const Args& a, int n, bool collapsed, platform::Video* video, platform::Video* shots) {
    bench::Sandbox box;
    eng::Physics& physics = box.scene().physics();
    physics.setContinuous(a.sweep);
    physics.setSweepEveryStep(a.sweepAlways, a.restingInSweep);
    physics.setRest(a.rest);
    box.ragdolls(n, collapsed);
    int items = box.things(a.items, thingKinds(), box.ragdollTop());
    // Exported before settling, Box2D alone forms the pile itself in its warm-up (--raw-warm as
    // long as --settle): for telling its contacts' order from the game's work around its step.
    std::ostringstream unsettled;
    if (a.exportUnsettled) physics.exportWorld(unsettled);
    settle(a, box, shots);
    if (a.zoom > 0)
        if (eng::Camera* cam = box.scene().mainCamera()) cam->halfHeight = a.zoom;

    eng::Scene& scene = box.scene();
    Runner runner{a, box, video, eng::Random(5), 0, {}};
    scene.frameTimes() = {};
    BENCH_COUNT_ON();
    Timing t = runner.time(a.frames);
    BENCH_COUNT_OFF("game");
    const eng::FrameTimes ft = scene.frameTimes();
    int awake = 0;
    for (eng::GameObject* o : scene.objects())
        if (auto* rb = o->get<eng::RigidBody>()) awake += rb->isAwake();
    const double k = 1.0 / a.frames;
    double box2d = ft.box2d * k;
    // The engine's own work: the frame (drawing apart) less the time inside Box2D and in the
    // game's behaviours.
    double own = t.frame - box2d - ft.behaviours * k;
    std::printf("ragdolls=%d pile=%s items=%d ms_per_frame=%.3f frame_ms=%.3f p95_ms=%.3f physics=%.3f box2d=%.3f "
                "toi=%.3f events=%.3f behaviours=%.3f pointer=%.3f draw_list=%.3f own_share=%.3f swept_steps=%ld "
                "awake=%d resting=%d sprites=%zu drawn=%zu",
                n, collapsed ? "collapsed" : "standing", items, t.total, t.frame, t.p95, ft.physics * k, box2d,
                ft.sweep * k, ft.events * k, ft.behaviours * k, ft.pointer * k, t.drawList,
                box2d > 0 ? own / box2d : 0.0, ft.sweptSteps, awake, ft.resting, runner.list.sprites.size(), t.drawn);
    if (video)
        std::printf(" render=%.3f present=%.3f draw_calls=%.1f vertices=%.0f", t.render, t.present, t.calls, t.vertices);
    if (a.compare) {
        std::ostringstream json;
        if (a.exportUnsettled)
            json << unsettled.str();
        else
            physics.exportWorld(json);
        const int steps = int(ft.steps);
        const float dt = scene.clock().fixedDeltaTime();
        const int warm = int(std::lround(a.rawWarm / dt));
        double on = rawFrame(json.str(), true, warm, steps, a.frames, dt, "raw_ccd_on");
        double off = rawFrame(json.str(), false, warm, steps, a.frames, dt, "raw_ccd_off");
        std::printf(" raw_ccd_on=%.3f raw_ccd_off=%.3f ratio_ccd_on=%.3f ratio_ccd_off=%.3f step_ratio=%.3f", on, off,
                    on > 0 ? t.frame / on : 0.0, off > 0 ? t.frame / off : 0.0, off > 0 ? box2d / off : 0.0);
    }
    if (a.restFigure) {
        physics.setRest(false);
        BENCH_COUNT_ON();
        Timing awakeT = runner.time(a.frames);
        BENCH_COUNT_OFF("awake");
        physics.setRest(a.rest);
        std::printf(" awake_ms=%.3f rest_ratio=%.3f", awakeT.frame, awakeT.frame > 0 ? t.frame / awakeT.frame : 0.0);
        if (a.blast) settle(a, box, nullptr);
    }
    if (a.blast) blast(box, runner);
    // An explosion in the scene means slow motion and four times the steps a frame.
    std::printf(" steps_per_frame=%.2f peak_mb=%.1f\n", double(ft.steps) * k, double(bench::peakKb()) / 1024.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Args a = parse(argc, argv);
    std::unique_ptr<platform::Video> video;
    std::unique_ptr<platform::SdlLibrary> sdl;
    if (a.window || !a.shots.empty()) sdl = std::make_unique<platform::SdlLibrary>();
    if (a.window) {
        std::string why;
        video = platform::Video::open({}, &why);
        if (!video) {
            std::fprintf(stderr, "no window: %s\n", why.c_str());
            return 1;
        }
    }
    std::unique_ptr<platform::Video> shots;
    if (!a.shots.empty()) {
        platform::Video::Options o;
        o.offscreen = true;
        std::string why;
        shots = platform::Video::open(o, &why);
        if (!shots) std::fprintf(stderr, "no pictures: %s\n", why.c_str());
    }
    for (int n : a.sizes)
        for (bool collapsed : a.piles) run(a, n, collapsed, video.get(), shots.get());
    return 0;
}
