/*
 * Loads a page by address or from a string, reduces it to plain text and lays that out as labels
 * in a scroll view. loadURL sends a request whose callback ends in showPage or fail, while
 * loadHTMLString goes straight to showPage. Both first call stopLoading, which detaches the
 * request held in _request, so a late reply cannot replace a newer page. layoutText throws the
 * child nodes away and builds them anew from _text, for a new page as well as for a new size.
 */
#include "engine/ui/WebView.h"

#include "engine/base/Layer.h"
#include "engine/render/Label.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/detail/HtmlText.h"
#include "engine/ui/detail/Utf8.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr float kPadding = 16;
constexpr float kFontSize = 22;
// Enough for any terms page; a bigger body is cut rather than laid out as thousands of lines.
constexpr std::size_t kMaxTextCharacters = 200000;

bool isWebAddress(const std::string& url) {
    // Eight characters are enough for the longer prefix, and lowering them lets a scheme in
    // capitals pass as well.
    std::string start = url.substr(0, 8);
    for (char& c : start)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return start.rfind("http://", 0) == 0 || start.rfind("https://", 0) == 0;
}

// Pages are read as UTF-8; a body that is not valid UTF-8 is taken as Latin-1, the usual
// alternative of older pages, rather than losing its accented letters.
std::string decodeBody(const std::string& body) {
    if (utf8::sanitize(body) == body) return body;
    std::string out;
    // A Latin-1 byte is its own code point: 0xE9 becomes U+00E9, two bytes in UTF-8, hence the
    // doubled reserve.
    out.reserve(body.size() * 2);
    for (unsigned char c : body)
        out += utf8::encode(static_cast<char32_t>(c));
    return out;
}

// Addresses may carry tokens in their query; the log gets the part before it.
std::string withoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

WebView* WebView::create() {
    return makeAutoreleased(new WebView(), [](WebView* view) {
        view->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        return true;
    });
}

WebView::~WebView() {
    stopLoading();
}

void WebView::loadURL(const std::string& url) {
    stopLoading();
    // A refusal keeps the shown page and _url as they are, but the load that was running has
    // already been stopped.
    if (_onShouldStart && !_onShouldStart(this, url)) return;
    _url = url;
    if (!isWebAddress(url)) {
        fail(url, "only http and https addresses are loaded");
        return;
    }
    network::HttpRequest request;
    request.type = network::HttpRequest::Type::Get;
    request.url = url;
    request.tag = "WebView";
    // Runs on the main thread; stopLoading (also from the destructor) detaches it first.
    request.callback = [this, url](network::HttpClient*, network::HttpResponse& response) {
        // Cleared before the listeners run: one of them may start a new load, and its id must not
        // be overwritten.
        _request = 0;
        if (response.succeeded) {
            showPage(response.bodyText(), url);
        } else {
            fail(url, response.errorText.empty() ? "no answer" : response.errorText);
        }
    };
    _request = network::HttpClient::getInstance()->send(std::move(request));
    if (_request == 0) fail(url, "the HTTP client is shut down");
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseUrl) {
    stopLoading();
    _url = baseUrl;
    showPage(html, baseUrl);
}

void WebView::reload() {
    // After loadHTMLString this fetches the base address, not the string again.
    if (!_url.empty()) loadURL(_url);
}

void WebView::stopLoading() {
    if (_request == 0) return;
    network::HttpClient::getInstance()->detach(_request);
    _request = 0;
}

void WebView::showPage(const std::string& html, const std::string& url) {
    // The callback may release the view, which would destroy the std::function while it runs; this
    // reference delays that.
    RefPtr<WebView> keep(this);
    _text = htmlToText(decodeBody(html));
    if (utf8::length(_text) > kMaxTextCharacters)
        _text = utf8::truncate(_text, kMaxTextCharacters) + "\u2026";
    layoutText();
    if (_onDidFinish) _onDidFinish(this, url);
}

void WebView::fail(const std::string& url, const std::string& why) {
    RefPtr<WebView> keep(this);
    engine::log("WebView: could not load %s: %s", withoutQuery(url).c_str(), why.c_str());
    _text.clear();
    clearPage();
    if (_onDidFail) _onDidFail(this, url);
}

void WebView::clearPage() {
    if (_scroll) _scroll->removeFromParent();
    if (_background) _background->removeFromParent();
    _scroll = nullptr;
    _background = nullptr;
}

void WebView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (_scroll) layoutText();
}

// One label per paragraph keeps every text texture small, however long the page.
void WebView::layoutText() {
    clearPage();
    const Size& size = getContentSize();
    if (_opaque) {
        _background = LayerColor::create(Color4B::WHITE, size.width, size.height);
        Node::addChild(_background, -1);
    }
    _scroll = ScrollView::create();
    _scroll->setDirection(ScrollView::Direction::VERTICAL);
    _scroll->setBounceEnabled(true);
    _scroll->setContentSize(size);
    Node::addChild(_scroll, 0);

    // A view narrower than its two paddings would give a negative width: 20 - 32 is -12.
    const float width = std::max(size.width - 2 * kPadding, 1.0f);
    std::vector<Label*> labels;
    std::vector<float> gaps;
    float height = kPadding;
    float gap = 0;
    std::size_t start = 0;
    while (start <= _text.size()) {
        std::size_t end = _text.find('\n', start);
        if (end == std::string::npos) end = _text.size();
        const std::string line = _text.substr(start, end - start);
        start = end + 1;
        // Blank lines get no label; they add to the gap above the next one, and blank lines at the
        // end add nothing.
        if (line.empty()) {
            gap += kFontSize;
            continue;
        }
        Label* label = Label::createWithSystemFont(line, "arial", kFontSize, Size(width, 0));
        label->setTextColor(Color4B::BLACK);
        label->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
        labels.push_back(label);
        gaps.push_back(gap);
        height += gap + label->getContentSize().height;
        gap = 0;
    }
    height += kPadding;
    _scroll->setInnerContainerSize(Size(size.width, height));
    // Positions count up from the bottom, so the text is placed downward from the inner height the
    // scroll view reports. With 400, the first label's top is at 384; if it is 30 high and a gap
    // of 22 follows, the next starts at 332.
    const float innerHeight = _scroll->getInnerContainerSize().height;
    float y = innerHeight - kPadding;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        y -= gaps[i];
        labels[i]->setPosition(kPadding, y);
        _scroll->addChild(labels[i]);
        y -= labels[i]->getContentSize().height;
    }
    _scroll->jumpToTop();
}

}  // namespace engine
