// Downloads against a real HTTP server on 127.0.0.1, started by the test.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/http/curl_http.h"
#include "tests/support/local_http_server.h"

namespace {

using namespace std::chrono_literals;

// The routes the download tests need.
void addRoutes(httplib::Server& server, const LocalHttpServer& self) {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("POCETAK!!!hello", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such thing", "text/plain");
    });
    // Promises 1000 bytes, sends 10 and hangs up.
    server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
        // The length header says 1000, and returning false after 10 bytes drops the connection, so
        // the client sees a body cut short.
        res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset > 0) return false;
            sink.write("0123456789", 10);
            return false;
        });
    });
    server.Get("/slow", [&self](const httplib::Request&, httplib::Response& res) {
        // Up to 100 waits of 20 ms, 2 seconds in all: long enough to outlast the 300 ms limit and
        // to be caught mid-transfer, while stopping() lets the server shut down without waiting
        // them out.
        for (int i = 0; i < 100 && !self.stopping(); ++i) std::this_thread::sleep_for(20ms);
        res.set_content("late", "text/plain");
    });
    server.Get(R"(/size/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
    });
    // Same body without a length up front, so only the running count can stop it.
    server.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        size_t total = std::stoul(req.matches[1]);
        res.set_chunked_content_provider("text/plain", [total](size_t offset, httplib::DataSink& sink) {
            if (offset >= total) {
                sink.done();
                return true;
            }
            // At most 64 KiB goes out per call. For a total of 1 MiB + 1 byte that makes 16 full
            // pieces and a last one of 1 byte, and the next call ends the body with done().
            std::string part(std::min<size_t>(64 * 1024, total - offset), 'y');
            sink.write(part.data(), part.size());
            return true;
        });
    });
    server.Get("/redirect-ftp", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("ftp://127.0.0.1/file");
    });
}

// Polls as the game does, once a "frame", with a generous limit so a stuck request fails the
// test instead of hanging it.
bool waitDone(eng::HttpRequest& r) {
    // 1000 waits of 10 ms give up after about 10 seconds.
    for (int i = 0; i < 1000 && !r.done(); ++i) std::this_thread::sleep_for(10ms);
    return r.done();
}

// For states the worker thread changes in its own time; the condition is asked once more after the
// last wait, and that answer decides.
template <class F>
bool eventually(F condition) {
    for (int i = 0; i < 1000 && !condition(); ++i) std::this_thread::sleep_for(10ms);
    return condition();
}

class HttpTest : public ::testing::Test {
protected:
    // Each test gets a server of its own. As a fixture member it outlives the CurlHttp inside the
    // test body, so the client goes first.
    LocalHttpServer server{addRoutes};
};

TEST_F(HttpTest, TextArrivesWithNoError) {
    platform::CurlHttp http;
    auto r = http.get(server.url("/hello"), eng::HttpKind::Text);
    ASSERT_TRUE(waitDone(*r));
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->text(), "POCETAK!!!hello");
}

TEST_F(HttpTest, FailuresGiveAnErrorAndNoBytes) {
    platform::HttpLimits limits;
    // Short enough to keep the /slow case quick, since that answer takes about 2 seconds; the
    // limit holds for the other paths as well.
    limits.totalTimeoutMs = 300;
    platform::CurlHttp http(limits);
    struct Case {
        const char* path;
        const char* errorHas;
    } cases[] = {
        {"/missing", "404"},
        {"/cut", ""},              // curl names the partial transfer; any error will do
        {"/slow", "timed out"},
        {"/redirect-ftp", ""},     // a redirect may not leave http and https either
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto r = http.get(server.url(c.path), eng::HttpKind::Text);
        ASSERT_TRUE(waitDone(*r));
        EXPECT_NE(r->error(), "");
        EXPECT_NE(r->error().find(c.errorHas), std::string::npos) << r->error();
        EXPECT_TRUE(r->bytes().empty());
    }
}

