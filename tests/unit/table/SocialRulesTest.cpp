// The rules behind the table's social features: tip steps, gift prices and the grid, the
// statistics texts, the quick lines, the invitation texts and when photos are asked again.

#include <gmock/gmock.h>

#include <climits>
#include <map>

#include <picojson.h>

#include "table/rules/GiftRules.h"
#include "table/rules/Invitation.h"
#include "table/rules/PhotoRetries.h"
#include "table/rules/QuickMessages.h"
#include "table/rules/SeatStatistics.h"
#include "table/rules/TipAmount.h"

namespace {

using ::testing::ElementsAre;

// Ten raises of 50 add 500, so the start must be at least 500 for the loop to reach 1000. At
// either end the amount comes back unchanged, so a caller that skips canRaise or canLower still
// stays in range.
TEST(TipAmount, RunsFromFiftyToAThousandInStepsOfFifty) {
    int amount = tip::kStart;
    for (int i = 0; i < 10; ++i)
        amount = tip::raised(amount);
    EXPECT_EQ(amount, 1000);
    EXPECT_FALSE(tip::canRaise(amount));
    EXPECT_EQ(tip::raised(amount), 1000);
    EXPECT_TRUE(tip::canLower(100));
    EXPECT_EQ(tip::lowered(100), 50);
    EXPECT_FALSE(tip::canLower(50));
    EXPECT_EQ(tip::lowered(50), 50);
}

// The price is multiplied by the number of receivers: five gifts at 100 need 500 chips, and 499
// are refused. Five times INT_MAX must be worked out in a wider type, or the wrapped product could
// look affordable.
TEST(GiftRules, PricesForEverybodyAndTheGrid) {
    EXPECT_TRUE(gifts::canPay(500, 100, 5));
    EXPECT_FALSE(gifts::canPay(499, 100, 5));
    EXPECT_TRUE(gifts::canPay(100, 100, 1));
    EXPECT_FALSE(gifts::canPay(INT_MAX, INT_MAX, 5)) << "no overflow into a small price";
    // The row count matches count / 4 + 1 in whole numbers: 12 gives 4 and 11 gives 3.
    EXPECT_EQ(gifts::rows(12), 4);
    EXPECT_EQ(gifts::rows(11), 3);
    // Gift numbers start at 1 and run four to a row, 187 apart. Number 5 goes back to x 120, one
    // row of 200 lower.
    EXPECT_EQ(gifts::gridPosition(1, 12), engine::Vec2(120, 705));
    EXPECT_EQ(gifts::gridPosition(4, 12), engine::Vec2(120 + 3 * 187, 705));
    EXPECT_EQ(gifts::gridPosition(5, 12), engine::Vec2(120, 505));
    EXPECT_EQ(gifts::pictureUrl("10.0.0.2", "9100", "/gifts/giftc1/gift3.png"),
              "http://10.0.0.2:9100/gifts/giftc1/gift3.png");
}

// A path gives a number only if it is exactly the one the catalogue would use for that number.
// Hence "gift01" is refused although its digits read as 1, and so are zero, a negative number, one
// too long for an int, another folder and another ending.
TEST(GiftRules, OnlyTheCataloguePathOfAGiftNamesIt) {
    const std::map<std::string, int> known = {{"/gifts/giftc1/gift1.png", 1},
                                              {"/gifts/giftc1/gift12.png", 12}};
    for (const auto& [path, number] : known)
        EXPECT_EQ(gifts::numberOfPicturePath(path), number) << path;
    for (const char* other :
         {"", "/gifts/giftc1/gift.png", "/gifts/giftc1/gift01.png", "/gifts/giftc1/gift0.png",
          "/gifts/giftc2/gift1.png", "/gifts/giftc1/gift1.jpg", "/gifts/giftc1/gift-1.png",
          "/gifts/giftc1/gift99999999999.png", "gift1.png"}) {
        EXPECT_EQ(gifts::numberOfPicturePath(other), std::nullopt) << other;
    }
    EXPECT_EQ(gifts::savedFileName(3), "gift3.png");
}

// The sign moves into the label: -2500 reads as lost 2,500, and zero counts as won. INT32_MIN
// needs care, as its positive amount of 2147483648 does not fit in 32 bits.
TEST(SeatStatistics, WinsAndLossesReadAsPositiveAmounts) {
    EXPECT_EQ(statistics::chipsWonText(-2500), "Chips Lost: ₹ 2,500");
    EXPECT_EQ(statistics::chipsWonText(0), "Chips Won: ₹ 0");
    EXPECT_EQ(statistics::chipsWonText(250000), "Chips Won: ₹ 2.50 L");
    EXPECT_EQ(statistics::chipsWonText(INT32_MIN), "Chips Lost: ₹ 214.74 Cr");
    EXPECT_EQ(statistics::handsWonText(5, 12), "Hands Won: 5/12");
    EXPECT_EQ(statistics::chipsText(1000), "Chips: ₹ 1,000");
}

TEST(QuickMessages, TheFixedLinesComeFirstAndEmptyStoredOnesAreSkipped) {
    const std::map<std::string, std::string> stored = {
        {"msg1", "GOOD LUCK"}, {"msg2", ""}, {"msg3", "BRAVO"}, {"msg4", "ONE MORE"}};
    // A missing key gives an empty string, the same as a line stored empty, so the code under test
    // cannot tell the two apart.
    auto lookup = [&stored](const std::string& key) {
        const auto found = stored.find(key);
        return found == stored.end() ? std::string() : found->second;
    };
    // Seven fixed lines come first, then msg1 to msg4 without the empty msg2, which makes 7 + 3 =
    // 10. The gap is closed up and the stored order kept.
    const std::vector<std::string> lines = quick::messages(4, lookup);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "i love 3patti");
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 7, lines.end()),
                ElementsAre("GOOD LUCK", "BRAVO", "ONE MORE"));
    // With a stored count of 0 only the fixed lines remain, though the lookup would still find
    // some.
    EXPECT_EQ(quick::messages(0, lookup).size(), 7u);
    EXPECT_EQ(quick::lineKey(4), "msg4");
}

