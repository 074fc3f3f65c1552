/*
 * Checks the conversion of HTML to plain text, first with fixed pages and their exact results,
 * then with random bytes. The table covers dropped elements, line breaks, collapsed spaces,
 * entities and tags that never close. The random part asks only that the result is well-formed
 * UTF-8, which holds when sanitizing it changes nothing.
 */
#include "engine/ui/detail/HtmlText.h"
#include "engine/ui/detail/Utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

TEST(HtmlText, KeepsTheReadableTextOfAPage) {
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"<html><head><title>T&amp;C</title><style>p{color:red}</style></head>"
         "<body><h1>Terms</h1><p>You must be\n   16 or older.</p><p>Read <b>all</b> of it.</p>"
         "</body></html>",
         "Terms\n\nYou must be 16 or older.\n\nRead all of it."},
        {"<script>if (a < b) document.write('<p>x</p>');</script>shown", "shown"},
        {"<SCRIPT type=\"x\">hidden</Script >after", "after"},
        {"a<!-- <p>gone</p> -->b", "ab"},
        {"<!DOCTYPE html><?xml version=\"1.0\"?>x", "x"},
        {"<ul><li>one</li><li>two</li></ul>", "\xE2\x80\xA2 one\n\xE2\x80\xA2 two"},
        {"line<br>next<br/><br>after", "line\nnext\n\nafter"},
        {"a<pre>  keep\n   this</pre>b", "a\n\n  keep\n   this\n\nb"},
        {"<a href=\"x>y\" title='>'>link</a> text", "link text"},
        {"&lt;b&gt; &quot;q&quot; &#65;&#x42;&#x20AC; &nbsp;&copy; &unknown; a & b",
         "<b> \"q\" AB\xE2\x82\xAC  \xC2\xA9 &unknown; a & b"},
        {"&#0;&#xD800;&#99999999;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"1 < 2 and <3", "1 < 2 and <3"},
        {"cut <p class=\"open", "cut"},
        {"<style>never closed", ""},
        {"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>", "a b\nc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::htmlToText(c.html), c.text) << c.html;
}

TEST(HtmlText, AnyBytesGiveWellFormedText) {
    // The fixed seed gives the same 300 inputs in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Markup signs and the letters of script and style make tags likely. The two bytes of one
    // accented letter are drawn separately and FF never occurs in UTF-8, so many inputs are
    // malformed.
    const std::string alphabet = "<>/&#;!-\"' \nabpscriptyle\xC3\xA9\xFF";
    for (int round = 0; round < 300; ++round) {
        std::string html;
        // Lengths run from 0 to 199, so the empty input can occur too.
        const int length = static_cast<int>(rng() % 200);
        for (int i = 0; i < length; ++i)
            html += alphabet[rng() % alphabet.size()];
        const std::string text = engine::htmlToText(html);
        EXPECT_EQ(engine::utf8::sanitize(text), text) << html;
    }
}

}  // namespace
