// Cost of the real sandbox per frame: N ragdolls (standing, or collapsed into a pile) and M
// things of every kind in the catalogue, left to settle, then K frames timed headless. One line
// per N and pile:
//   ragdolls=N pile=standing|collapsed items=M ms_per_frame=... physics=... box2d=... toi=...
//   events=... behaviours=... pointer=... draw_list=... own_share=... swept_steps=... peak_mb=...
// all in ms per frame; box2d is the time inside Box2D's step (toi the continuous part of it),
// own_share the engine's time around Box2D and the behaviours in the frame (drawing apart) as a
// share of Box2D's. With --window, also the
// render call and the present of a real window (render=... present=... draw_calls=...).
// With --compare, the same world exported and stepped on raw Box2D: raw_ms=... and ratio=... (of
// the frame without drawing to it).
//
// usage: bench_scene [--sizes 10,25,50,100,200,400] [--items 100] [--settle 10] [--frames 120]
//                    [--pile standing|collapsed|both] [--window] [--compare] [--fire BULLETS_A_SECOND]
//                    [--zoom HALF_HEIGHT] [--no-sweep] [--sweep-always] [--resting-in-sweep]
// The last three set the continuous pass off, on at every step, and with the resting contacts
// left in it: for measuring what the default (swept only when something is fast, resting
// contacts left out) saves.
#include <algorithm>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bench/raw_world.h"
#include "bench/sandbox_world.h"
#include "content/catalogue.h"
#include "engine/render.h"
#include "platform/sdl/video.h"

