/*
 * Turns HTML into plain text in one forward pass, without building a tree. htmlToText cuts the
 * input into text runs, character references and tags, and feeds them to a TextBuilder. The
 * builder only notes spaces, line breaks and bullets as pending, and flush writes them when more
 * text arrives. That delay is what merges the breaks of neighbouring blocks and leaves none at the
 * start or the end. The content of hidden elements is jumped over and does not reach the builder.
 */
#include "engine/ui/detail/HtmlText.h"

#include "engine/ui/detail/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

bool isSpaceByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Collects text with collapsed white space and at most one blank line between blocks.
class TextBuilder {
  public:
    void text(std::string_view bytes) {
        for (char c : bytes) {
            if (c == '\r') continue;
            // Outside pre a run of white space only sets a flag, so it becomes one space at most.
            if (_preDepth == 0 && isSpaceByte(c)) {
                _pendingSpace = true;
                continue;
            }
            flush();
            _out += c;
        }
    }
    // Text that never collapses (a decoded no-break space, say).
    void literal(const std::string& bytes) {
        flush();
        _out += bytes;
    }
    void lineBreaks(int count) {
        // The larger request wins instead of the sum: a closing p followed by an opening p asks
        // for 2 twice and yields one blank line, not three.
        _pendingBreaks = std::max(_pendingBreaks, count);
        _pendingSpace = false;
    }
    void lineBreak() {
        // These add up, but to 2 at most: one br ends the line, two leave a blank line, a third
        // changes nothing.
        _pendingBreaks = std::min(_pendingBreaks + 1, 2);
        _pendingSpace = false;
    }
    void space() { _pendingSpace = true; }
    void bullet() { _pendingBullet = true; }
    void enterPre() { ++_preDepth; }
    // A stray closing pre must not take the depth below 0, or white space would no longer
    // collapse.
    void leavePre() { _preDepth = std::max(_preDepth - 1, 0); }

    std::string finish() {
        while (!_out.empty() && isSpaceByte(_out.back()))
            _out.pop_back();
        return utf8::sanitize(_out);
    }

  private:
    // Breaks win over a pending space, and both are dropped while nothing has been written, so
    // they cannot open the text.
    void flush() {
        if (!_out.empty() && _pendingBreaks > 0) {
            while (!_out.empty() && _out.back() == ' ')
                _out.pop_back();
            // Newlines already there, from pre text say, count toward the request: with one
            // present and two wanted, one is added.
            int present = 0;
            for (auto it = _out.rbegin(); it != _out.rend() && *it == '\n'; ++it)
                ++present;
            if (_pendingBreaks > present)
                _out.append(static_cast<std::size_t>(_pendingBreaks - present), '\n');
        } else if (_pendingSpace && !_out.empty() && _out.back() != '\n') {
            _out += ' ';
        }
        _pendingBreaks = 0;
        _pendingSpace = false;
        // Comes after the breaks, so the bullet opens the new line.
        if (_pendingBullet) {
            _out += "\u2022 ";
            _pendingBullet = false;
        }
    }

    std::string _out;
    int _pendingBreaks = 0;
    bool _pendingSpace = false;
    bool _pendingBullet = false;
    int _preDepth = 0;
};

const std::unordered_set<std::string>& paragraphTags() {
    static const std::unordered_set<std::string> tags{
        "p", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "table", "blockquote", "pre", "hr"};
    return tags;
}

const std::unordered_set<std::string>& lineTags() {
    static const std::unordered_set<std::string> tags{
        "div",   "li",    "tr",      "section", "article", "header",     "footer",
        "nav",   "main",  "dt",      "dd",      "form",    "address",    "figure",
        "aside", "title", "summary", "details", "dl",      "figcaption", "center"};
    return tags;
}

// Elements whose content is not page text.
const std::unordered_set<std::string>& hiddenTags() {
    static const std::unordered_set<std::string> tags{"script", "style", "head", "template",
                                                      "title"};
    return tags;
}

// Lookups respect case, so &AMP; stays in the text as written.
const std::unordered_map<std::string, char32_t>& namedEntities() {
    static const std::unordered_map<std::string, char32_t> entities{
        {"amp", '&'},      {"lt", '<'},        {"gt", '>'},       {"quot", '"'},
        {"apos", '\''},    {"nbsp", 0xA0},     {"copy", 0xA9},    {"reg", 0xAE},
        {"trade", 0x2122}, {"hellip", 0x2026}, {"mdash", 0x2014}, {"ndash", 0x2013},
        {"lsquo", 0x2018}, {"rsquo", 0x2019},  {"ldquo", 0x201C}, {"rdquo", 0x201D},
        {"bull", 0x2022},  {"middot", 0xB7},   {"euro", 0x20AC},  {"pound", 0xA3},
        {"deg", 0xB0},     {"times", 0xD7},    {"laquo", 0xAB},   {"raquo", 0xBB},
        {"sect", 0xA7},    {"para", 0xB6},     {"cent", 0xA2},    {"yen", 0xA5}};
    return entities;
}

