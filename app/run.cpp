#include "app/run.h"

#include <SDL.h>

#include <cmath>
#include <random>

#include "app/frame.h"
#include "app/recorder.h"
#include "app/say.h"
#include "content/keys.h"
#include "content/world_rules.h"
#include "engine/file_io.h"
#include "engine/script.h"
#include "world/slots.h"

#ifdef __EMSCRIPTEN__
#include "app/web/browser_loop.h"
#endif

namespace app {

namespace {

int error(const std::string& message) {
    say(message);
    return 1;
}


// Runs the script at once if there is one; its screenshots are taken by `picture`.
int runScript(const Options& o, eng::Game& game, const eng::TakePicture& picture, eng::ScriptHttp* downloads,
              eng::ScriptRecorder* recorder) {
    if (o.script.empty()) return 0;
    eng::ScriptRunner runner(game, kFixedFrame, picture);
    runner.setSpawner(content::scriptSpawn);
    runner.setKeys(content::scriptKey);
    runner.setOutputFolder(o.outputs.get());
    runner.setDownloads(downloads);
    runner.setRecorder(recorder);
    std::string why;
    if (!runner.run(scriptCommands(o), &why)) return error(o.script + ": " + why);
    return 0;
}

// The run's record from its first frame; --record FILE writes it to the file as it goes.
bool beginRecord(RunRecorder& rec, const Options& o, Backends& b, eng::Game& game) {
    rec.begin(recordingHead(o, b, game, o.seed), game, b.recordedHttp.get());
    if (o.record.empty()) return true;
    std::string why;
    if (rec.startFile(o.record, eng::GrowingFile::Place::Replace, &why)) return true;
    say(why);
    return false;
}

int stopRecording(RunRecorder& rec) {
    if (!rec.active()) return 0;
    bool told = rec.brokenOff();  // said when it happened
    std::string path = rec.path();
    if (rec.stopFile()) return 0;
    if (!told) say("could not write all of the recording " + path);
    return 1;
}

// R on the desktop: a recording starts the world afresh from a new seed (a replay can only
// start where a run starts), and the next R ends it.
void toggleRecording(RunRecorder& rec, const Options& o, Backends& b, eng::Game& game) {
    if (rec.active()) {
        std::string path = rec.path();
        if (stopRecording(rec) == 0) say("recording saved: " + path + " (replay: sandbox --script " + path + ")");
        return;
    }
    if (newRecordingPath(o).empty()) return say("no data folder to record into (try --record FILE)");
    uint64_t seed = (uint64_t(std::random_device{}()) << 32) ^ SDL_GetPerformanceCounter();
    game.random().reseed(seed);
    game.input().clear();
    game.loadSceneNow(game.sceneIndex());
    b.restartAds();
    rec.begin(recordingHead(o, b, game, seed), game, b.recordedHttp.get());
    // The name is only ever a new one: anything found under it by the time the file is made
    // (a file, a link planted there) sends the recording to the next name.
    std::string why;
    for (int tries = 0; tries < 100; ++tries) {
        std::string path = newRecordingPath(o);
        if (rec.startFile(path, eng::GrowingFile::Place::NewName, &why))
            return say("recording to " + path + " (R stops); the world starts afresh");
        if (!rec.nameTaken()) break;
    }
    say(why);
}

}  // namespace

bool shootTo(const std::string& path, const eng::TakePicture& picture) {
    std::string png, why;
    if (picture(png, &why) && eng::writeFileAtomically(path, png, &why)) return true;
    say("cannot write " + path + ": " + why);
    return false;
}

int runHeadless(const Options& o, Backends& b, eng::Game& game) {
    std::unique_ptr<platform::Video> video;  // made on the first screenshot
    eng::DrawList list;
    eng::Vec2 pictureSize;
    auto picture = [&](std::string& png, std::string* why) {
        // A picture of the screen as the phone shows it: its size in dp times its density,
        // made again when a script turns the screen.
        const eng::Screen& screen = game.input().screen();
        eng::Vec2 size{std::round(screen.dp.x * screen.density), std::round(screen.dp.y * screen.density)};
        if (video && !(size == pictureSize)) video.reset();
        if (!video) {
            platform::Video::Options vo;
            vo.offscreen = true;
            vo.offscreenSize = pictureSize = size;
            if (!o.font.empty()) vo.fonts.text = o.font;
            if (!o.emojiFont.empty()) vo.fonts.emoji = o.emojiFont;
            video = platform::Video::open(vo, why);
        }
        if (!video) return false;
        render(*video, b, game, list);
        return video->png(png, why);
    };
    RunRecorder rec;
    if (!beginRecord(rec, o, b, game)) return 1;
    if (int rc = runScript(o, game, picture, b.replayHttp.get(), rec.script())) return stopRecording(rec), rc;
    int frames = o.frames >= 0 ? o.frames : (o.script.empty() ? 1 : 0);
    for (int i = 0; i < frames; ++i) {
        rec.script()->frame(kFixedFrame);
        game.frame(kFixedFrame);
    }
    if (!o.screenshot.empty() && !shootTo(o.screenshot, picture)) return stopRecording(rec), 1;
    return stopRecording(rec);
}

int runWindowed(const Options& o, Backends& b, eng::Game& game) {
    platform::Video::Options vo;
    if (o.sizeGiven) vo.windowSize = o.size;
    if (!o.font.empty()) vo.fonts.text = o.font;
    if (!o.emojiFont.empty()) vo.fonts.emoji = o.emojiFont;
    std::string why;
    auto video = platform::Video::open(vo, &why);
    if (!video) return error(why + " (try --headless)");
    b.pictures.setVideo(video.get());
    struct Unset {
        Backends& b;
        ~Unset() { b.pictures.setVideo(nullptr); }
    } unset{b};
    eng::DrawList list;

    auto picture = [&](std::string& png, std::string* why) {
        render(*video, b, game, list);
        return video->png(png, why);
    };
    RunRecorder rec;
    if (!beginRecord(rec, o, b, game)) return 1;

    // No frames asked for and no script to play: as headless, the picture is of the scene as
    // loaded, and the game ends.
    if (o.script.empty() && o.frames == 0)
        return o.screenshot.empty() || shootTo(o.screenshot, picture) ? stopRecording(rec) : 1;

    WindowFrame::Actions actions;
    actions.picture = picture;
    actions.toggleRecording = [&] { toggleRecording(rec, o, b, game); };
    actions.stopRecording = [&] { return stopRecording(rec); };
#ifdef __EMSCRIPTEN__
    // The page's animation frames run the game from here on; this call does not return.
    WindowFrame frame(o, b, game, *video, rec, actions, WindowFrame::Host::BrowserPage);
    return runInBrowser(frame, game, *video);
#else
    WindowFrame frame(o, b, game, *video, rec, actions, WindowFrame::Host::Desktop);
    const double ticks = double(SDL_GetPerformanceFrequency());
    for (;;) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!frame.run()) break;
        double spent = double(SDL_GetPerformanceCounter() - frameStart) / ticks;
        double budget = frame.budget();
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
    // The window closed on the sandbox: what was there is kept for the menu's resume.
    game::saveAutomaticSlot(game.scene());
    return frame.finish();
#endif
}

}  // namespace app
