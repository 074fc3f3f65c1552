/*
 * Appends typed text one code point at a time, judging each against all the text accepted so far,
 * earlier characters of the same input included. Each one passes the length limit, the
 * control-character filter, the accept rule and the case rule, in that order.
 */
#include "engine/ui/detail/TextEditing.h"

#include "engine/ui/detail/Utf8.h"

#include <vector>

namespace engine {
namespace textedit {
namespace {

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == 0xA0;
}

bool endsSentence(char32_t c) {
    return c == '.' || c == '!' || c == '?';
}

// Whether the next letter after `before` starts a word or a sentence.
bool shiftsNext(const std::vector<char32_t>& before, CaseRule rule) {
    switch (rule) {
        case CaseRule::None:
            return false;
        case CaseRule::AllCharacters:
            return true;
        case CaseRule::Word:
            return before.empty() || isSpace(before.back());
        case CaseRule::Sentence: {
            auto i = before.size();
            while (i > 0 && isSpace(before[i - 1]))
                --i;
            if (i == 0) return true;
            // At least one space must follow the mark: after "Hi. " the next letter is raised,
            // after "3." it is not.
            return i < before.size() && endsSentence(before[i - 1]);
        }
    }
    return false;
}

bool accepts(Accept accept, char32_t c, const std::vector<char32_t>& text) {
    const bool digit = c >= '0' && c <= '9';
    switch (accept) {
        case Accept::Any:
            return true;
        case Accept::Digits:
            return digit;
        case Accept::Decimal:
            if (c == '.') {
                // One point per text: after "1.5" a second "." is refused.
                for (char32_t t : text) {
                    if (t == '.') return false;
                }
                return true;
            }
            return digit;
        case Accept::Phone:
            return digit || c == '+' || c == '*' || c == '#' || c == '-' || c == '(' || c == ')' ||
                   c == ' ';
    }
    return false;
}

}  // namespace

std::string append(const std::string& current, std::string_view typed, CaseRule rule, int maxLength,
                   bool singleLine, Accept accept) {
    std::vector<char32_t> text = utf8::decode(current);
    for (char32_t c : utf8::decode(typed)) {
        // Text already past the limit is not cut; only the adding stops.
        if (maxLength > 0 && text.size() >= static_cast<std::size_t>(maxLength)) break;
        const bool lineBreak = c == '\n';
        if ((c < 0x20 && !lineBreak && c != '\t') || c == 0x7F || (lineBreak && singleLine))
            continue;
        // Done before the accept test, so Phone takes a tab as a space while Digits refuses it.
        if (c == '\t') c = ' ';
        // Line breaks skip this test, so a multi-line box takes them under any accept rule.
        if (!lineBreak && !accepts(accept, c, text)) continue;
        if (shiftsNext(text, rule)) c = utf8::toUpper(c);
        text.push_back(c);
    }
    return utf8::encode(text);
}

}  // namespace textedit
}  // namespace engine
