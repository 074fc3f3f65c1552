/*
 * Checks that parseAddress splits a URI into a secure flag, host and port, and that it refuses bad
 * ones with an error text.
 */
#include <gtest/gtest.h>

#include "engine/services/detail/SioAddress.h"

using engine::network::detail::Address;
using engine::network::detail::parseAddress;

TEST(SioAddress, SchemesHostsAndPorts) {
    struct Case {
        const char* uri;
        bool secure;
        const char* host;
        const char* port;
    };
    const Case cases[] = {
        {"ws://127.0.0.1:8007", false, "127.0.0.1", "8007"},
        {"ws://game.example", false, "game.example", "80"},
        {"wss://game.example", true, "game.example", "443"},
        {"https://game.example:8443/socket.io/?x=1", true, "game.example", "8443"},
        {"http://h:1#frag", false, "h", "1"},
        {"ws://[::1]:9000", false, "::1", "9000"},
        {"wss://[fe80::1]", true, "fe80::1", "443"},
    };
    // Without a port, ws gives 80 and wss 443. The path, query and fragment are cut off, and an
    // IPv6 host loses its brackets.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        Address a;
        std::string error;
        ASSERT_TRUE(parseAddress(c.uri, a, error)) << error;
        EXPECT_EQ(a.secure, c.secure);
        EXPECT_EQ(a.host, c.host);
        EXPECT_EQ(a.port, c.port);
    }
    for (const char* bad :
         {"", "game.example:8007", "ftp://h:1", "ws://", "ws://:8007", "ws://h:0", "ws://h:65536",
          "ws://h:99999999999", "ws://h:80x", "ws://[::1", "ws://[::1]x"}) {
        // Port 0 fails, and so does 65536, one past the 16-bit range, as well as 80x with its
        // trailing letter and an unclosed bracket.
        SCOPED_TRACE(bad);
        Address a;
        std::string error;
        EXPECT_FALSE(parseAddress(bad, a, error));
        EXPECT_FALSE(error.empty());
    }
}