// Decodes the reference starting at html[i] == '&'; returns the bytes consumed, 0 if none.
std::size_t decodeEntity(std::string_view html, std::size_t i, char32_t& out) {
    std::size_t j = i + 1;
    if (j < html.size() && html[j] == '#') {
        ++j;
        const bool hex = j < html.size() && (html[j] == 'x' || html[j] == 'X');
        if (hex) ++j;
        const std::size_t digitsStart = j;
        std::uint32_t value = 0;
        // Eight digits at most, in either base, so the value fits 32 bits. &#x41; gives 4 * 16 + 1
        // = 65, the letter A, and 6 bytes are consumed.
        while (j < html.size() && j - digitsStart < 8 &&
               (hex ? std::isxdigit(static_cast<unsigned char>(html[j]))
                    : std::isdigit(static_cast<unsigned char>(html[j])))) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(html[j])));
            value = value * (hex ? 16 : 10) +
                    static_cast<std::uint32_t>(c >= 'a' ? c - 'a' + 10 : c - '0');
            ++j;
        }
        if (j == digitsStart) return 0;
        if (j < html.size() && html[j] == ';') ++j;
        // Zero, surrogates and values past the Unicode range are not usable characters and turn
        // into the replacement character.
        const bool valid = value != 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        out = valid ? value : 0xFFFD;
        return j - i;
    }
    // The whole run of letters and digits, ten at most, has to be a known name; the semicolon is
    // optional. &copy followed by a space consumes 5 bytes, while &copyx is no match.
    while (j < html.size() && j - i <= 10 && std::isalnum(static_cast<unsigned char>(html[j])))
        ++j;
    const auto found = namedEntities().find(std::string(html.substr(i + 1, j - i - 1)));
    if (found == namedEntities().end()) return 0;
    if (j < html.size() && html[j] == ';') ++j;
    out = found->second;
    return j - i;
}

// Position just past the '>' that ends the tag opened at `i`, skipping quoted attribute
// values; npos when the tag never ends.
std::size_t tagEnd(std::string_view html, std::size_t i) {
    char quote = 0;
    for (std::size_t j = i; j < html.size(); ++j) {
        const char c = html[j];
        if (quote) {
            // Only the mark that opened the value closes it, so an apostrophe inside double quotes
            // changes nothing.
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return j + 1;
        }
    }
    return std::string_view::npos;
}

// Position just past the closing tag of `name` at or after `from`; npos when there is none.
std::size_t skipElement(std::string_view html, std::size_t from, const std::string& name) {
    const std::string needle = "</" + name;
    for (std::size_t j = from; j + needle.size() <= html.size(); ++j) {
        if (html[j] != '<' || lower(html.substr(j, needle.size())) != needle) continue;
        const std::size_t after = j + needle.size();
        // A longer name is another element: without this check a closing header would end a head.
        if (after < html.size() && std::isalnum(static_cast<unsigned char>(html[after]))) continue;
        return tagEnd(html, after);
    }
    return std::string_view::npos;
}

void applyTag(TextBuilder& text, const std::string& name, bool closing) {
    if (name == "br") {
        text.lineBreak();
    } else if (name == "pre") {
        // Handled before the paragraph tags, which list pre too, because it also switches
        // collapsing off and on.
        text.lineBreaks(2);
        closing ? text.leavePre() : text.enterPre();
    } else if (paragraphTags().count(name)) {
        text.lineBreaks(2);
    } else if (lineTags().count(name)) {
        text.lineBreaks(1);
        if (name == "li" && !closing) text.bullet();
    } else if (name == "td" || name == "th") {
        text.space();
    }
}

}  // namespace

std::string htmlToText(std::string_view html) {
    TextBuilder text;
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '&') {
            char32_t decoded = 0;
            const std::size_t used = decodeEntity(html, i, decoded);
            if (used == 0) {
                text.text("&");
                ++i;
            } else {
                // A no-break space goes through literal, so several in a row are all kept.
                decoded == 0xA0 ? text.literal(" ") : text.literal(utf8::encode(decoded));
                i += used;
            }
            continue;
        }
        if (c != '<') {
            const std::size_t next = html.find_first_of("<&", i);
            const std::size_t end = next == std::string_view::npos ? html.size() : next;
            text.text(html.substr(i, end - i));
            i = end;
            continue;
        }
        if (html.substr(i, 4) == "<!--") {
            const std::size_t close = html.find("-->", i + 4);
            // An unclosed comment hides the rest of the page.
            i = close == std::string_view::npos ? html.size() : close + 3;
            continue;
        }
        std::size_t j = i + 1;
        const bool closing = j < html.size() && html[j] == '/';
        if (closing) ++j;
        const bool declaration = j < html.size() && (html[j] == '!' || html[j] == '?');
        const std::size_t nameStart = j;
        if (j < html.size() && std::isalpha(static_cast<unsigned char>(html[j]))) {
            while (j < html.size() && std::isalnum(static_cast<unsigned char>(html[j])))
                ++j;
        }
        // No name follows, as in 1 < 2 or <3, so this is text and only one byte is passed.
        if (!declaration && j == nameStart) {
            text.text("<");  // a lone '<' in the text
            ++i;
            continue;
        }
        const std::size_t end = tagEnd(html, j);
        // A tag that never ends stops the pass; the text before it is kept.
        if (end == std::string_view::npos) break;
        const std::string name = lower(html.substr(nameStart, j - nameStart));
        const bool selfClosing = end >= 2 && html[end - 2] == '/';
        i = end;
        if (declaration) continue;
        // The content is skipped as raw text, so a '<' in a script is not taken for a tag. A
        // self-closed element has no content to skip.
        if (!closing && !selfClosing && hiddenTags().count(name)) {
            i = skipElement(html, i, name);
            if (i == std::string_view::npos) break;
            continue;
        }
        applyTag(text, name, closing);
    }
    return text.finish();
}

}  // namespace engine
