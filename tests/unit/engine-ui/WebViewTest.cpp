#include "engine/ui/WebView.h"
#include "tests/unit/engine-ui/WidgetFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using engine::Size;
using engine::Vec2;
using engine::WebView;
using widgets_test::WidgetTest;

const char* kTermsPage =
    "<html><head><title>GDPR</title><script>var hidden = 1;</script></head><body>"
    "<h1>Terms &amp; Conditions</h1><p>You must be 16 or older.</p></body></html>";

// Answers GET requests on loopback, one connection at a time: "/terms.html" with a page,
// "/slow" with the same page after a pause, anything else with 404.
class LoopbackPageServer {
  public:
    LoopbackPageServer() {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_socket, 8);
        socklen_t length = sizeof address;
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { serve(); });
    }
    ~LoopbackPageServer() {
        _stop = true;
        _thread.join();
        ::close(_socket);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

  private:
    void serve() {
        while (!_stop) {
            pollfd waiting{_socket, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept(_socket, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<size_t>(n));
            }
            const bool slow = request.rfind("GET /slow ", 0) == 0;
            const bool found = slow || request.rfind("GET /terms.html ", 0) == 0;
            if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const std::string body = found ? kTermsPage : "not here";
            const std::string reply =
                std::string(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

class WebViewTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        view = WebView::create();
        view->setContentSize(Size(600, 300));
        view->setPosition(640, 360);
        view->setScalesPageToFit(true);
        view->setOnDidFinishLoading([this](WebView*, const std::string& url) { finished = url; });
        view->setOnDidFailLoading([this](WebView*, const std::string& url) { failed = url; });
        layer->addChild(view);
    }

    // Steps frames until the view has answered; the HTTP worker needs real time.
    void waitForAnswer() {
        for (int i = 0; i < 1000 && finished.empty() && failed.empty(); ++i) {
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        h.step();
    }

    LoopbackPageServer server;
    WebView* view = nullptr;
    std::string finished, failed;
};

TEST_F(WebViewTest, ReportsFinishingWithTheAddressAndShowsThePageText) {
    const std::string url = server.url("/terms.html");
    view->loadURL(url);
    EXPECT_TRUE(view->isLoading());
    waitForAnswer();
    EXPECT_EQ(finished, url);
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(view->getText(), "Terms & Conditions\n\nYou must be 16 or older.");
    EXPECT_EQ(h.pixelAt(Vec2(345, 215)), engine::Color4B(255, 255, 255, 255))
        << "the page covers its window";
}

TEST_F(WebViewTest, AFailedLoadReportsFailureAndLeavesTheViewEmpty) {
    // A port nobody listens on.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    const std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    for (const std::string& url :
         {server.url("/missing"), refused, std::string("file:///etc/passwd"),
          std::string("javascript:alert(1)")}) {
        view->loadHTMLString("<p>old page</p>");
        finished.clear();
        failed.clear();
        view->loadURL(url);
        waitForAnswer();
        EXPECT_EQ(failed, url);
        EXPECT_TRUE(finished.empty()) << url;
        EXPECT_EQ(view->getText(), "") << url;
        EXPECT_EQ(h.pixelAt(Vec2(345, 215)), engine::Color4B(0, 0, 0, 255)) << url;
    }
}

TEST_F(WebViewTest, PagesInUtf8OrLatin1KeepTheirLetters) {
    view->loadHTMLString("<p>caf\xC3\xA9 \xE2\x82\xB9 100</p>", "http://localhost/a");
    EXPECT_EQ(view->getText(), "caf\xC3\xA9 \xE2\x82\xB9 100");
    EXPECT_EQ(finished, "http://localhost/a");
    view->loadHTMLString("<p>caf\xE9 na\xEFve</p>", "http://localhost/b");
    EXPECT_EQ(view->getText(), "caf\xC3\xA9 na\xC3\xAFve");
}

TEST_F(WebViewTest, AViewGoneBeforeTheAnswerHearsNothing) {
    view->loadURL(server.url("/slow"));
    view->removeFromParent();
    view = nullptr;
    for (int i = 0; i < 100; ++i) {
        h.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(failed.empty());
}

}  // namespace
