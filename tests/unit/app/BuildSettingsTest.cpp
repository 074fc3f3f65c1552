// The layers of the build settings and their compiled-in defaults.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/BuildSettings.h"
#include "engine/services/Log.h"

namespace {

// Build settings are static and outlive a test, so they are reset both before and after each one.
// Each test also has a temporary folder for its layer files.
class BuildSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildSettings::reset();
        // load() takes its overlay from this variable when it gets no overlay path, so a value
        // from the developer's shell would change the results.
        unsetenv("ZARNOVI_CONFIG");
        char pattern[] = "/tmp/zarnovi-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        BuildSettings::reset();
        unsetenv("ZARNOVI_CONFIG");
        // Removes the sink that a test may have installed, so later log lines do not reach it.
        engine::setLogSink(nullptr);
        std::filesystem::remove_all(folder);
    }
    // Writes a layer file and returns its path. The temporary stream closes at the end of its
    // statement, so the text is on disk before the caller loads it. If the folder does not exist,
    // nothing is written and the path comes back all the same.
    std::string file(const std::string& name, const std::string& text) {
        std::string path = folder + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    std::string folder;
};

TEST_F(BuildSettingsTest, CompiledDefaultsAreTheDocumentedValues) {
    // Pairs a getter with its expected value, and the name tells which row failed.
    struct Case {
        const char* name;
        std::function<std::string()> read;
        const char* expected;
    };
    const Case cases[] = {
        {"gameServerHost", BuildSettings::gameServerHost, "127.0.0.1"},
        {"gameServerPort", BuildSettings::gameServerPort, "8007"},
        {"socketProtocol", BuildSettings::socketProtocol, "EIO4"},
        {"wireKey", BuildSettings::wireKey, "k5rw8qm4td6yb7ne"},
        {"hashPrefix", BuildSettings::hashPrefix, "Qp3z"},
        {"hashSuffix", BuildSettings::hashSuffix, "7vKm"},
        {"appKey", BuildSettings::appKey, "zarnovi-app-1"},
        {"ipCountryAddress", BuildSettings::ipCountryAddress, "http://127.0.0.1:8007"},
        {"reachabilityAddress", BuildSettings::reachabilityAddress, "http://127.0.0.1:8007"},
        {"privacyPolicyAddress", BuildSettings::privacyPolicyAddress, "http://127.0.0.1:8007"},
        {"graphAddress", BuildSettings::graphAddress, "http://127.0.0.1:8007"},
        {"pushAddress", BuildSettings::pushAddress, "http://127.0.0.1:8007"},
        {"facebookToken", BuildSettings::facebookToken, "desktop-token"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.read(), c.expected) << c.name;
    EXPECT_EQ(BuildSettings::appKey().size(), 13u);
    EXPECT_FALSE(BuildSettings::isEU());
    EXPECT_FALSE(BuildSettings::facebookCancelLogin());
}

TEST_F(BuildSettingsTest, TheDefaultsFileMatchesTheCompiledDefaults) {
    const std::string defaults = std::string(ZARNOVI_CONFIG_DIR) + "/defaults.json";
    // Copied before load(), which replaces the values that the getters return. Both arrays must
    // keep the same order, as they are compared by index.
    const std::string compiled[] = {
        BuildSettings::wireKey(), BuildSettings::hashPrefix(),     BuildSettings::hashSuffix(),
        BuildSettings::appKey(),  BuildSettings::gameServerHost(), BuildSettings::gameServerPort()};
    BuildSettings::load(defaults, "");
    const std::string loaded[] = {BuildSettings::wireKey(),        BuildSettings::hashPrefix(),
                                  BuildSettings::hashSuffix(),     BuildSettings::appKey(),
                                  BuildSettings::gameServerHost(), BuildSettings::gameServerPort()};
    for (size_t i = 0; i < std::size(compiled); ++i)
        EXPECT_EQ(loaded[i], compiled[i]);
}

TEST_F(BuildSettingsTest, LaterLayersWinAndAddressesFollowTheServer) {
    const std::string defaults =
        file("defaults.json", R"({"gameServerHost":"10.0.0.1","gameServerPort":"9000",
                                                          "storePageUrl":"https://store.example/app"})");
    // Overlaps the defaults only in the port, so 9100 replaces 9000 while the host and the store
    // page still come from the first layer. isEU is given as text, not as a JSON boolean.
    const std::string overlay = file("local.json", R"({"gameServerPort":"9100","isEU":"true",
                                                      "graphAddress":"http://graph.local:81/"})");
    BuildSettings::load(defaults, overlay);
    EXPECT_EQ(BuildSettings::gameServerHost(), "10.0.0.1");
    EXPECT_EQ(BuildSettings::gameServerPort(), "9100");
    EXPECT_TRUE(BuildSettings::isEU());
    EXPECT_EQ(BuildSettings::graphAddress(), "http://graph.local:81");  // no trailing slash
    EXPECT_EQ(BuildSettings::storePageUrl(), "https://store.example/app");
    // No layer sets this address, so it is built from the merged host and port.
    EXPECT_EQ(BuildSettings::ipCountryAddress(), "http://10.0.0.1:9100");

    // Addresses built from the server move with the override, while graphAddress, set in a layer,
    // stays as it was.
    ASSERT_TRUE(BuildSettings::overrideServer("192.168.1.5:7000"));
    EXPECT_EQ(BuildSettings::gameServerHttpAddress(), "http://192.168.1.5:7000");
    EXPECT_EQ(BuildSettings::pushAddress(), "http://192.168.1.5:7000");
    EXPECT_EQ(BuildSettings::graphAddress(), "http://graph.local:81");

    // The environment names the overlay when the command line does not.
    setenv("ZARNOVI_CONFIG", overlay.c_str(), 1);
    // The port goes from the overridden 7000 back to 9100, which shows that the overlay was found
    // through the environment and that the override does not outlast a new load.
    BuildSettings::load(defaults, "");
    EXPECT_EQ(BuildSettings::gameServerPort(), "9100");
}

