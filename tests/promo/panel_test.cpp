// The promotion panel in the real sandbox, downloading from a real HTTP server on 127.0.0.1
// through the real HTTP service and picture decoder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "ads/loadPicture.h"
#include "engine/dump.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "engine/script_downloads.h"
#include "engine/script_player.h"
#include "engine/script_recorder.h"
#include "engine/ui.h"
#include "platform/http/curl_http.h"
#include "platform/sdl/image_decoder.h"
#include "platform/sdl/sdl_handles.h"
#include "tests/support/local_http_server.h"
#include "tests/support/scenario.h"

namespace {

using namespace std::chrono_literals;

// Encodes a one-colour picture as PNG bytes by way of a temporary file, which is written,
// measured, read back and then deleted when it is closed.
std::vector<unsigned char> pngPicture(int w, int h) {
    platform::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 40, 90, 255));
    // SDL_TRUE hands the FILE over to the stream, so SDL_RWclose() closes it too, and a file from
    // tmpfile() disappears on closing.
    SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
    // The last argument, 0, leaves the stream open after saving, because the bytes are still to be
    // read from it.
    EXPECT_EQ(IMG_SavePNG_RW(s.get(), rw, 0), 0) << IMG_GetError();
    std::vector<unsigned char> out(size_t(SDL_RWsize(rw)));
    // Saving leaves the position at the end, and without this seek the read would return nothing.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    SDL_RWread(rw, out.data(), 1, out.size());
    SDL_RWclose(rw);
    return out;
}

// Builds the text that the panel cuts apart: two pairs of link and picture address, each value
// between its own start and end marker. The first value's markers carry no digit and the others
// carry 2 to 4, so no start marker can be found inside another.
std::string promoText(const std::string& url1, const std::string& img1, const std::string& url2,
                      const std::string& img2) {
    return "POCETAK!!!" + url1 + "KRAJ!!!POCETAK2!!!" + img1 + "KRAJ2!!!POCETAK3!!!" + url2 + "KRAJ3!!!POCETAK4!!!" +
           img2 + "KRAJ4!!!";
}

// Serves whatever a test puts under a path; "/slow" answers after two seconds.
class LocalServer {
public:
    std::string url(const std::string& path) const { return server_.url(path); }
    void put(const std::string& path, std::string body, const char* type = "text/plain") {
        // Tests call put() on their own thread while the server answers on others, so both sides
        // take this lock around files_.
        std::lock_guard lock(mutex_);
        files_[path] = {std::move(body), type};
    }
    void put(const std::string& path, const std::vector<unsigned char>& bytes) {
        // Building the string from iterators keeps zero bytes, which PNG data contains and which a
        // C string would stop at.
        put(path, std::string(bytes.begin(), bytes.end()), "image/png");
    }

private:
    void answer(const httplib::Request& req, httplib::Response& res, const LocalHttpServer& self) {
        if (req.path == "/slow") {
            // The two seconds are slept in 100 steps of 20 ms, so a server that is being stopped
            // need not wait them out. The lock is not held here, so put() and other requests are
            // not held up.
            for (int i = 0; i < 100 && !self.stopping(); ++i) std::this_thread::sleep_for(20ms);
            res.set_content("late", "text/plain");
            return;
        }
        std::lock_guard lock(mutex_);
        auto it = files_.find(req.path);
        if (it == files_.end()) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
            return;
        }
        res.set_content(it->second.body, it->second.type);
    }

    struct File {
        std::string body, type;
    };
    std::mutex mutex_;
    std::map<std::string, File> files_;
    LocalHttpServer server_{[this](httplib::Server& s, const LocalHttpServer& self) {
        // One route catches each GET and looks the path up when the request comes in, so put() can
        // add or replace a file while the server is running.
        s.Get(R"(/(.*))", [this, &self](const httplib::Request& req, httplib::Response& res) { answer(req, res, self); });
    }};  // last: it answers from the members above
};

