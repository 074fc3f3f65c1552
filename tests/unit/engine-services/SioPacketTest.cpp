/*
 * Checks the text codec for Socket.IO packets. An incoming event is read in two steps: decodeSio
 * splits the packet into type, namespace, attachment count, ack id and JSON, and decodeEventArgs
 * then takes the event name and its text from that JSON. Other tests cover the handshake and
 * connect payloads, and encodeEvent, whose result is fed back through both steps.
 */
#include <gtest/gtest.h>

#include "engine/services/detail/SioPacket.h"

using namespace engine::network::detail;

TEST(SioPacket, DecodesSocketPacketsOfBothGenerations) {
    struct Case {
        const char* text;
        SioType type;
        const char* nsp;
        int attachments;
        long ack;  // -1: none
        const char* json;
    };
    const Case cases[] = {
        {"0", SioType::Connect, "/", 0, -1, ""},
        {"0{\"sid\":\"a\"}", SioType::Connect, "/", 0, -1, "{\"sid\":\"a\"}"},
        {"1", SioType::Disconnect, "/", 0, -1, ""},
        {"2[\"res\",\"x\"]", SioType::Event, "/", 0, -1, "[\"res\",\"x\"]"},
        {"212[\"res\"]", SioType::Event, "/", 0, 12, "[\"res\"]"},
        {"2/admin,7[\"a\"]", SioType::Event, "/admin", 0, 7, "[\"a\"]"},
        {"1/admin", SioType::Disconnect, "/admin", 0, -1, ""},
        {"4{\"message\":\"no\"}", SioType::ConnectError, "/", 0, -1, "{\"message\":\"no\"}"},
        {"51-[\"up\",{\"_placeholder\":true,\"num\":0}]", SioType::BinaryEvent, "/", 1, -1,
         "[\"up\",{\"_placeholder\":true,\"num\":0}]"},
    };
    // The first digit is the type, and the meaning of later digits depends on what follows them:
    // 212["res"] is type 2 with ack id 12, while 51-[ starts type 5 with one attachment.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SioPacket p;
        std::string error;
        ASSERT_TRUE(decodeSio(c.text, p, error)) << error;
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.nsp, c.nsp);
        EXPECT_EQ(p.attachments, c.attachments);
        // A missing ack id is turned into -1 so that one number in the table covers both cases.
        EXPECT_EQ(p.ackId ? static_cast<long>(*p.ackId) : -1, c.ack);
        EXPECT_EQ(p.json, c.json);
    }
    // Type 5 needs a number and a dash before its JSON, so 5["a"] and 5-[] both fail. The last
    // entry has a nineteen-digit ack id.
    for (const char* bad : {"", "7", "x", "5[\"a\"]", "5-[]", "21234567890123456789[\"a\"]"}) {
        SCOPED_TRACE(bad);
        SioPacket p;
        std::string error;
        EXPECT_FALSE(decodeSio(bad, p, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SioPacket, EventTextIsTheFirstArgument) {
    struct Case {
        const char* json;
        bool dropOffset;
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"[\"res\",\"abc\"]", false, "res", "abc"},
        {"[\"res\"]", false, "res", ""},
        {"[\"res\",{\"a\":1},2]", false, "res", "{\"a\":1}"},
        {"[\"res\",12.5]", false, "res", "12.5"},
        {"[\"res\",\"\\u20b9\\n\"]", false, "res", "\xe2\x82\xb9\n"},
        {"[\"res\",\"abc\",\"off1\"]", true, "res", "abc"},
        {"[\"res\",\"off1\"]", true, "res", ""},
        {"[\"res\",{\"a\":1},\"off1\"]", true, "res", "{\"a\":1}"},
        {"[\"res\",\"abc\",7]", true, "res", "abc"},
    };
    // A string argument is given unquoted and unescaped, an object or number as its JSON text.
    // With dropOffset a final string after the name is taken away, so ["res","off1"] leaves no
    // argument and the text is empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SioEvent ev;
        std::string error;
        ASSERT_TRUE(decodeEventArgs(c.json, c.dropOffset, ev, error)) << error;
        EXPECT_EQ(ev.name, c.name);
        EXPECT_EQ(ev.text, c.text);
    }
    // The brackets all match, so this one has to be refused for being 5000 arrays deep.
    std::string deep = "[\"res\"," + std::string(5000, '[') + std::string(5000, ']') + "]";
    for (const std::string& bad : {std::string("[]"), std::string("{}"), std::string("[1]"),
                                   std::string("[\"a\""), std::string(""), deep}) {
        SCOPED_TRACE(bad.substr(0, 20));
        SioEvent ev;
        std::string error;
        EXPECT_FALSE(decodeEventArgs(bad, false, ev, error));
    }
}

TEST(SioPacket, HandshakeAndConnectPayloads) {
    EioHandshake h;
    std::string error;
    ASSERT_TRUE(parseHandshake(
        R"({"sid":"abc","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000000})",
        h, error));
    EXPECT_EQ(h.sid, "abc");
    EXPECT_EQ(h.pingInterval, 300);
    EXPECT_EQ(h.pingTimeout, 200);
    EXPECT_EQ(h.maxPayload, 1000000u);
    // Leaving out the intervals fails, as do a numeric sid, a negative interval and one written as
    // a string.
    for (const char* bad :
         {"", "[]", R"({"sid":"a"})", R"({"sid":1,"pingInterval":1,"pingTimeout":1})",
          R"({"sid":"a","pingInterval":-5,"pingTimeout":1})",
          R"({"sid":"a","pingInterval":"300","pingTimeout":1})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseHandshake(bad, h, error));
    }

    std::string sid;
    // Starts as true so that the false below shows the parser writes it even when the payload has
    // no pid.
    bool pid = true;
    ASSERT_TRUE(parseConnectPayload(R"({"sid":"s"})", sid, pid, error));
    EXPECT_EQ(sid, "s");
    EXPECT_FALSE(pid);
    ASSERT_TRUE(parseConnectPayload(R"({"sid":"s","pid":"p"})", sid, pid, error));
    EXPECT_TRUE(pid);
    EXPECT_FALSE(parseConnectPayload("[1]", sid, pid, error));

    EXPECT_EQ(connectErrorText(R"({"message":"not allowed"})"), "not allowed");
    EXPECT_EQ(connectErrorText(R"("not allowed")"), "not allowed");
    EXPECT_FALSE(connectErrorText("").empty());
}

TEST(SioPacket, EncodedEventsEscapeTheirText) {
    // The leading 4 marks an Engine.IO message and the 2 a Socket.IO event.
    EXPECT_EQ(encodeEvent("req", "a\"b\\c\n"), R"(42["req","a\"b\\c\n"])");
    EXPECT_EQ(encodeEvent("req", std::string("\x01", 1)), R"(42["req","\u0001"])");
    SioPacket p;
    SioEvent ev;
    std::string error;
    std::string frame = encodeEvent("req", "\xe2\x82\xb9 x");
    // decodeSio expects the text after the Engine.IO type, so the 4 is dropped first.
    ASSERT_TRUE(decodeSio(std::string_view(frame).substr(1), p, error));
    ASSERT_TRUE(decodeEventArgs(p.json, false, ev, error));
    EXPECT_EQ(ev.text, "\xe2\x82\xb9 x");
}
