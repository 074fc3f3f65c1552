/*
 * Checks how Config layers its values: defaults first, then overlay files, then single values set
 * in code, with the later one winning. Values are read back as text. A layer that cannot be read
 * or parsed must leave the earlier values alone and log a single line, while a nested value inside
 * a good layer costs only itself.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/services/Config.h"
#include "engine/services/FileUtils.h"

using engine::Config;

namespace {

std::string writeFile(const testsupport::TempDir& dir, const std::string& name,
                      const std::string& text) {
    std::string path = dir.path() + name;
    // A non-void function cannot use ASSERT_TRUE, so a failed write is reported and the path still
    // returned.
    EXPECT_TRUE(engine::FileUtils::getInstance().writeStringAtomically(path, text));
    return path;
}

}  // namespace

TEST(Config, LaterLayersWinAndValuesKeepTheirWrittenForm) {
    testsupport::TempDir dir;
    Config config;
    ASSERT_TRUE(config.loadDefaults(writeFile(
        dir, "defaults.json",
        R"({"gameServerHost":"a.example","gameServerPort":"8007","ratio":0.10,"big":12345678901234567890,"on":true})")));
    ASSERT_TRUE(
        config.overlayFile(writeFile(dir, "local.json", R"({"gameServerHost":"127.0.0.1"})")));
    config.set("gameServerPort", "9000");

    EXPECT_EQ(config.getString("gameServerHost"), "127.0.0.1");
    EXPECT_EQ(config.getString("gameServerPort"), "9000");
    // Numbers keep their spelling: through a double, 0.10 would lose its zero and the twenty-digit
    // value its last digits.
    EXPECT_EQ(config.getString("ratio"), "0.10");
    EXPECT_EQ(config.getString("big"), "12345678901234567890");
    EXPECT_EQ(config.getString("on"), "true");
    EXPECT_EQ(config.getString("absent", "fallback"), "fallback");
}

TEST(Config, BadLayersAreSkippedWithOneLogLine) {
    testsupport::TempDir dir;
    Config config;
    config.set("kept", "yes");
    const std::pair<const char*, const char*> bad[] = {
        {"truncated.json", R"({"kept":"no")"},
        {"array.json", R"(["kept","no"])"},
        {"empty.json", ""},
    };
    for (const auto& [name, text] : bad) {
        SCOPED_TRACE(name);
        testsupport::LogCapture capture;
        EXPECT_FALSE(config.overlayFile(writeFile(dir, name, text)));
        EXPECT_EQ(capture.lines().size(), 1u);
        // truncated.json does hold a new value for kept before it breaks off, so nothing may be
        // applied from a text that fails to parse.
        EXPECT_EQ(config.getString("kept"), "yes");
    }
    testsupport::LogCapture capture;
    EXPECT_FALSE(config.overlayFile(dir.path() + "missing.json"));
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(Config, NestedValuesAreSkippedButTheirSiblingsApply) {
    Config config;
    testsupport::LogCapture capture;
    EXPECT_TRUE(config.overlayText(R"({"a":{"b":1},"c":[1],"d":null,"e":"ok"})", "inline"));
    EXPECT_EQ(config.values().size(), 1u);
    EXPECT_EQ(config.getString("e"), "ok");
    // One for the object, one for the array and one for the null.
    EXPECT_EQ(capture.count("skipped"), 3);
}