// The real HTTP service, with every request the game makes written down.
class RecordingHttp : public eng::Http {
public:
    // Only a reference is kept, so the real service must outlive this object.
    explicit RecordingHttp(eng::Http& real) : real_(real) {}
    std::shared_ptr<eng::HttpRequest> get(const std::string& url, eng::HttpKind kind) override {
        urls.push_back(url);
        kinds.push_back(kind);
        // Sharing ownership of the request lets a test ask for done() and error() even after the
        // game has let go of it.
        requests.push_back(real_.get(url, kind));
        return requests.back();
    }
    void clear() {
        urls.clear();
        kinds.clear();
        requests.clear();
    }
    // True also when nothing was requested, so settle() does not rely on this alone.
    bool allDone() const {
        for (const auto& r : requests)
            if (!r->done()) return false;
        return true;
    }
    std::vector<std::string> urls;
    std::vector<eng::HttpKind> kinds;
    std::vector<std::shared_ptr<eng::HttpRequest>> requests;

private:
    eng::Http& real_;
};

const std::string kOwnStore = "https://store.invalid/android";  // the scenario's Android link
// The .invalid domain is reserved and never resolves, so these links lead to no real site.
const std::string kOtherGame = "https://store.invalid/other-game";
const std::string kThirdGame = "https://store.invalid/third-game";

// Each test puts a text on the server, builds a game with start(), runs it with settle() until the
// downloads are over, and then checks recorder_ for what was asked, looks() for what is on screen
// and openedLinks for what a tap handed to the platform.
class PromoPanel : public ::testing::Test {
protected:
    // The decoder's cap is 256 x 256 = 65536 pixels. The 300 x 300 picture has 90000 and is
    // refused, while the 120 x 60 one has 7200.
    PromoPanel() : http_(limits()), decoder_(int64_t(256) * 256), recorder_(http_) {
        server_.put("/wide.png", pngPicture(120, 60));
        server_.put("/tall.png", pngPicture(50, 90));
        server_.put("/huge.png", pngPicture(300, 300));  // over the decoder's cap here
        server_.put("/words.png", "these are words, not a picture");
    }
    static platform::HttpLimits limits() {
        platform::HttpLimits l;
        // The slow path takes about 2000 ms to answer, so this limit ends the request long before
        // its body arrives.
        l.totalTimeoutMs = 300;  // so the slow server loses quickly
        return l;
    }

    // The scenario gets bare pointers to the fixture's recorder_ and decoder_, so it must be gone
    // before the fixture is. An empty textPath leaves the address empty instead of pointing at the
    // server's root.
    std::unique_ptr<Scenario> start(const std::string& textPath, eng::PlatformId platform = eng::PlatformId::Android) {
        ScenarioOptions o;
        o.platform = platform;
        o.config["promo.text1"] = textPath.empty() ? "" : server_.url(textPath);
        o.http = &recorder_;
        o.images = &decoder_;
        return std::make_unique<Scenario>(o);
    }

    // Runs frames, with a little wall-clock time between them for the downloads, until every
    // request the game made has ended and the game has had frames to react.
    void settle(Scenario& s) {
        // No count of requests equals this start value, so the first frame is never calm, even
        // when nothing has been asked.
        size_t seen = size_t(-1);
        int quiet = 0;
        for (int i = 0; i < 3000 && quiet < 10; ++i) {
            s.step(1);
            std::this_thread::sleep_for(2ms);
            // A finished text can lead to a request for the picture, so "all done" in one frame is
            // not the end. The new request changes the count and sets quiet back to 0, and only
            // ten calm frames in a row end the loop. The 3000 rounds, at least six seconds of
            // sleep, bound a download that hangs.
            bool calm = recorder_.allDone() && recorder_.urls.size() == seen;
            seen = recorder_.urls.size();
            quiet = calm ? quiet + 1 : 0;
        }
        ASSERT_GE(quiet, 10) << "the downloads never ended";
    }

    static game::loadPicture& panel(Scenario& s) {
        game::loadPicture* p = s.object("promo").get<game::loadPicture>();
        // A reference cannot be null, so a missing component throws, which GoogleTest reports as a
        // failure of the test.
        if (!p) throw std::runtime_error("no loadPicture on the card");
        return *p;
    }

