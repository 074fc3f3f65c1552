/*
 * Checks which addresses openURL accepts and how it passes them to an outside program. The first
 * test swaps in an opener that only records; the second uses a small script as the launcher and
 * reads back the arguments it was given. Both replacements are set through free functions and
 * outlast a test, so the tear-down resets them.
 */
#include "engine/services/Log.h"
#include "engine/ui/OpenUrl.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class OpenUrlTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::setUrlOpener(nullptr);
        engine::setUrlLauncherProgram("");
    }
    harness::Harness h;  // keeps the log lines
};

TEST_F(OpenUrlTest, OnlyPlainWebAddressesAreHandedOn) {
    std::vector<std::string> opened;
    // The recording opener reports success for whatever it gets, so a false result below can come
    // only from openURL's own check.
    engine::setUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    const struct {
        const char* url;
        bool accepted;
    } cases[] = {
        {"http://127.0.0.1:8007/App_PrivacyPolicy/privacypolicy_new.html", true},
        {"HTTPS://example.org/a?b=c&d=e#f", true},
        {"ftp://example.org/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"http://", false},
        {"https:///path-without-host", false},
        {"http://example.org/with space", false},
        {"http://example.org/\nsecond-line", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Without this, the refusal line of an earlier address would satisfy the check for the
        // next one.
        h.clearLog();
        EXPECT_EQ(engine::openURL(c.url), c.accepted) << c.url;
        if (!c.accepted) {
            EXPECT_TRUE(h.logContains("openURL: refused")) << c.url;
        }
    }
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "http://127.0.0.1:8007/App_PrivacyPolicy/privacypolicy_new.html",
                          "HTTPS://example.org/a?b=c&d=e#f"}));
}

TEST_F(OpenUrlTest, TheLauncherGetsTheAddressAsOneArgumentWithoutAShell) {
    const std::string dir = harness::Harness::outputDir();
    // The process id in the name keeps test runs that share the output directory apart.
    const std::string script = dir + "record-open-" + std::to_string(::getpid()) + ".sh";
    const std::string record = script + ".args";
    const std::string marker = script + ".marker";
    {
        std::ofstream out(script);
        // The script writes the number of arguments and then each argument, with a bar after every
        // one. It fills a temporary file and renames it, so the loop below never reads a
        // half-written record.
        out << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << record << ".tmp\"\nmv \"" << record
            << ".tmp\" \"" << record << "\"\n";
    }
    ::chmod(script.c_str(), 0755);
    std::remove(record.c_str());
    engine::setUrlLauncherProgram(script);

    // Shell syntax in the address stays text.
    const std::string url = "https://example.org/a?x=1;touch%20" + marker + "&y=$(id)|`id`";
    ASSERT_TRUE(engine::openURL(url));
    std::string args;
    // The test does not wait on the launcher itself but looks for its record, 500 times at 10 ms,
    // so for about 5 seconds at most.
    for (int i = 0; i < 500 && args.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        std::stringstream text;
        text << in.rdbuf();
        args = text.str();
    }
    // The leading 1 shows that the address arrived as one argument, with its signs unchanged.
    EXPECT_EQ(args, "1|" + url + "|");
    std::ifstream touched(marker);
    EXPECT_FALSE(touched.good());

    std::remove(record.c_str());
    std::remove(script.c_str());

    // A launcher that does not exist must make the call itself fail, not just leave a line in the
    // log.
    engine::setUrlLauncherProgram(dir + "no-such-launcher");
    h.clearLog();
    EXPECT_FALSE(engine::openURL("https://example.org/"));
    EXPECT_TRUE(h.logContains("openURL: cannot start"));
}

}  // namespace
