#include "app/web/browser_loop.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/run.h"
#include "content/sandbox_parts.h"
#include "content/world_rules.h"
#include "engine/dump.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/script.h"
#include "engine/ui.h"
#include "world/settingsSheet.h"
#include "world/slots.h"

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

// The page keeps the history entry of the sandbox (its back button) and its own buttons
// (full screen) off the promotion card.
EM_JS(void, sceneShown, (int index), {
    if (Module['onScene']) Module['onScene'](index);
});
// The settings sheet opened or closed: the page keeps a history entry for it while it is open,
// so the back gesture closes it instead of leaving the page.
EM_JS(void, sheetShown, (int open), {
    if (Module['onSheet']) Module['onSheet'](!!open);
});
EM_JS(void, cardMoved, (float x, float y, float w, float h), {
    if (Module['onCard']) Module['onCard'](w > 0 ? [x, y, w, h] : null);
});
// The page lays its own text box over the search field (a phone shows its keyboard for a real
// one), with the field's text, and lets it go when the game's field has the keyboard no more.
EM_JS(void, searchMoved, (float x, float y, float w, float h, const char* text, int typing), {
    if (Module['onSearch']) Module['onSearch'](w > 0 ? [x, y, w, h] : null, UTF8ToString(text), !!typing);
});
// The page's frames run the game from now on; when they stop, the page says so.
EM_JS(void, framesStart, (), {
    Module['framesRunning'] = true;
    Module['times']['loop'] = performance.now();
});
EM_JS(void, framesStopped, (), {
    Module['framesRunning'] = false;
    if (Module['onStopped']) Module['onStopped']();
});

struct Running {
    WindowFrame* frame = nullptr;
    eng::Game* game = nullptr;
    platform::Video* video = nullptr;
    FrameTimes times;
    std::string answer;  // the last string handed to the page
    bool paused = false;
    int scene = -1;
    eng::Rect card{0, 0, -1, -1};
    eng::Rect search{0, 0, -1, -1};
    int sheet = -1;
    std::string searchText;
    bool searchTyping = false;
};
Running running;

// A logical point (the game's screen) in the page's CSS pixels.
eng::Vec2 toPage(eng::Vec2 logical) {
    eng::Vec2 out = running.video->letterbox().toOutput(logical);
    eng::Vec2 ppp = running.video->pixelsPerPoint();
    return {out.x / ppp.x, out.y / ppp.y};
}