    // What a player sees of the card: all four parts hidden, or all four shown.
    struct Looks {
        bool card, picture, label, frame;
        bool operator==(const Looks&) const = default;
    };
    // The parts are hidden in different ways: three are components that are switched off, while
    // okvir is an object that is made inactive.
    static Looks looks(Scenario& s) {
        game::loadPicture& p = panel(s);
        return {s.object("promo").get<eng::Image>()->enabled(), p.imageToDisplay->enabled(),
                p.text->get<eng::Text>()->enabled(), p.okvir->activeSelf()};
    }
    static constexpr Looks kHidden{false, false, false, false};
    static constexpr Looks kShown{true, true, true, true};

    // A finger's tap in the middle of the card, and then a press of its button by name.
    static void tapCard(Scenario& s) {
        // The centre is worked out anew from the current layout at each tap, and the touch goes in
        // as a screen point, unlike press(), which names the object.
        eng::Vec2 centre = s.object("promo").get<eng::UIRect>()->screenRect().center();
        s.touchDownScreen(centre);
        s.release();
    }

    // The order matters: recorder_ refers to http_ and so comes after it, and server_ comes first
    // so that it is still there while the HTTP service shuts down.
    LocalServer server_;
    platform::CurlHttp http_;
    platform::SdlImageDecoder decoder_;
    RecordingHttp recorder_;
};

