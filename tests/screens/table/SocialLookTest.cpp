// Screenshots of the social overlays for people to look at (under <build>/test-output/
// screenshots/table-social/): a long chat, the profile cards, the gift shop, the tip, the
// invitation with and without friends, and a gift in flight.

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/render/Label.h"
#include "engine/services/FileUtils.h"
#include "table/Player.h"
#include "table/overlays/ChatOverlay.h"
#include "table/overlays/ProfileCards.h"
#include "tests/screens/table/SocialFixture.h"

namespace {

// Brings the table's social overlays into known states and saves a picture of each. A test opens
// an overlay by a tap, a callback or setGameState, injects the server's answer where one is
// needed, advances time so that the overlay can settle, and then calls shot. The pictures are for
// people, so shot checks only that capture returned something. Within a test an overlay is closed
// before the next one opens.
class SocialLook : public SocialTest {
  protected:
    void shot(const std::string& name) {
        EXPECT_FALSE(harness.capture("table-social/" + name + ".png").empty()) << name;
    }
};

TEST_F(SocialLook, ChatWithALongHistory) {
    table()->chatBtnCallBAck(nullptr);
    for (int i = 0; i < 140; ++i) {
        if (i % 3 == 0)
            table()->updatechatHistory("you:\nmy line " + std::to_string(i), true);
        else
            table()->updatechatHistory("Robo1:\nnice play number " + std::to_string(i), false);
    }
    table()->updateChatScroll("GOOD LUCK ALL");
    harness.advance(0.5);
    // The loop adds 140 lines, 47 of them own ones (i = 0, 3, up to 138). They have to overfill
    // the history for this to prove the cap, so add more if the limit ever grows past them.
    EXPECT_EQ(table()->overlays.chat->historySize(), GamePlay::kChatHistoryLimit);
    shot("chat-long-history");
}

TEST_F(SocialLook, ProfileCardsOfAnotherSeatAndOfTheOwnSeat) {
    ASSERT_TRUE(harness.tap(table()->state.seats[1]->background));
    // "sno" counts from 1 while the seats array counts from 0: seats[1] is answered with 2, the
    // own seats[0] below with 1.
    inject(R"({"en":"TUI","data":{"sno":2,"un":"Robo1","roundP":12,"roundW":5,)"
           R"("chips":125000,"aWinC":-2500,"cli":7}})");
    harness.advance(0.5);
    shot("profile-other-seat");
    table()->profileCloseCallBack(nullptr);
    ASSERT_TRUE(harness.tap(table()->state.seats[0]->background));
    inject(R"({"en":"TUI","data":{"sno":1,"un":"Ann","roundP":40,"roundW":21,)"
           R"("chips":50000,"aWinC":12500,"cli":3}})");
    harness.advance(0.5);
    shot("profile-own-seat");
}

TEST_F(SocialLook, GiftShopTipAndInvite) {
    ASSERT_TRUE(harness.tap(table()->state.seats[1]->giftPanel));
    harness.advance(0.6);
    shot("gifts-all");
    harness.pressBack();
    table()->setGameState(GamePlay::kDealerTip);
    harness.advance(0.6);
    shot("tip");
    harness.pressBack();
    table()->setGameState(GamePlay::kInvite);
    harness.advance(0.6);
    shot("invite-with-friends");
    table()->setGameState(GamePlay::kCloseInvite);

    // The list is emptied before the table is set up again, so the new table starts without
    // friends.
    gc()->friendsData.clear();
    reopenTable();
    table()->setGameState(GamePlay::kInvite);
    harness.advance(0.6);
    shot("invite-without-friends");
}

TEST_F(SocialLook, AGiftInFlight) {
    const std::string kept = engine::FileUtils::getInstance().getWritablePath() + "gift2.png";
    // copy_file throws when the target exists, so a copy left by an aborted run has to go first.
    std::filesystem::remove(kept);
    std::filesystem::copy_file(engine::FileUtils::getInstance().fullPathForFilename("gift7.png"),
                               kept);
    inject(
        R"({"en":"SEND_GIFTS_INFO","data":{"from":"me-1","to":"robot-1","gift":"/gifts/giftc1/gift2.png"}})");
    harness.advance(0.15);
    // EXPECT rather than ASSERT: after a failure the test still reaches the remove at its end.
    EXPECT_NE(harness.find("flyingGift"), nullptr);
    shot("gift-in-flight");
    harness.advance(0.5);
    shot("gift-landed");
    std::filesystem::remove(kept);
}

}  // namespace
