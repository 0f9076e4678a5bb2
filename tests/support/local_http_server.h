// A real HTTP server on 127.0.0.1 for download tests, on a port of its own, listening from the
// moment the constructor returns until the destructor. Routes are set up before it listens; a
// route that takes its time should watch stopping().
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

class LocalHttpServer {
public:
    using Routes = std::function<void(httplib::Server&, const LocalHttpServer&)>;
    explicit LocalHttpServer(const Routes& routes) {
        routes(server_, *this);
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound and listening already: connections wait in the backlog until accepted.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop has started does nothing, and the join would then wait
        // for ever: a test that needs no request would hang.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // True once the server is closing: a slow handler should give up.
    bool stopping() const { return stopping_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};