// Each name must come back from the parsed JSON unchanged, which needs quotes, backslashes and
// control characters escaped. The name containing a room_id key would, if pasted in raw, end the
// msg string early and bring in a field of its own.
TEST(Invitation, NamesOfAnyTextStayInTheirOwnFields) {
    for (const std::string name : {"Asha", "Ann \"the\" Ace", "back\\slash", "line\nbreak\t\x01",
                                   "\",\"room_id\":\"evil", "नमस्ते"}) {
        picojson::value message;
        // picojson::parse returns the error text, so an empty string means the message was read.
        ASSERT_TRUE(picojson::parse(message, invitation::messageText(name, "room-1")).empty());
        ASSERT_TRUE(message.is<picojson::object>()) << name;
        EXPECT_EQ(message.get<picojson::object>().size(), 2u) << name;
        EXPECT_EQ(message.get("msg").to_str(), name);
        EXPECT_EQ(message.get("room_id").to_str(), "room-1");

        picojson::value push;
        ASSERT_TRUE(
            picojson::parse(push, invitation::pushBody(name, "fb\\1", {"p1", "p\"2"})).empty());
        EXPECT_EQ(push.get("contents").get("en").to_str(), name + " invites you to play 3Patti");
        EXPECT_EQ(push.get("data").get("user_name").to_str(), name);
        EXPECT_EQ(push.get("data").get("user_id").to_str(), "fb\\1");
        // The second player id holds a quote, so the entries of the list need escaping as well as
        // the plain fields.
        EXPECT_EQ(push.get("include_player_ids").get<picojson::array>().at(1).to_str(), "p\"2");
        EXPECT_EQ(push.get<picojson::object>().size(), 3u);
    }
}

// The calls build on each other, as the object keeps a count per user. The first two failures are
// not of the network and use up no try, so u1 then gets pauses of 1, 2 and 4 and nothing on the
// fourth network failure. The failure of u2 in between starts at 1 and leaves u1's count alone. An
// empty user id is never retried.
TEST(PhotoRetries, OnlyNetworkFailuresThreeTimesWithGrowingPauses) {
    PhotoRetries retries;
    using Failure = SEngineIO::PhotoFailure;
    EXPECT_EQ(retries.afterFailure("u1", Failure::NotFound), std::nullopt);
    EXPECT_EQ(retries.afterFailure("u1", Failure::Refused), std::nullopt);
    EXPECT_EQ(retries.afterFailure("u1", Failure::Network), 1.0f);
    EXPECT_EQ(retries.afterFailure("u1", Failure::Network), 2.0f);
    EXPECT_EQ(retries.afterFailure("u2", Failure::Network), 1.0f) << "counted per user";
    EXPECT_EQ(retries.afterFailure("u1", Failure::Network), 4.0f);
    EXPECT_EQ(retries.afterFailure("u1", Failure::Network), std::nullopt);
    EXPECT_EQ(retries.retriesOf("u1"), 3);
    EXPECT_EQ(retries.afterFailure("", Failure::Network), std::nullopt);
}

}  // namespace
