#include "app/web/browser_loop.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/run.h"
#include "content/world_rules.h"
#include "engine/dump.h"
#include "engine/script.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/ui.h"

namespace app {

namespace {

// Times of the last frames, in milliseconds: the work inside each call and the time between
// the starts of two calls (the page's real frame rate).
class FrameTimes {
public:
    void add(double start, double work) {
        intervals_[count_ % kKept] = last_ > 0 ? start - last_ : 0;
        work_[count_ % kKept] = work;
        last_ = start;
        ++count_;
    }
    std::string json() const {
        size_t n = std::min(count_, kKept);
        std::vector<double> w(work_.begin(), work_.begin() + long(n));
        std::vector<double> iv(intervals_.begin(), intervals_.begin() + long(n));
        char buf[256];
        std::snprintf(buf, sizeof buf,
                      "{\"frames\": %zu, \"kept\": %zu, \"work_p50\": %.3f, \"work_p95\": %.3f, "
                      "\"interval_p50\": %.3f, \"interval_p95\": %.3f}",
                      count_, n, quantile(w, 0.5), quantile(w, 0.95), quantile(iv, 0.5), quantile(iv, 0.95));
        return buf;
    }
    void clear() {
        count_ = 0;
        last_ = 0;
    }

private:
    static constexpr size_t kKept = 600;
    static double quantile(std::vector<double> v, double q) {
        v.erase(std::remove(v.begin(), v.end(), 0.0), v.end());
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[size_t(q * double(v.size() - 1) + 0.5)];
    }
    std::array<double, kKept> work_{}, intervals_{};
    size_t count_ = 0;
    double last_ = 0;
};

// The page takes its loading cover away and notes the time.
EM_JS(void, firstFrameShown, (), {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
});

struct Running {
    WindowFrame* frame = nullptr;
    eng::Game* game = nullptr;
    platform::Video* video = nullptr;
    FrameTimes times;
    std::string answer;  // the last string handed to the page
};
Running running;

void step(void*) {
    double start = emscripten_get_now();
    bool goOn = running.frame->run();
    running.times.add(start, emscripten_get_now() - start);
    if (running.frame->frameCount() == 1) firstFrameShown();
    if (!goOn) {
        emscripten_cancel_main_loop();
        int code = running.frame->finish();
        std::printf("sandbox: stopped after %d frames (exit code %d)\n", running.frame->frameCount(), code);
    }
}

// A logical point (the game's screen) in the page's CSS pixels.
eng::Vec2 toPage(eng::Vec2 logical) {
    eng::Vec2 out = running.video->letterbox().toOutput(logical);
    eng::Vec2 ppp = running.video->pixelsPerPoint();
    return {out.x / ppp.x, out.y / ppp.y};
}

const char* answer(std::string s) {
    running.answer = std::move(s);
    return running.answer.c_str();
}

}  // namespace

int runInBrowser(WindowFrame& frame, eng::Game& game, platform::Video& video) {
    running.frame = &frame;
    running.game = &game;
    running.video = &video;
    // 0 frames per second: the browser's own animation frames, in step with the display.
    emscripten_set_main_loop_arg(step, nullptr, 0, 1);
    return 0;
}

}  // namespace app

// What the page may ask the running game. Answers are JSON texts, valid until the next call.
extern "C" {

// The scene as the headless `dump` writes it.
EMSCRIPTEN_KEEPALIVE const char* web_dump() {
    return app::answer(app::running.game ? eng::dumpScene(app::running.game->scene()) : "null");
}

// [x, y, w, h] of the first active UI element of that name, in CSS pixels of the page.
EMSCRIPTEN_KEEPALIVE const char* web_ui_rect(const char* name) {
    eng::GameObject* o = app::running.game ? app::running.game->scene().find(name) : nullptr;
    const eng::UIRect* r = o ? o->get<eng::UIRect>() : nullptr;
    if (!r) return app::answer("null");
    eng::Rect s = r->screenRect();
    eng::Vec2 a = app::toPage({s.x, s.y}), b = app::toPage({s.x + s.w, s.y + s.h});
    char buf[128];
    std::snprintf(buf, sizeof buf, "[%.2f, %.2f, %.2f, %.2f]", double(a.x), double(a.y), double(b.x - a.x),
                  double(b.y - a.y));
    return app::answer(buf);
}

// A world point through the main camera, in CSS pixels of the page: [x, y].
EMSCRIPTEN_KEEPALIVE const char* web_world_to_page(float x, float y) {
    eng::Camera* cam = app::running.game ? app::running.game->scene().mainCamera() : nullptr;
    if (!cam) return app::answer("null");
    eng::Vec2 p = app::toPage(cam->worldToScreen({x, y}));
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.2f, %.2f]", double(p.x), double(p.y));
    return app::answer(buf);
}

// Plays lines of the command line's script language (spawn, touch, press, step) at once,
// between two frames. "null", or the reason the script stopped.
EMSCRIPTEN_KEEPALIVE const char* web_run_script(const char* text) {
    if (!app::running.game) return app::answer("\"no game\"");
    eng::ScriptParse parsed = eng::parseScript(text);
    std::string why;
    if (!parsed.ok()) {
        why = "line " + std::to_string(parsed.errorLine) + ": " + parsed.error;
    } else {
        eng::ScriptRunner runner(*app::running.game, app::kFixedFrame, nullptr);
        runner.setSpawner(content::scriptSpawn);
        if (runner.run(parsed.commands, &why)) return app::answer("null");
    }
    std::string quoted = "\"";
    for (char c : why) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return app::answer(quoted + "\"");
}

// Frame times over the last frames (milliseconds); web_stats_reset() starts a new count.
EMSCRIPTEN_KEEPALIVE const char* web_stats() { return app::answer(app::running.times.json()); }
EMSCRIPTEN_KEEPALIVE void web_stats_reset() { app::running.times.clear(); }

}  // extern "C"
