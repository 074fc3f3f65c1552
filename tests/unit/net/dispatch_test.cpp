/*
 * Feeds server messages to a signed-in network engine and checks which listener each one reaches,
 * with what status and payload. A test signs in, puts recording handlers into the listener slots
 * of `io`, sends messages through `reply` or straight into the client's "res" event, and compares
 * the record with the expected calls in order. Status 0 stands for success and 1 for a message
 * whose `err` is true. The recorders capture the fixture or test locals by reference, so they must
 * be in place before a message is sent and must not be called once those are gone.
 */
#include <algorithm>
#include <functional>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "EngineFixture.h"

namespace {

class DispatchTest : public EngineTest {
  protected:
    // Fills every message-forwarding slot with a recorder.
    void recordForwarded() {
        using Slot = SEngineIO::DocumentListener SEngineIO::*;
        // Pointers to members let one loop fill slots that share the `DocumentListener` type.
        // Slots with text, status or user data signatures don't fit this table and get their own
        // tests below. A code added here also needs a row in the `cases` table of the next test,
        // or its behaviour on failures goes unchecked.
        const std::pair<const char*, Slot> slots[] = {
            {"DELETE_SELF", &SEngineIO::deleteSelfListener},
            {"TOP_USER", &SEngineIO::topUserInfoListener},
            {"GI", &SEngineIO::giftInfoListener},
            {"LP", &SEngineIO::levelUpListener},
            {"TUI", &SEngineIO::tableUserInfoListener},
            {"SM", &SEngineIO::playerMoveListener},
            {"SHOW_CARD", &SEngineIO::showCardListener},
            {"SIDE_SHOW_REQUEST_PROCESS", &SEngineIO::sideShowProcessListener},
            {"DT", &SEngineIO::dealerTipListener},
            {"PT", &SEngineIO::playerTurnListener},
            {"CB", &SEngineIO::collectBootListener},
            {"TC", &SEngineIO::playerTableCardListener},
            {"WIN", &SEngineIO::gameWinListener},
            {"SIDE_SHOW_REQUEST", &SEngineIO::sideShowRequestListener},
            {"SIDE_SHOW_CARD", &SEngineIO::sideShowCardListener},
            {"SHOW_CARD_INFO", &SEngineIO::showCardInfoListener},
            {"UC", &SEngineIO::userChipsCutListener},
            {"TUC", &SEngineIO::tournamentUserChipsCutListener},
            {"SEND_GIFTS", &SEngineIO::sendGiftListener},
            {"SEND_GIFTS_INFO", &SEngineIO::sendGiftInfoListener},
            {"PN", &SEngineIO::friendRequestListener},
        };
        for (const auto& [code, slot] : slots) {
            // The recorder writes its own code, not the one in the message, so a message routed to
            // the wrong slot shows up under the wrong name. A failed PT message with data is
            // logged as "PT/1/data".
            io->*slot = [this, code = std::string(code)](int status, rapidjson::Document& d) {
                calls.push_back(code + "/" + std::to_string(status) + "/" +
                                (d.HasMember("data") ? "data" : "-"));
            };
        }
    }
    std::vector<std::string> calls;
};

TEST_F(DispatchTest, ForwardedCodesReachTheirSlotAndFailuresOnlyWhereAllowed) {
    signIn();
    recordForwarded();
    struct Case {
        const char* code;
        bool successOnly;
    };
    // `successOnly` marks codes whose failures are swallowed: their listener hears a good message
    // but nothing when `err` is true. The other codes pass failures on with status 1.
    const Case cases[] = {
        {"DELETE_SELF", false},
        {"TOP_USER", true},
        {"GI", true},
        {"LP", true},
        {"TUI", true},
        {"SM", false},
        {"SHOW_CARD", false},
        {"SIDE_SHOW_REQUEST_PROCESS", true},
        {"DT", true},
        {"PT", false},
        {"CB", false},
        {"TC", false},
        {"WIN", false},
        {"SIDE_SHOW_REQUEST", false},
        {"SIDE_SHOW_CARD", false},
        {"SHOW_CARD_INFO", false},
        {"UC", false},
        {"TUC", false},
        {"SEND_GIFTS", false},
        {"SEND_GIFTS_INFO", true},
        {"PN", true},
    };
    for (const auto& c : cases) {
        // Cleared for each code so that a wrong call is charged to the code that caused it.
        calls.clear();
        reply(std::string("{\"en\":\"") + c.code + "\",\"data\":{\"x\":1}}");
        reply(std::string("{\"en\":\"") + c.code + "\",\"err\":true,\"data\":{}}");
        // For TOP_USER the whole record must be {"TOP_USER/0/data"}, while DELETE_SELF must give
        // its /0/ entry followed by its /1/ entry. Comparing whole vectors also catches duplicates
        // and calls to other slots.
        std::vector<std::string> expected{std::string(c.code) + "/0/data"};
        if (!c.successOnly) expected.push_back(std::string(c.code) + "/1/data");
        EXPECT_EQ(calls, expected) << c.code;
    }
}

TEST_F(DispatchTest, MalformedTextsChangeNothing) {
    signIn();
    recordForwarded();
    // A size the test can recognise afterwards: a bad message that reset the table would change
    // it.
    io->seatUsers.resize(2);
    // Encrypted properly although the content isn't JSON. It also serves below with its last four
    // characters cut off, which damages the encrypted text itself.
    const std::string notJson = io->encryptClientString("PT is not json");
    // Each text fails at a different stage: no usable encoding, empty or damaged content, text
    // that isn't JSON, a root that isn't an object, a missing or non-string `en`, and codes that
    // don't match exactly, since "pt" and "PT " are not "PT". The last one lacks its closing
    // brace.
    const std::string texts[] = {
        "",
        "%%%% not base64",
        io->encryptClientString(""),
        notJson,
        notJson.substr(0, notJson.size() - 4),
        io->encryptClientString("[\"PT\"]"),
        io->encryptClientString(R"({"data":{}})"),
        io->encryptClientString(R"({"en":5,"data":{}})"),
        io->encryptClientString(R"({"en":"pt","data":{}})"),
        io->encryptClientString(R"({"en":"PT ","data":{}})"),
        io->encryptClientString(R"({"en":"NOPE","data":{}})"),
        io->encryptClientString(R"({"en":"PT","data":{})"),
    };
    // Injected directly because some of these texts have to arrive unencrypted.
    for (const auto& text : texts)
        client()->injectEvent("res", text);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(io->seatUsers.size(), 2u);
    EXPECT_EQ(io->connectionState, 2);
}

TEST_F(DispatchTest, OnlyBooleanTrueErrIsAFailure) {
    signIn();
    recordForwarded();
    // PT passes failures on, so a value wrongly taken for an error would appear as "PT/1/data"
    // instead of vanishing. The number 1 and the string "true" both count as success.
    for (const char* err : {"1", "\"true\"", "false", "null", "{}"}) {
        reply(std::string(R"({"en":"PT","err":)") + err + R"(,"data":{}})");
    }
    reply(R"({"en":"PT","err":true,"data":{}})");
    EXPECT_EQ(calls, (std::vector<std::string>{"PT/0/data", "PT/0/data", "PT/0/data", "PT/0/data",
                                               "PT/0/data", "PT/1/data"}));
}

TEST_F(DispatchTest, NestingDeeperThanSixtyFourIsDroppedUnparsed) {
    signIn();
    std::vector<size_t> sizes;
    // The recorded size tells the accepted messages apart: nested arrays give an outer array of
    // one element, the message with two strings gives 2.
    io->gameWinListener = [&](int, rapidjson::Document& d) { sizes.push_back(d["data"].Size()); };
    // The message object is level 1, so `arrays` nested arrays reach level arrays + 1.
    auto nested = [](size_t arrays) {
        // The outer bracket is written in the literal, hence `arrays - 1`. With 63 arrays the
        // deepest level is 64 and the message passes; with 64 it is 65 and the message is dropped.
        return R"({"en":"WIN","data":[)" + std::string(arrays - 1, '[') +
               std::string(arrays - 1, ']') + "]}";
    };
    reply(nested(63));
    reply(nested(64));
    // RapidJSON's default parser recurses once per level, so depth like this has to be refused
    // before parsing or it could exhaust the stack.
    reply(nested(200000));                                        // about 200 KB of brackets
    reply(R"({"en":"WIN","data":[)" + std::string(200000, '{'));  // and never closed
    // The first string contains an escaped quote. A depth count that took it for the end of the
    // string would get inside and outside swapped, and would then count the 100 brackets of the
    // second string.
    reply(R"({"en":"WIN","data":["[[[[\"]]]]", ")" + std::string(100, '[') + "\"]}");
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 2})) << "brackets inside strings do not count";
}

TEST_F(DispatchTest, AListenerMayKeepTheMessagePastItsHandler) {
    signIn();
    rapidjson::Document kept;
    io->gameWinListener = [&](int, rapidjson::Document& d) {
        // By default `CopyFrom` duplicates only strings the source owns; strings that merely point
        // into a parse buffer, as in-situ parsing leaves them, stay pointers. The copy therefore
        // survives only if the delivered document owns its text.
        kept.CopyFrom(d, kept.GetAllocator());
    };
    // Far too long for RapidJSON's inline short strings, so the characters must live in separate
    // memory.
    const std::string winner(300, 'w');
    const std::string text = R"({"en":"WIN","data":{"winner":")" + winner + "\"}}";
    reply(text);
    // Emptied so that the second message can't overwrite `kept`.
    io->gameWinListener = nullptr;
    // A message of the same size reuses the memory the first one was read from.
    std::string other = text;
    // This also turns the key "winner" into "xinner", but the length stays equal and the
    // upper-case code WIN is untouched.
    std::replace(other.begin(), other.end(), 'w', 'x');
    reply(other);
    rapidjson::StringBuffer written;
    rapidjson::Writer<rapidjson::StringBuffer> writer(written);
    kept.Accept(writer);
    // The writer emits no whitespace and keeps member order, so an intact copy gives back the
    // original text exactly.
    EXPECT_EQ(std::string(written.GetString(), written.GetSize()), text);
}

TEST_F(DispatchTest, TextAndStatusOnlyReplies) {
    signIn();
    std::vector<std::string> seen;
    auto text = [&](const char* name) {
        return [&seen, name](int s, std::string t) {
            seen.push_back(std::string(name) + "/" + std::to_string(s) + "/" + t);
        };
    };
    auto status = [&](const char* name) {
        return
            [&seen, name](int s) { seen.push_back(std::string(name) + "/" + std::to_string(s)); };
    };
    io->updateUserInfoListener = text("UUI");
    io->startGameListener = text("STARTGAME");
    io->rewardVideoBonusListener = text("RWB");
    io->stopGameListener = status("STOPGAME");
    io->sendNotificationListener = status("SNTF");
    io->deleteNotificationListener = status("DN");
    io->roomUserInfoListener = [&](int s, SEngineIO::userData d) {
        seen.push_back("GRUI/" + std::to_string(s) + "/" + d.userId);
    };
    reply(R"({"en":"UUI","msg":"renamed","data":{}})");
    reply(R"({"en":"UUI","err":true})");
    reply(R"({"en":"STARTGAME","msg":"go"})");
    // RWB takes its text from inside `data`, whereas UUI and STARTGAME take it from the top-level
    // `msg`. Its failure on the next line produces no call, while a failed UUI is reported with an
    // empty text.
    reply(R"({"en":"RWB","data":{"msg":"+500"}})");
    reply(R"({"en":"RWB","err":true,"data":{"msg":"no"}})");
    for (const char* code : {"STOPGAME", "SNTF", "DN", "GRUI"}) {
        reply(std::string("{\"en\":\"") + code + "\"}");  // without data: nothing
        // A null `data` still counts as present, so these four codes report their failure with
        // status 1. GRUI then delivers user data with an empty id.
        reply(std::string("{\"en\":\"") + code + "\",\"err\":true,\"data\":null}");
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"UUI/0/renamed", "UUI/1/", "STARTGAME/0/go", "RWB/0/+500",
                                        "STOPGAME/1", "SNTF/1", "DN/1", "GRUI/1/"}));
}

