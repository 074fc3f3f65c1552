/*
 * Breaks text into lines in two stages: wrap cuts it at newlines, and wrapParagraph fills lines
 * word by word, using the caller's measure function for every width. Each paragraph yields at
 * least one line, so blank lines survive.
 */
#include "engine/render/detail/TextLayout.h"

namespace engine {
namespace text {

namespace {

// Length of the UTF-8 sequence starting with `lead` (1 for stray continuation bytes).
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

void wrapParagraph(const std::string& para, float maxWidth,
                   const std::function<float(const std::string&)>& measure,
                   std::vector<std::string>& out) {
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        // The next word with the spaces before it.
        size_t start = i;
        // Spaces travel with the word after them, so a line being closed doesn't end in the gap
        // before the next word.
        while (i < para.size() && para[i] == ' ')
            ++i;
        while (i < para.size() && para[i] != ' ')
            ++i;
        std::string piece = para.substr(start, i - start);
        std::string candidate = line + piece;
        // Measuring is the cost of wrapping: a line that was measured to fit is not again.
        bool fits = false;
        if (line.empty()) {
            line = candidate;
        } else if (measure(candidate) <= maxWidth) {
            line = candidate;
            fits = true;
        } else {
            out.push_back(line);
            // The gap is dropped when a word starts a new line; a piece of spaces alone leaves the
            // line empty.
            size_t firstChar = piece.find_first_not_of(' ');
            line = piece.substr(firstChar == std::string::npos ? piece.size() : firstChar);
        }
        // A word too wide alone is broken between characters.
        while (!fits && measure(line) > maxWidth) {
            size_t cut = 0, next = 0;
            while (next < line.size()) {
                size_t len = sequenceLength(static_cast<unsigned char>(line[next]));
                if (next + len > line.size()) len = line.size() - next;
                // Requiring cut > 0 lets the first character through even if it is too wide, so
                // each pass makes progress. With width 3 and characters of width 1, "abcdefgh"
                // gives "abc" and "def", and "gh" stays in line for the next word to join.
                if (cut > 0 && measure(line.substr(0, next + len)) > maxWidth) break;
                next += len;
                cut = next;
            }
            // What is left is a single character or nothing, which can't be split further.
            if (cut >= line.size()) break;
            out.push_back(line.substr(0, cut));
            line = line.substr(cut);
        }
    }
    size_t end = line.find_last_not_of(' ');
    out.push_back(end == std::string::npos ? std::string() : line.substr(0, end + 1));
}

}  // namespace

std::vector<std::string> wrap(const std::string& text, float maxWidth,
                              const std::function<float(const std::string&)>& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Text ending in a newline gives a last empty line: "a\n" becomes "a" and "".
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (maxWidth > 0)
            wrapParagraph(para, maxWidth, measure, lines);
        else
            lines.push_back(para);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace text
}  // namespace engine