TEST_F(PromoPanel, ShowsThePictureOfTheOtherGameAndATapOpensItsLink) {
    struct Case {
        const char* name;
        std::string url1;
        const char* shownPicture;
        int width, height;
        std::string opened;
        size_t padTo = 0;  // the text's length, with spaces after the markers
    } cases[] = {
        {"first pair promotes another game", kOtherGame, "/wide.png", 120, 60, kOtherGame},
        {"first pair is this game: the second is shown", kOwnStore, "/tall.png", 50, 90, kThirdGame},
        {"a text of exactly the cap", kOtherGame, "/wide.png", 120, 60, kOtherGame, game::loadPicture::kMaxTextBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the requests of the case before must be dropped or they
        // would be counted again.
        recorder_.clear();
        std::string body =
            "New this week!\n" + promoText(c.url1, server_.url("/wide.png"), kThirdGame, server_.url("/tall.png"));
        // Pads the text to exactly kMaxTextBytes, which must still be accepted. The table of
        // failures holds a text beyond the cap.
        if (body.size() < c.padTo) body.resize(c.padTo, ' ');
        server_.put("/promo.txt", body);
        auto s = start("/promo.txt");
        EXPECT_EQ(looks(*s), kHidden);
        // Taps before the picture arrives do nothing.
        s->press("promo");
        tapCard(*s);
        EXPECT_TRUE(s->platform().openedLinks.empty());

        settle(*s);
        // Exactly two requests in this order: the picture of the pair that was not chosen is never
        // asked for.
        EXPECT_EQ(recorder_.urls, (std::vector<std::string>{server_.url("/promo.txt"), server_.url(c.shownPicture)}));
        EXPECT_EQ(recorder_.kinds, (std::vector<eng::HttpKind>{eng::HttpKind::Text, eng::HttpKind::Image}));
        game::loadPicture& p = panel(*s);
        ASSERT_TRUE(p.loadedImg);
        EXPECT_EQ(looks(*s), kShown);
        // The sprite covers the whole picture from its lower-left corner.
        const eng::Sprite* sprite = p.imageToDisplay->sprite.get();
        ASSERT_TRUE(sprite);
        ASSERT_EQ(sprite->shapes.size(), 1u);
        ASSERT_TRUE(sprite->shapes[0].texture);
        EXPECT_EQ(sprite->shapes[0].texture->width, c.width);
        EXPECT_EQ(sprite->shapes[0].texture->height, c.height);
        // One picture pixel is one sprite unit, so the 120 x 60 picture gives a rectangle of 120
        // by 60 starting at (0, 0).
        EXPECT_EQ(sprite->bounds(), (eng::Rect{0, 0, float(c.width), float(c.height)}));

        tapCard(*s);
        EXPECT_EQ(s->platform().openedLinks, std::vector<std::string>{c.opened});
        // The list of opened links only grows here, so the touch before and this press leave the
        // same link in it twice.
        s->press("promo");
        EXPECT_EQ(s->platform().openedLinks, (std::vector<std::string>{c.opened, c.opened}));
    }
}

TEST_F(PromoPanel, EveryFailureLeavesThePanelHiddenAndTapsDoNothing) {
    auto text = [&](const std::string& url1, const std::string& picture) {
        return promoText(url1, server_.url(picture), kThirdGame, server_.url("/tall.png"));
    };
    struct Case {
        const char* name;
        std::string body;      // served as /promo.txt
        std::string textPath;  // what the game is pointed at
        // The count tells how far the panel got: 1 means it gave up on the text or its link before
        // asking for a picture, 2 means the picture itself failed.
        size_t requests;       // the text alone (1) or the text and then the picture (2)
    } cases[] = {
        {"the text is missing", "", "/missing.txt", 1},
        {"the server is slower than the time-out", "", "/slow", 1},
        {"the text is over its cap", text(kOtherGame, "/wide.png") + std::string(game::loadPicture::kMaxTextBytes, ' '),
         "/promo.txt", 1},
        {"the text has no markers", "<html>hello</html>", "/promo.txt", 1},
        // Counting from "position -1" would cut from the tenth byte: a well-formed link here.
        {"the start marker is missing",
         "Visit us:" + kOtherGame + "KRAJ!!!POCETAK2!!!" + server_.url("/wide.png") + "KRAJ2!!!POCETAK3!!!" + kThirdGame +
             "KRAJ3!!!POCETAK4!!!" + server_.url("/tall.png") + "KRAJ4!!!",
         "/promo.txt", 1},
        {"the picture is missing", text(kOtherGame, "/gone.png"), "/promo.txt", 2},
        {"the picture is not a picture", text(kOtherGame, "/words.png"), "/promo.txt", 2},
        {"the picture is over the decoder's cap", text(kOtherGame, "/huge.png"), "/promo.txt", 2},
        {"markers only: the empty link is refused", promoText("", "", "", ""), "/promo.txt", 1},
        {"an empty picture address", promoText(kOtherGame, "", kThirdGame, ""), "/promo.txt", 2},
        {"the link is a file", text("file:///etc/passwd", "/wide.png"), "/promo.txt", 1},
        {"the link is an intent", text("intent://details?id=x#Intent;end", "/wide.png"), "/promo.txt", 1},
        {"the link is script", text("javascript:alert(1)", "/wide.png"), "/promo.txt", 1},
        {"the link is a bare word", text("game", "/wide.png"), "/promo.txt", 1},
        {"the link has a line break", text(kOtherGame + "\n", "/wide.png"), "/promo.txt", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder_.clear();
        // The rows that point at another path never fetch this body, so theirs is left empty.
        server_.put("/promo.txt", c.body);
        auto s = start(c.textPath);
        settle(*s);
        // A request is counted when the game asks for it, not when it succeeds, so the row with an
        // empty picture address still counts two.
        EXPECT_EQ(recorder_.urls.size(), c.requests);
        EXPECT_FALSE(panel(*s).loadedImg);
        EXPECT_EQ(looks(*s), kHidden);
        tapCard(*s);
        s->press("promo");
        EXPECT_TRUE(s->platform().openedLinks.empty());
    }
}

TEST_F(PromoPanel, FramesGoOnWhileTheServerIsSlow) {
    auto s = start("/slow");
    long before = s->scene().clock().frameCount();
    // There is no sleep between these frames, so they are over well within the 300 ms time-out and
    // the request must still be open afterwards.
    s->step(5);
    EXPECT_EQ(s->scene().clock().frameCount(), before + 5);
    ASSERT_EQ(recorder_.requests.size(), 1u);
    // Five frames ran while the download had not ended: none of them waited for it.
    EXPECT_FALSE(recorder_.requests[0]->done());
    settle(*s);
    EXPECT_NE(recorder_.requests[0]->error().find("timed out"), std::string::npos) << recorder_.requests[0]->error();
    EXPECT_EQ(looks(*s), kHidden);
}

// Each start of the sandbox asks once; leaving it mid-download ends the routine with the scene.
TEST_F(PromoPanel, EachStartOfTheSandboxAsksOnceAndLeavingMidDownloadIsSafe) {
    auto s = start("/slow");
    s->step(3);
    // Scene 0 takes the game out of the sandbox while the answer is pending, and loading scene 1
    // below starts the sandbox, and with it the download, a second time.
    s->game().loadSceneNow(0);
    s->step(3);
    s->game().loadSceneNow(1);
    // recorder_ still holds the abandoned request, so this waits until both have ended. A late
    // reaction to the first one would show up as an extra request or a visible card.
    settle(*s);
    EXPECT_EQ(recorder_.urls, (std::vector<std::string>{server_.url("/slow"), server_.url("/slow")}));
    EXPECT_EQ(looks(*s), kHidden);
}

// The iPhone reads promo.text2 and the other platforms read promo.text1. An empty address means no
// request at all: the two last rows show that the panel does not fall back on the other platform's
// address.
TEST_F(PromoPanel, AddressByPlatformAndNoRequestWithoutOne) {
    struct Case {
        eng::PlatformId platform;
        std::string text1, text2;
        std::vector<std::string> asked;
    } cases[] = {
        {eng::PlatformId::Android, "/one.txt", "/two.txt", {"/one.txt"}},
        {eng::PlatformId::Other, "/one.txt", "/two.txt", {"/one.txt"}},
        {eng::PlatformId::WindowsEditor, "/one.txt", "/two.txt", {"/one.txt"}},
        {eng::PlatformId::IPhone, "/one.txt", "/two.txt", {"/two.txt"}},
        {eng::PlatformId::Android, "", "/two.txt", {}},
        {eng::PlatformId::IPhone, "/one.txt", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.platform));
        SCOPED_TRACE(c.text1 + " " + c.text2);
        recorder_.clear();
        // The options are filled in by hand because start() sets only promo.text1.
        ScenarioOptions o;
        o.platform = c.platform;
        o.config["promo.text1"] = c.text1.empty() ? "" : server_.url(c.text1);
        o.config["promo.text2"] = c.text2.empty() ? "" : server_.url(c.text2);
        o.http = &recorder_;
        o.images = &decoder_;
        Scenario s(o);
        // Three frames are enough for the request to be made. Only the address matters here, so
        // the files are not on the server and nothing waits for the answers.
        s.step(3);
        std::vector<std::string> expected;
        for (const auto& path : c.asked) expected.push_back(server_.url(path));
        EXPECT_EQ(recorder_.urls, expected);
    }
}

// Whatever the fields hold, the tap hands the platform nothing but a web link.
TEST(PromoPanelTap, OpensOnlyWebLinks) {
    struct Case {
        std::string link;
        bool opened;
    } cases[] = {
        {kOtherGame, true},
        {"file:///etc/passwd", false},
        {"intent://details?id=x#Intent;end", false},
        {"javascript:alert(1)", false},
        {"game", false},
        {"", false},
        {"https://store.invalid/a\r\nb", false},
    };
    Scenario s;
    game::loadPicture* p = s.object("promo").get<game::loadPicture>();
    ASSERT_TRUE(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        s.platform().openedLinks.clear();
        // Setting the fields directly skips the download and its checks, so this tests the check
        // made at the moment of the tap on its own.
        p->urlPic1 = c.link;
        // Without a loaded picture even the good link must stay closed, so each row is first
        // tapped in this state.
        p->loadedImg = false;
        p->onPictureUrlClick();
        EXPECT_TRUE(s.platform().openedLinks.empty());
        p->loadedImg = true;
        p->onPictureUrlClick();
        EXPECT_EQ(s.platform().openedLinks.size(), c.opened ? 1u : 0u);
    }
}

// What the game downloads is input too: a recording keeps the answers, at the frame the game
// saw them, and its replay shows the same card from them without going near a network (here,
// without any HTTP service but the recording). A replay whose game asks for another address
// stops at the line of the answer.
TEST_F(PromoPanel, ARecordingKeepsTheDownloadsAndItsReplayNeedsNoNetwork) {
    server_.put("/promo.txt", promoText(kOtherGame, server_.url("/wide.png"), kThirdGame, server_.url("/tall.png")));
    ScenarioOptions o;
    o.platform = eng::PlatformId::Android;
    o.config["promo.text1"] = server_.url("/promo.txt");
    o.images = &decoder_;
    // This wraps http_ directly and not recorder_, since the recording itself keeps the addresses
    // and answers.
    eng::RecordedHttp recorded(http_);
    o.http = &recorded;
    Scenario live(o);
    std::string recording;
    eng::ScriptRecorder rec([&](const std::string& lines) { recording += lines; }, Scenario::kFrame);
    recorded.setRecorder(&rec);  // before the first frame, where the download starts
    rec.attach(live.game().input());
    eng::ScriptRunner runner(live.game(), Scenario::kFrame, nullptr);
    runner.setRecorder(&rec);
    // Frames with a little wall-clock time between them, until the card shows.
    int shownAt = 0;
    // The flag is looked at before each frame, so shownAt ends as the number of frames run when
    // the picture was first there. The replay must reach the same number.
    for (; shownAt < 3000 && !panel(live).loadedImg; ++shownAt) {
        runner.frame(Scenario::kFrame);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(panel(live).loadedImg) << "the downloads never ended";
    for (int i = 0; i < 5; ++i) runner.frame(Scenario::kFrame);
    eng::Vec2 centre = live.object("promo").get<eng::UIRect>()->screenRect().center();
    live.game().input().fingerDown(0, centre);
    // A frame runs between finger down and finger up, so the game sees the press and the release
    // in different frames.
    runner.frame(Scenario::kFrame);
    live.game().input().fingerUp(0, centre);
    for (int i = 0; i < 5; ++i) runner.frame(Scenario::kFrame);
    // The recorder passes its lines on through the callback, so it is flushed before the recording
    // is read.
    rec.flush();
    ASSERT_EQ(live.platform().openedLinks, std::vector<std::string>{kOtherGame});
    EXPECT_NE(recording.find("download 0 " + server_.url("/promo.txt") + " ok "), std::string::npos) << recording;
    EXPECT_NE(recording.find("download 1 " + server_.url("/wide.png") + " ok "), std::string::npos) << recording;

    // Plays a recording in a new game and returns whether it ran to the end, together with the
    // final scene and the opened link as one string. On failure the reason is left in error.
    auto replay = [&](const std::string& text, std::string* error) {
        eng::ScriptParse parsed = eng::parseScript(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        eng::ScriptHttp answers(parsed.commands);
        // The copy keeps the live run's platform, addresses and decoder and replaces only the HTTP
        // service, so a difference in the result can only come from the answers or the playback.
        ScenarioOptions r = o;
        r.http = &answers;
        auto s = std::make_unique<Scenario>(r);
        // Paced, a frame at a time, to see the frame the card shows in.
        eng::ScriptPlayer player(s->game(), parsed.commands, Scenario::kFrame, nullptr);
        // The runner gets the same object that the game sends its requests to, which ties the
        // recorded answers to the frames being played.
        player.runner().setDownloads(&answers);
        int frames = 0, shown = 0;
        float dt;
        // ++frames is never zero here, so it only counts, and shown keeps the first frame in which
        // the picture was loaded.
        while (player.nextFrame(&dt, error))
            if (++frames && !shown && panel(*s).loadedImg) shown = frames;
        bool ok = !player.failed();
        EXPECT_TRUE(!ok || shown == shownAt) << "shown in frame " << shown << ", not " << shownAt;
        // A replay that stopped early may have opened no link, and at(0) would then throw, so the
        // string is built only on success.
        return std::make_pair(ok, ok ? eng::dumpScene(s->scene()) + s->platform().openedLinks.at(0) : std::string());
    };
    std::string error;
    auto [ok, dump] = replay(recording, &error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(dump, eng::dumpScene(live.scene()) + kOtherGame);

    std::string moved = recording;
    size_t at = moved.find("/promo.txt ok");
    // "/promo.txt" is 10 characters long, so only the path is swapped and the rest of the line
    // stays as recorded. The game's own settings still name the old path.
    moved.replace(at, 10, "/elsewhere");
    size_t line = size_t(std::count(moved.begin(), moved.begin() + long(at), '\n')) + 1;
    EXPECT_FALSE(replay(moved, &error).first);
    EXPECT_EQ(error, "line " + std::to_string(line) + ": the game asked for " + server_.url("/promo.txt") + ", not " +
                         server_.url("/elsewhere"));
}

}  // namespace