TEST_F(BuildSettingsTest, BadLayersAndValuesFallBackWithoutEchoingSecrets) {
    // Static so that the sink lambda can use it without a capture. It is cleared because it keeps
    // its text when the test is repeated in one process.
    static std::string logged;
    logged.clear();
    engine::setLogSink([](const std::string& line) { logged += line + "\n"; });
    // The JSON breaks off after a complete wireKey entry, so the secret is in the text that the
    // parser has seen when it fails.
    const std::string broken = file("broken.json", R"({"wireKey":"SECRET-KEY-42", "hashPrefix": )");
    // The folder "missing-dir" is never created, so the first layer is a path without a file, and
    // the second is the broken one.
    BuildSettings::load(file("missing-dir/none.json", ""), broken);
    EXPECT_EQ(BuildSettings::wireKey(), "k5rw8qm4td6yb7ne");
    EXPECT_EQ(logged.find("SECRET-KEY-42"), std::string::npos) << logged;

    // An empty value counts as not set and gives the compiled default.
    BuildSettings::set("wireKey", "");
    BuildSettings::set("gameServerHost", "");
    EXPECT_EQ(BuildSettings::wireKey(), "k5rw8qm4td6yb7ne");
    EXPECT_EQ(BuildSettings::gameServerHost(), "127.0.0.1");

    // An unknown protocol falls back to EIO4, while EIO3 is accepted, so the fallback is not just
    // a fixed answer.
    BuildSettings::set("socketProtocol", "EIO9");
    EXPECT_EQ(BuildSettings::socketProtocol(), "EIO4");
    BuildSettings::set("socketProtocol", "EIO3");
    EXPECT_EQ(BuildSettings::socketProtocol(), "EIO3");
    // Empty, non-numeric, negative and zero values and a number with trailing text all give the
    // default of 10 seconds.
    for (const char* bad : {"", "ten", "-3", "0", "5s"}) {
        BuildSettings::set("httpConnectTimeoutSeconds", bad);
        EXPECT_DOUBLE_EQ(BuildSettings::httpConnectTimeoutSeconds(), 10) << bad;
    }
    BuildSettings::set("httpTotalTimeoutSeconds", "2.5");
    EXPECT_DOUBLE_EQ(BuildSettings::httpTotalTimeoutSeconds(), 2.5);
}

TEST_F(BuildSettingsTest, OnlyHostColonPortOverridesTheServer) {
    // The cases cover a missing host or port, ports just outside 1 to 65535, trailing text after
    // the port, and a slash, user part or space in the text.
    for (const char* bad : {"localhost", ":8007", "host:", "host:0", "host:65536", "host:80x",
                            "a/b:80", "user@host:80", "host: 80"}) {
        EXPECT_FALSE(BuildSettings::overrideServer(bad)) << bad;
        // A refused override must leave the current server untouched.
        EXPECT_EQ(BuildSettings::gameServerHttpAddress(), "http://127.0.0.1:8007") << bad;
    }
    // 65535 is the highest port allowed, the neighbour of the refused 65536.
    EXPECT_TRUE(BuildSettings::overrideServer("localhost:65535"));
    EXPECT_EQ(BuildSettings::gameServerHttpAddress(), "http://localhost:65535");
}

}  // namespace
