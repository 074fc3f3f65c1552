#include "engine/ui/detail/TextEditing.h"
#include "engine/ui/detail/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::textedit::CaseRule;

TEST(TextEditing, AppendsTypedTextUnderTheBoxRules) {
    const struct {
        const char* current;
        const char* typed;
        CaseRule rule;
        int maxLength;
        bool singleLine;
        const char* expected;
        engine::textedit::Accept accept = engine::textedit::Accept::Any;
    } cases[] = {
        // The limit counts characters, not bytes, and cuts inside one typed chunk.
        {"Zo\xC3\xAB",
         "\xC3\xB1"
         "and\xC3\xBA",
         CaseRule::None, 5, true,
         "Zo\xC3\xAB\xC3\xB1"
         "a"},
        {"", "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D", CaseRule::None, 3, true,
         "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8"},
        {"abcdefghijklmn", "o", CaseRule::None, 14, true, "abcdefghijklmn"},
        {"", "\xF0\x9F\x82\xA1\xF0\x9F\x82\xA1", CaseRule::None, 1, true, "\xF0\x9F\x82\xA1"},
        {"abc", "de", CaseRule::None, 0, true, "abcde"},
        // All capitals reaches accented Latin, Greek and Cyrillic letters too.
        {"", "hi \xC3\xA9t\xC3\xA9 \xCE\xB1\xCF\x82 \xD0\xB4\xD0\xB0", CaseRule::AllCharacters, 0,
         true, "HI \xC3\x89T\xC3\x89 \xCE\x91\xCE\xA3 \xD0\x94\xD0\x90"},
        // Sentences start at the beginning and after . ! ? followed by white space.
        {"", "hello world. again!  yes?no", CaseRule::Sentence, 0, true,
         "Hello world. Again!  Yes?no"},
        {"done.", " next", CaseRule::Sentence, 0, true, "done. Next"},
        {"", "  lead", CaseRule::Sentence, 0, true, "  Lead"},
        {"", "1 apple", CaseRule::Sentence, 0, true, "1 apple"},
        {"", "two words", CaseRule::Word, 0, true, "Two Words"},
        // Control characters never enter; a line break only in a multi-line box.
        {"",
         "a\nb\x01\x7F"
         "c\td",
         CaseRule::None, 0, true, "abc d"},
        {"", "a\nb", CaseRule::None, 0, false, "a\nb"},
        // Malformed bytes are dropped instead of being counted or stored.
        {"",
         "a\xFF\xC3"
         "b\xED\xA0\x80"
         "c",
         CaseRule::None, 0, true, "abc"},
        // Number boxes take only what a number can hold; refused characters do not count.
        {"", "a1b2.5.7", CaseRule::None, 4, true, "12.5", engine::textedit::Accept::Decimal},
        {"", "12x3", CaseRule::None, 0, true, "123", engine::textedit::Accept::Digits},
        {"", "+91 (80) 55#", CaseRule::None, 0, true, "+91 (80) 55#",
         engine::textedit::Accept::Phone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::textedit::append(c.current, c.typed, c.rule, c.maxLength, c.singleLine,
                                           c.accept),
                  c.expected)
            << "typed \"" << c.typed << "\" after \"" << c.current << "\"";
    }
}

TEST(Utf8, BackspaceAndCuttingKeepWholeCharacters) {
    std::string text = "a\xC3\xA9\xF0\x9F\x82\xA1";
    engine::utf8::popBack(text);
    EXPECT_EQ(text, "a\xC3\xA9");
    engine::utf8::popBack(text);
    EXPECT_EQ(text, "a");
    engine::utf8::popBack(text);
    engine::utf8::popBack(text);
    EXPECT_EQ(text, "");

    EXPECT_EQ(engine::utf8::truncate("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(engine::utf8::length("\xC3\xA9x\xF0\x9F\x82\xA1"), 3u);
    // Overlong and cut sequences are not characters.
    EXPECT_EQ(engine::utf8::length("\xC0\xAF\xE2\x82"), 0u);
}

}  // namespace
