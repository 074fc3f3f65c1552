/*
 * Runs a web view against a local HTTP server and checks what it reports, the text it extracts and
 * the pixels it covers. A load started with loadURL is answered while frames are stepped: the
 * callbacks put the address in finished or failed, and waitForAnswer polls those two strings. Both
 * must therefore be empty when a load starts, or the wait ends at once.
 */
#include "engine/ui/WebView.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/unit/engine-ui/WidgetFixture.h"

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

// "/terms.html" is the page, "/slow" the same page after a pause, anything else 404.
LoopbackHttpServer::Reply pageFor(const LoopbackHttpServer::Request& request) {
    const bool slow = request.target == "/slow";
    if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (slow || request.target == "/terms.html") return {200, kTermsPage, "text/html"};
    return {404, "not here", "text/html"};
}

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
        // Gives up after 1000 rounds, at least 5 seconds, so a lost answer fails the test instead
        // of hanging it.
        for (int i = 0; i < 1000 && finished.empty() && failed.empty(); ++i) {
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more frame, so that pixels read next show the result.
        h.step();
    }

    LoopbackHttpServer server{pageFor};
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
    // The entity is decoded, the title and script text are left out, and a blank line parts the
    // heading from the paragraph.
    EXPECT_EQ(view->getText(), "Terms & Conditions\n\nYou must be 16 or older.");
    EXPECT_EQ(h.pixelAt(Vec2(345, 215)), engine::Color4B(255, 255, 255, 255))
        << "the page covers its window";
}

TEST_F(WebViewTest, AFailedLoadReportsFailureAndLeavesTheViewEmpty) {
    // A port nobody listens on any more.
    const std::string refused = [] { return LoopbackHttpServer().url("/"); }();

    for (const std::string& url :
         {server.url("/missing"), refused, std::string("file:///etc/passwd"),
          std::string("javascript:alert(1)")}) {
        // loadHTMLString reports finishing before it returns, so the strings are cleared after it
        // and before loadURL. The old page is there to prove that a failed load removes it.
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
    // The byte E9 before a space is not valid UTF-8, so the page is read as Latin-1 and its text
    // comes out as UTF-8.
    view->loadHTMLString("<p>caf\xE9 na\xEFve</p>", "http://localhost/b");
    EXPECT_EQ(view->getText(), "caf\xC3\xA9 na\xC3\xAFve");
}

TEST_F(WebViewTest, AViewGoneBeforeTheAnswerHearsNothing) {
    view->loadURL(server.url("/slow"));
    view->removeFromParent();
    view = nullptr;
    // 100 rounds of 5 ms outlast the 300 ms pause of the server. waitForAnswer would run to its
    // limit here, since neither string should be filled. The callbacks write to the fixture, which
    // is still alive, so a late call would show.
    for (int i = 0; i < 100; ++i) {
        h.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(failed.empty());
}

}  // namespace