// The promotion card's rectangle in CSS pixels while it shows (and takes taps); empty otherwise.
eng::Rect cardOnPage() {
    eng::GameObject* card = running.game->scene().find(content::sandbox::kPromoCardName);
    const eng::Button* button = card && card->activeInHierarchy() ? card->get<eng::Button>() : nullptr;
    const eng::UIRect* r = card ? card->get<eng::UIRect>() : nullptr;
    if (!button || !button->enabled() || !r) return {0, 0, 0, 0};
    eng::Rect s = r->screenRect();
    eng::Vec2 a = toPage({s.x, s.y}), b = toPage({s.x + s.w, s.y + s.h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// The search field's rectangle in CSS pixels while it shows; empty otherwise.
eng::Rect onPage(const eng::GameObject* o) {
    const eng::UIRect* r = o && o->activeInHierarchy() ? o->get<eng::UIRect>() : nullptr;
    if (!r) return {0, 0, 0, 0};
    eng::Rect s = r->screenRect();
    eng::Vec2 a = toPage({s.x, s.y}), b = toPage({s.x + s.w, s.y + s.h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

eng::TextField* searchField() {
    eng::GameObject* o = running.game->scene().find(content::sandbox::kSearchFieldName);
    return o ? o->get<eng::TextField>() : nullptr;
}

void tellPage() {
    if (running.game->sceneIndex() != running.scene) sceneShown(running.scene = running.game->sceneIndex());
    game::settingsSheet* sheet = game::settingsSheet::of(running.game->scene());
    if (int open = sheet && sheet->isOpen() ? 1 : 0; open != running.sheet) sheetShown(running.sheet = open);
    eng::Rect c = cardOnPage();
    if (!(c == running.card)) {
        running.card = c;
        cardMoved(c.x, c.y, c.w, c.h);
    }
    eng::TextField* field = searchField();
    eng::Rect r = field ? onPage(&field->gameObject()) : eng::Rect{0, 0, 0, 0};
    std::string text = field ? field->text : std::string();
    bool typing = field && field->hasKeyboard();
    if (!(r == running.search) || text != running.searchText || typing != running.searchTyping) {
        running.search = r;
        running.searchText = text;
        running.searchTyping = typing;
        searchMoved(r.x, r.y, r.w, r.h, text.c_str(), typing);
    }
}

void step(void*) {
    double start = emscripten_get_now();
    bool goOn = running.frame->run();
    running.times.add(start, emscripten_get_now() - start);
    if (running.frame->frameCount() == 1) firstFrameShown();
    tellPage();
    if (!goOn) {
        emscripten_cancel_main_loop();
        int code = running.frame->finish();
        std::printf("sandbox: stopped after %d frames (exit code %d)\n", running.frame->frameCount(), code);
        framesStopped();
    }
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
    framesStart();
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

// The world's clock: game time (seconds), frames and the physics steps of the last frame.
EMSCRIPTEN_KEEPALIVE const char* web_clock() {
    if (!app::running.game) return app::answer("null");
    const eng::Clock& c = app::running.game->scene().clock();
    char buf[160];
    std::snprintf(buf, sizeof buf, "{\"time\": %.6f, \"frames\": %ld, \"steps\": %d, \"paused\": %s}", c.time(),
                  c.frameCount(), c.stepsThisFrame(), app::running.paused ? "true" : "false");
    return app::answer(buf);
}

// The page is hidden, or covered (a phone held upright): no frames run, so the world, its
// timers and the ads' clocks stand still, and a finger that was down is let go (it will not
// come back up on a locked screen). On the way back the next frame is one frame long: the
// world goes on where it stopped, with no catching up on the time away.
EMSCRIPTEN_KEEPALIVE void web_pause(int on) {
    if (!app::running.frame || bool(on) == app::running.paused) return;
    app::running.paused = on;
    if (on) {
        emscripten_pause_main_loop();
        eng::Input& input = app::running.game->input();
        for (int i = 0; i < input.touchCount(); ++i) {
            const eng::Touch& t = input.touch(i);
            if (t.phase != eng::TouchPhase::Ended && t.phase != eng::TouchPhase::Cancelled) input.fingerCancel(t.fingerId);
        }
    } else {
        app::running.frame->restartClock();
        emscripten_resume_main_loop();
    }
}

// The back gesture: the settings sheet closes, the sandbox goes back to the menu, as Esc does.
// 0 in the menu, where the back gesture leaves the page.
EMSCRIPTEN_KEEPALIVE int web_back() {
    if (!app::running.frame) return 0;
    // An open settings sheet closes first, as Esc closes it.
    if (game::settingsSheet* sheet = game::settingsSheet::of(app::running.game->scene()); sheet && sheet->isOpen()) {
        app::running.frame->gameKey("Escape");
        return 1;
    }
    if (app::running.game->sceneIndex() == 0) return 0;
    app::running.frame->back();
    return 1;
}

// The page is going to the background, maybe for good (a phone may end a hidden page without
// another word): the sandbox is kept in the automatic slot, for the menu's resume. The
// settings are written as they change; the page then copies the data folder to the database.
EMSCRIPTEN_KEEPALIVE void web_save_now() {
    if (app::running.game) game::saveAutomaticSlot(app::running.game->scene());
}

// The page's text box over the search field: it took the keyboard (a tap on it), or let it go
// (the phone's keyboard closed, a tap elsewhere), which is Enter: the text stays.
EMSCRIPTEN_KEEPALIVE void web_search_focus(int on) {
    eng::TextField* field = app::running.frame ? app::searchField() : nullptr;
    if (!field) return;
    if (on && !field->hasKeyboard()) app::running.frame->gameKey("Slash");
    else if (!on && field->hasKeyboard()) app::running.frame->gameKey("Enter");
}

// What the page's text box holds now; Enter or Escape pressed in it.
EMSCRIPTEN_KEEPALIVE void web_search_text(const char* text) {
    if (app::running.frame && text) app::running.frame->setFieldText(text);
}
EMSCRIPTEN_KEEPALIVE void web_search_key(const char* name) {
    if (app::running.frame && name && (std::string_view(name) == "Enter" || std::string_view(name) == "Escape"))
        app::running.frame->gameKey(name);
}

// The screen's safe area (notch, rounded corners): insets in CSS pixels, which are dp.
EMSCRIPTEN_KEEPALIVE void web_set_safe_area(float left, float top, float right, float bottom) {
    if (app::running.frame) app::running.frame->setSafeArea({left, top, right, bottom});
}

// The game's screen as the layout sees it: its size in view pixels, dp per pixel and the
// safe area it keeps clear (dp).
EMSCRIPTEN_KEEPALIVE const char* web_screen() {
    if (!app::running.game) return app::answer("null");
    const eng::Screen& s = app::running.game->input().screen();
    // Where the view was last drawn on the page, CSS pixels (bars around it, if any).
    eng::Vec2 a = app::toPage({0, 0}), b = app::toPage(s.size);
    char buf[300];
    std::snprintf(buf, sizeof buf,
                  "{\"size\": [%.2f, %.2f], \"pixelsPerDp\": %.4f, \"safe\": [%.2f, %.2f, %.2f, %.2f], "
                  "\"view\": [%.2f, %.2f, %.2f, %.2f]}",
                  double(s.size.x), double(s.size.y), double(s.pixelsPerDp), double(s.safe.left), double(s.safe.top),
                  double(s.safe.right), double(s.safe.bottom), double(a.x), double(a.y), double(b.x - a.x),
                  double(b.y - a.y));
    return app::answer(buf);
}

}  // extern "C"