namespace {

struct Args {
    std::vector<int> sizes{10, 25, 50, 100, 200, 400};
    int items = 100;
    float settle = 10;
    int frames = 120;
    std::vector<bool> piles{false, true};  // collapsed?
    bool window = false;
    bool compare = false;
    bool sweep = true;
    bool sweepAlways = false, restingInSweep = false;
    float fire = 0;  // bullets a second shot into the scene while timing
    float zoom = 0;  // camera half-height; 0: as the scene starts
    bool trace = false;
    bool rest = true;
    std::string shots;  // PNG prefix for a picture a second while settling (offscreen)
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
        } else if (k == "--shots") {
            a.shots = v, ++i;
        } else if (k == "--no-rest") {
            a.rest = false;
        } else if (k == "--trace") {
            a.trace = true;
        } else if (k == "--compare") {
            a.compare = true;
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

void run(const Args& a, int n, bool collapsed, platform::Video* video, platform::Video* shots) {
    bench::Sandbox box;
    box.scene().physics().setContinuous(a.sweep);
    box.scene().physics().setSweepEveryStep(a.sweepAlways, a.restingInSweep);
    box.scene().physics().setRest(a.rest);
    box.ragdolls(n, collapsed);
    int items = box.things(a.items, thingKinds(), box.ragdollTop());
    for (int f = 0, n = int(a.settle / bench::kFrame); f < n; ++f) {
        box.frames(1);
        if (shots && (f + 1) % 60 == 0) {
            if (a.zoom > 0)
                if (eng::Camera* cam = box.scene().mainCamera()) cam->halfHeight = a.zoom;
            eng::DrawList l;
            box.game->draw(l);
            shots->render(l);
            std::string why;
            shots->savePng(a.shots + std::to_string((f + 1) / 60) + ".png", &why);
        }
        if (a.trace && (f + 1) % 60 == 0) {
            const eng::FrameTimes& t = box.scene().frameTimes();
            int moving = 0;  // faster than a tenth of a unit a second
            for (eng::GameObject* o : box.scene().objects())
                if (auto* rb = o->get<eng::RigidBody>())
                    moving += rb->velocity().length() + std::fabs(rb->angularVelocity()) * eng::kDeg2Rad * 0.3f > 0.1f;
            std::fprintf(stderr, "  settling %ds: resting=%d froze=%ld woke=%ld moving=%d bodies=%zu\n", (f + 1) / 60,
                         t.resting, t.froze, t.woke, moving, box.scene().physics().bodyCount());
            box.scene().frameTimes().froze = box.scene().frameTimes().woke = 0;
        }
    }
    if (a.zoom > 0)
        if (eng::Camera* cam = box.scene().mainCamera()) cam->halfHeight = a.zoom;

    eng::Scene& scene = box.scene();
    scene.frameTimes() = {};
    eng::DrawList list;
    double total = 0, frameMs = 0, drawList = 0, render = 0, present = 0;
    long calls = 0, vertices = 0;
    eng::Random aim(5);
    float due = 0;
    for (int f = 0; f < a.frames; ++f) {
        // Bullets from above, into the pile: a small mass pushed once by 1500.
        for (due += a.fire * bench::kFrame; due >= 1; due -= 1) {
            eng::GameObject& b = scene.create("bullet");
            b.setPosition(eng::Vec2{aim.range(bench::kLeft, bench::kRight), box.ragdollTop() + 3});
            auto& rb = b.add<eng::RigidBody>();
            rb.setMass(0.05f);
            b.add<eng::BoxCollider>(eng::Vec2{0.06f, 0.16f});
            rb.addForce({aim.range(-300.0f, 300.0f), -1500});
            scene.destroy(&b, 1.5f);
        }
        auto t0 = std::chrono::steady_clock::now();
        box.game->frame(bench::kFrame);
        auto t1 = std::chrono::steady_clock::now();
        frameMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        box.game->draw(list);
        drawList += bench::msSince(t1);
        if (video) {
            auto t2 = std::chrono::steady_clock::now();
            video->render(list);
            render += bench::msSince(t2);
            calls += video->drawCalls();
            vertices += video->vertices();
            auto t3 = std::chrono::steady_clock::now();
            video->present();
            present += bench::msSince(t3);
        }
        total += bench::msSince(t0);
    }
    const eng::FrameTimes& t = scene.frameTimes();
    int awake = 0;
    for (eng::GameObject* o : scene.objects())
        if (auto* rb = o->get<eng::RigidBody>()) awake += rb->isAwake();
    const double k = 1.0 / a.frames;
    double box2d = t.box2d * k;
    // The engine's own work: the frame (drawing apart) less the time inside Box2D and in the
    // game's behaviours.
    double own = frameMs * k - box2d - t.behaviours * k;
    std::printf("ragdolls=%d pile=%s items=%d ms_per_frame=%.3f physics=%.3f box2d=%.3f toi=%.3f events=%.3f "
                "behaviours=%.3f pointer=%.3f draw_list=%.3f own_share=%.3f swept_steps=%ld awake=%d sprites=%zu",
                n, collapsed ? "collapsed" : "standing", items, total * k, t.physics * k, box2d, t.sweep * k,
                t.events * k, t.behaviours * k, t.pointer * k, drawList * k, box2d > 0 ? own / box2d : 0.0,
                t.sweptSteps, awake, list.sprites.size());
    if (video)
        std::printf(" render=%.3f present=%.3f draw_calls=%.1f vertices=%.0f", render * k, present * k,
                    double(calls) * k, double(vertices) * k);
    if (a.compare) {
        std::ostringstream json;
        scene.physics().exportWorld(json);
        bench::RawWorld raw;
        std::string why;
        if (!raw.load(json.str(), &why)) {
            std::fprintf(stderr, "\nexport did not load: %s\n", why.c_str());
        } else {
            int steps = int(t.steps);
            auto t0 = std::chrono::steady_clock::now();
            for (int s = 0; s < steps; ++s) raw.step(scene.clock().fixedDeltaTime());
            double rawMs = bench::msSince(t0) * k;
            // The frame without drawing against Box2D alone.
            std::printf(" raw_ms=%.3f ratio=%.3f", rawMs, rawMs > 0 ? frameMs * k / rawMs : 0.0);
        }
    }
    // An explosion in the scene means slow motion and four times the steps a frame.
    std::printf(" steps_per_frame=%.2f peak_mb=%.1f\n", double(t.steps) * k, double(bench::peakKb()) / 1024.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Args a = parse(argc, argv);
    std::unique_ptr<platform::Video> video;
    std::unique_ptr<platform::SdlLibrary> sdl;
    if (a.window) {
        sdl = std::make_unique<platform::SdlLibrary>();
        std::string why;
        video = platform::Video::open({}, &why);
        if (!video) {
            std::fprintf(stderr, "no window: %s\n", why.c_str());
            return 1;
        }
    }
    std::unique_ptr<platform::Video> shots;
    if (!a.shots.empty()) {
        if (!sdl) sdl = std::make_unique<platform::SdlLibrary>();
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