TEST_F(DispatchTest, UserInformationReply) {
    signIn();
    std::vector<std::pair<int, SEngineIO::userData>> seen;
    io->getUserInfoListener = [&](int s, SEngineIO::userData d) { seen.emplace_back(s, d); };
    // `port` is sent as a number but read as text, giving "3001", while `chips` stays a number.
    reply(
        R"({"en":"GUI","data":{"_id":"u9","uname":"Bo","pushid":"px","ip":"1.2.3.4","chips":300,"port":3001}})");
    reply(R"({"en":"GUI","data":{"_id":7,"chips":"many"}})");
    // Without `data` there is no call, which is why four replies give three entries.
    reply(R"({"en":"GUI"})");
    // A failure delivers default user data: the id it carries is ignored and `userId` comes out
    // empty.
    reply(R"({"en":"GUI","err":true,"data":{"_id":"u9"}})");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, 0);
    EXPECT_EQ(seen[0].second.userId, "u9");
    EXPECT_EQ(seen[0].second.userName, "Bo");
    EXPECT_EQ(seen[0].second.pushId, "px");
    EXPECT_EQ(seen[0].second.ip, "1.2.3.4");
    EXPECT_EQ(seen[0].second.chips, 300);
    EXPECT_EQ(seen[0].second.port, "3001");
    EXPECT_EQ(seen[1].second.userId, "") << "a member of another type reads as its default";
    EXPECT_EQ(seen[1].second.chips, 0);
    EXPECT_EQ(seen[2].first, 1);
    EXPECT_EQ(seen[2].second.userId, "");
}

}  // namespace