TEST_F(HttpTest, SizeCapsByKind) {
    platform::CurlHttp http;
    // The rows put the cap for text at 1 MiB and for an image at 8 MiB: 1048577 bytes fail as text
    // and pass as an image.
    const size_t mib = size_t(1) << 20;
    struct Case {
        std::string path;
        eng::HttpKind kind;
        bool ok;
    } cases[] = {
        {"/size/" + std::to_string(mib), eng::HttpKind::Text, true},  // exactly the cap
        {"/size/" + std::to_string(mib + 1), eng::HttpKind::Text, false},
        {"/chunked/" + std::to_string(mib + 1), eng::HttpKind::Text, false},
        {"/chunked/" + std::to_string(mib + 1), eng::HttpKind::Image, true},
        {"/chunked/" + std::to_string(8 * mib + 1), eng::HttpKind::Image, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + (c.kind == eng::HttpKind::Image ? " image" : " text"));
        auto r = http.get(server.url(c.path), c.kind);
        ASSERT_TRUE(waitDone(*r));
        if (c.ok) {
            EXPECT_EQ(r->error(), "");
            // The number ending the path is the size asked for, so /size/1048576 must give exactly
            // 1048576 bytes.
            EXPECT_EQ(r->bytes().size(), std::stoul(c.path.substr(c.path.rfind('/') + 1)));
        } else {
            EXPECT_NE(r->error().find("too large"), std::string::npos) << r->error();
            EXPECT_TRUE(r->bytes().empty());
        }
    }
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
    platform::CurlHttp http;
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "javascript:alert(1)", "gopher://127.0.0.1",
                            "", "127.0.0.1/hello", "http://"}) {
        SCOPED_TRACE(url);
        auto r = http.get(url, eng::HttpKind::Text);
        ASSERT_TRUE(r->done());  // refused at once, never reaches the worker
        EXPECT_NE(r->error().find("refused"), std::string::npos) << r->error();
        EXPECT_TRUE(r->bytes().empty());
    }
    EXPECT_EQ(http.activeTransfers(), 0u);
}

TEST_F(HttpTest, CancelEndsTheRequestAtOnce) {
    platform::CurlHttp http;
    auto r = http.get(server.url("/slow"), eng::HttpKind::Text);
    // The server holds its answer for up to 2 seconds, so the request is still open here.
    EXPECT_FALSE(r->done());
    r->cancel();
    EXPECT_TRUE(r->done());
    EXPECT_EQ(r->error(), "cancelled");
    // cancel() settles the request for its owner at once, but the worker may let go of the
    // transfer a little later, so the count is polled.
    EXPECT_TRUE(eventually([&] { return http.activeTransfers() == 0; }));
}

TEST_F(HttpTest, DroppedRequestIsStoppedByTheWorker) {
    platform::CurlHttp http;
    auto r = http.get(server.url("/slow"), eng::HttpKind::Text);
    // Waits for the transfer to start; dropped any earlier, the request might not have reached the
    // worker yet and the zero below would prove nothing.
    EXPECT_TRUE(eventually([&] { return http.activeTransfers() == 1; }));
    r.reset();  // the owner is gone
    EXPECT_TRUE(eventually([&] { return http.activeTransfers() == 0; }));
}

TEST_F(HttpTest, ClosingTheGameMidDownloadLeavesARequestThatReadsAsFailed) {
    // Declared outside the block so that it outlives the client and can be read afterwards.
    std::shared_ptr<eng::HttpRequest> r;
    {
        platform::CurlHttp http;
        r = http.get(server.url("/slow"), eng::HttpKind::Text);
        ASSERT_TRUE(eventually([&] { return http.activeTransfers() == 1; }));
    }  // the worker is joined here, with the transfer still running
    // No waiting here: with the worker gone nothing is left to finish the request, so it must
    // already be settled when the client's destructor returns.
    EXPECT_TRUE(r->done());
    EXPECT_NE(r->error(), "");
    EXPECT_TRUE(r->bytes().empty());
}

}  // namespace
