// The browser's HTTP backend against the local test server (scripts/web/serve.py), in a real
// page: the same cases as the libcurl backend's tests, and the browser's own rule that another
// origin's answers are readable only when that host allows it. Run by scripts/web/smoke.mjs.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/web/fetch_http.h"

namespace {

// The page's own origin, and the same server under another host name: another origin.
EM_JS(char*, originOfPage, (), { return allocateUTF8(location.origin); });
std::string pageOrigin() {
    char* s = originOfPage();
    std::string out = s;
    free(s);
    return out;
}
std::string url(const std::string& path) { return pageOrigin() + "/http/" + path; }
std::string otherOrigin(const std::string& path) {
    std::string o = pageOrigin();
    o.replace(o.find("127.0.0.1"), 9, "localhost");
    return o + "/http/" + path;
}

// Polls as the game does, once a "frame", giving the browser the time between; a generous
// limit fails a stuck request instead of hanging the page.
bool waitDone(eng::HttpRequest& r) {
    for (int i = 0; i < 1000 && !r.done(); ++i) emscripten_sleep(10);
    return r.done();
}

TEST(FetchHttp, TextArrivesWithNoError) {
    platform::FetchHttp http;
    auto r = http.get(url("hello"), eng::HttpKind::Text);
    EXPECT_FALSE(r->done()) << "nothing happens before the browser answers";
    ASSERT_TRUE(waitDone(*r));
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->text(), "POCETAK!!!hello");
    EXPECT_EQ(http.activeTransfers(), 0u);
}

TEST(FetchHttp, FailuresGiveAnErrorAndNoBytes) {
    platform::HttpLimits limits;
    limits.totalTimeoutMs = 500;
    platform::FetchHttp http(limits);
    struct Case {
        std::string url;
        const char* errorHas;
    } cases[] = {
        {url("missing"), "HTTP 404"},
        {url("cut"), ""},             // the browser names no reason; any error will do
        {url("slow"), "timed out after 500 ms"},
        {url("redirect-ftp"), ""},    // a redirect may not leave http and https either
        {otherOrigin("hello"), "not allowed"},  // the host does not let this page read it
        {"http://127.0.0.1:1/nothing-listens", "unreachable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = http.get(c.url, eng::HttpKind::Text);
        ASSERT_TRUE(waitDone(*r));
        EXPECT_NE(r->error(), "");
        EXPECT_NE(r->error().find(c.errorHas), std::string::npos) << r->error();
        EXPECT_TRUE(r->bytes().empty());
    }
}

TEST(FetchHttp, AnotherOriginThatAllowsThePageIsRead) {
    platform::FetchHttp http;
    auto r = http.get(otherOrigin("cors/hello"), eng::HttpKind::Text);
    ASSERT_TRUE(waitDone(*r));
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->text(), "POCETAK!!!hello");
}

TEST(FetchHttp, SizeCapsByKind) {
    platform::FetchHttp http;
    const size_t mib = size_t(1) << 20;
    struct Case {
        std::string path;
        eng::HttpKind kind;
        bool ok;
    } cases[] = {
        {"size/" + std::to_string(mib), eng::HttpKind::Text, true},  // exactly the cap
        {"size/" + std::to_string(mib + 1), eng::HttpKind::Text, false},
        {"chunked/" + std::to_string(mib + 1), eng::HttpKind::Text, false},
        {"chunked/" + std::to_string(mib + 1), eng::HttpKind::Image, true},
        {"chunked/" + std::to_string(8 * mib + 1), eng::HttpKind::Image, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + (c.kind == eng::HttpKind::Image ? " image" : " text"));
        auto r = http.get(url(c.path), c.kind);
        ASSERT_TRUE(waitDone(*r));
        if (c.ok) {
            EXPECT_EQ(r->error(), "");
            EXPECT_EQ(r->bytes().size(), std::stoul(c.path.substr(c.path.rfind('/') + 1)));
        } else {
            EXPECT_NE(r->error().find("too large"), std::string::npos) << r->error();
            EXPECT_TRUE(r->bytes().empty());
        }
    }
}

TEST(FetchHttp, OnlyHttpAndHttpsAreFetched) {
    platform::FetchHttp http;
    for (const char* u : {"ftp://127.0.0.1/x", "file:///etc/passwd", "javascript:alert(1)", "data:text/plain,hi",
                          "", "/http/hello", "http://"}) {
        SCOPED_TRACE(u);
        auto r = http.get(u, eng::HttpKind::Text);
        ASSERT_TRUE(r->done());  // refused at once, never reaches the browser
        EXPECT_NE(r->error().find("refused"), std::string::npos) << r->error();
        EXPECT_TRUE(r->bytes().empty());
    }
    EXPECT_EQ(http.activeTransfers(), 0u);
}

TEST(FetchHttp, CancelAndDropStopTheDownload) {
    platform::FetchHttp http;
    auto r = http.get(url("slow"), eng::HttpKind::Text);
    EXPECT_EQ(http.activeTransfers(), 1u);
    r->cancel();
    EXPECT_TRUE(r->done());
    EXPECT_EQ(r->error(), "cancelled");
    EXPECT_TRUE(r->bytes().empty());
    EXPECT_EQ(http.activeTransfers(), 0u);

    auto dropped = http.get(url("slow"), eng::HttpKind::Text);
    EXPECT_EQ(http.activeTransfers(), 1u);
    dropped.reset();  // the owner is gone: nothing of it may answer later
    EXPECT_EQ(http.activeTransfers(), 0u);
    emscripten_sleep(2500);  // past the slow answer, which must find nothing to write into
}

TEST(FetchHttp, ClosingTheGameMidDownloadLeavesARequestThatReadsAsFailed) {
    std::shared_ptr<eng::HttpRequest> r;
    {
        platform::FetchHttp http;
        r = http.get(url("slow"), eng::HttpKind::Text);
    }
    EXPECT_TRUE(r->done());
    EXPECT_EQ(r->error(), "cancelled: the game is closing");
    EXPECT_TRUE(r->bytes().empty());
}

EM_JS(void, reportOutcome, (int failed), { window.webTestsDone = {failed: failed}; });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int failed = RUN_ALL_TESTS();
    // The page reads the outcome from here (the output also goes to its console).
    reportOutcome(failed);
    return failed;
}
