#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Node.h"

namespace engine {

class ScrollView;

// A page shown inside the screen, in a window of its content size. On the desktop it
// fetches the page over HTTP (http and https only), keeps its readable text (markup,
// scripts and styles dropped; UTF-8, or Latin-1 when it is not UTF-8) and shows it as black text on
// white in a vertical scroll view, then reports "did finish loading" with the address. A failed
// load (no answer, an HTTP error, another scheme) reports failure and leaves the view empty.
// Callbacks run on the main thread and never after the view is gone.
class WebView : public Node {
  public:
    using Callback = std::function<void(WebView* view, const std::string& url)>;
    // Returning false cancels the load.
    using ShouldStartCallback = std::function<bool(WebView* view, const std::string& url)>;

    static WebView* create();
    ~WebView() override;

    void loadURL(const std::string& url);
    // Shows a page given as text; `baseUrl` is what the callbacks report.
    void loadHTMLString(const std::string& html, const std::string& baseUrl = "");
    void reload();
    void stopLoading();
    bool isLoading() const { return _request != 0; }
    const std::string& getUrl() const { return _url; }
    // The text shown, for tests and accessibility.
    const std::string& getText() const { return _text; }

    // Accepted: the text is always laid out to the view's width.
    void setScalesPageToFit(bool scales) { _scalesPageToFit = scales; }
    bool getScalesPageToFit() const { return _scalesPageToFit; }
    void setBackgroundTransparent() { _opaque = false; }

    void setOnShouldStartLoading(const ShouldStartCallback& callback) { _onShouldStart = callback; }
    void setOnDidFinishLoading(const Callback& callback) { _onDidFinish = callback; }
    void setOnDidFailLoading(const Callback& callback) { _onDidFail = callback; }

    void setContentSize(const Size& size) override;

  private:
    WebView() = default;
    void showPage(const std::string& html, const std::string& url);
    void fail(const std::string& url, const std::string& why);
    void clearPage();
    void layoutText();

    std::string _url, _text;
    uint64_t _request = 0;  // the HTTP request in flight, 0 when none
    bool _scalesPageToFit = false;
    bool _opaque = true;
    ScrollView* _scroll = nullptr;
    Node* _background = nullptr;
    ShouldStartCallback _onShouldStart;
    Callback _onDidFinish, _onDidFail;
};

}  // namespace engine
