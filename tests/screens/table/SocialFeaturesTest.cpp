// Profile cards, gifts, the dealer tip, inviting friends and the friend notices at the table.

#include <gmock/gmock.h>

#include <filesystem>

#include <picojson.h>

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "table/Player.h"
#include "table/overlays/DealerTipOverlay.h"
#include "table/overlays/GiftOverlay.h"
#include "table/overlays/InviteOverlay.h"
#include "table/overlays/ProfileCards.h"
#include "tests/screens/table/SocialFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reports malformed JSON with its text, but the test goes on: a function that returns a value
// can't use ASSERT. After a failure the caller may get an incomplete value.
picojson::value parse(const std::string& text) {
    picojson::value value;
    const std::string error = picojson::parse(value, text);
    EXPECT_TRUE(error.empty()) << error << " in " << text;
    return value;
}

class Profile : public SocialTest {};

// Tapping the seat at index 1 asks for seat number 2, since numbers on the wire start at 1. The
// card opens on the tap itself, and the TUI reply fills in its texts later.
TEST_F(Profile, AnotherSeatsCardAsksForItsStatisticsAndShowsThem) {
    ASSERT_TRUE(harness.tap(table()->state.seats[1]->background));
    EXPECT_EQ(lastSent("TUI"), R"({"roomId":"room-1","sno":"2"})");
    ProfileCards* cards = table()->overlays.profile;
    EXPECT_TRUE(shown(cards->card(1)));
    EXPECT_FALSE(shown(cards->card(0)));
    EXPECT_TRUE(shown(cards->privateBox()));
    EXPECT_TRUE(shown(cards->sendButton()));
    EXPECT_FALSE(shown(cards->shareButton()));

    // The name keeps 16 characters before the two dots. 125000 is 1.25 lakh. A negative aWinC
    // changes the word to Lost and is shown without its sign.
    inject(R"({"en":"TUI","data":{"sno":2,"un":"Robo the Magnificent","roundP":12,"roundW":5,)"
           R"("chips":125000,"aWinC":-2500,"cli":7}})");
    EXPECT_EQ(cards->name(1)->getString(), "Robo the Magnifi..");
    EXPECT_EQ(cards->level(1)->getString(), "7");
    EXPECT_EQ(cards->handsWon(1)->getString(), "Hands Won: 5/12");
    EXPECT_EQ(cards->chips(1)->getString(), "Chips: ₹ 1.25 L");
    EXPECT_EQ(cards->chipsWon(1)->getString(), "Chips Lost: ₹ 2,500");
    // The lowest 32-bit integer has no positive counterpart in 32 bits, so its amount needs a
    // wider type. 2147483648 is 214.748 crore, and the label cuts the decimals to 214.74 instead
    // of rounding up.
    inject(R"({"en":"TUI","data":{"sno":2,"un":"Robo","aWinC":-2147483648}})");
    EXPECT_EQ(cards->chipsWon(1)->getString(), "Chips Lost: ₹ 214.74 Cr");
    // Number 9 belongs to no seat here, so the reply must leave the open card as the last one
    // filled it.
    inject(R"({"en":"TUI","data":{"sno":9,"un":"Nobody"}})");
    EXPECT_EQ(cards->name(1)->getString(), "Robo");
}

TEST_F(Profile, TheOwnCardOffersSharingWithTheStoragePermission) {
    ASSERT_TRUE(harness.tap(table()->state.seats[0]->background));
    ProfileCards* cards = table()->overlays.profile;
    EXPECT_TRUE(shown(cards->shareButton()));
    EXPECT_FALSE(shown(cards->privateBox()));
    EXPECT_FALSE(shown(cards->sendButton()));

    // With the permission refused, the tap may ask for it but must not share. This half comes
    // first, because the second tap does make the share call that is expected to be absent here.
    host->answer = false;
    ASSERT_TRUE(harness.tap(cards->shareButton()));
    EXPECT_TRUE(hostCalled("requestPermission(Storage)"));
    EXPECT_FALSE(hostCalled("showShareContent(captureScreen.png,0)"));
    host->answer = true;
    ASSERT_TRUE(harness.tap(cards->shareButton()));
    EXPECT_TRUE(hostCalled("showShareContent(captureScreen.png,0)"));
    EXPECT_TRUE(hostCalled("kochavaTracting(Share_icon)"));
}

// Hands the table a finished download directly. The seat must draw the picture into a texture of
// its own at the old avatar size, and the profile card must use that same texture, not another
// copy.
TEST_F(Profile, APhotoBecomesTheSeatsAndTheCardsAvatar) {
    auto* texture = engine::TextureCache::getInstance()->addImage("gift7.png");
    ASSERT_NE(texture, nullptr);
    const engine::Size avatar = table()->state.seats[1]->avatar->getContentSize();
    table()->onPhotoDownload(0, kRobot, texture, SEngineIO::PhotoFailure::None);
    Player* robot = table()->state.seats[1];
    EXPECT_NE(robot->avatar->getTexture(), texture) << "redrawn at the avatar's size";
    EXPECT_EQ(robot->avatar->getContentSize(), avatar);
    EXPECT_EQ(table()->overlays.profile->avatar(1)->getTexture(), robot->avatar->getTexture());
    // No TUI reply has come in this test, so the card shows the seat's own chips, in a plainer
    // form than the statistics use.
    EXPECT_EQ(table()->overlays.profile->chips(1)->getString(), "chips: ₹ 8000");
    EXPECT_EQ(robot->nameLabel->getString(), "Robo1");
    EXPECT_TRUE(shown(robot->bottomLabel));
}

TEST_F(Profile, OnlyANetworkFailureIsAskedAgainAndAtMostThreeTimes) {
    GamePlay* t = table();
    // The real download of the seating fails too (nothing listens on the fixture's port) and
    // may already have been counted: start from a clean count.
    t->social.photoRetries = PhotoRetries();
    // A retry left over from the seating would make the checks below see a timer that these calls
    // did not start.
    t->unschedule("photoRetry:robot-1");
    t->onPhotoDownload(1, "robot-1", {}, SEngineIO::PhotoFailure::NotFound);
    EXPECT_FALSE(t->isScheduled("photoRetry:robot-1"));
    t->onPhotoDownload(1, "robot-1", {}, SEngineIO::PhotoFailure::Refused);
    EXPECT_FALSE(t->isScheduled("photoRetry:robot-1"));
    // Removing the timer after each failure makes the next check prove that a new one was
    // scheduled. Three network failures each earn a retry; the fourth, after the loop, earns none.
    for (int retry = 0; retry < 3; ++retry) {
        t->onPhotoDownload(1, "robot-1", {}, SEngineIO::PhotoFailure::Network);
        EXPECT_TRUE(t->isScheduled("photoRetry:robot-1")) << retry;
        t->unschedule("photoRetry:robot-1");
    }
    t->onPhotoDownload(1, "robot-1", {}, SEngineIO::PhotoFailure::Network);
    EXPECT_FALSE(t->isScheduled("photoRetry:robot-1"));
}

class Gifts : public SocialTest {
  protected:
    // Opens the shop through a seat's gift panel, which also makes that seat the receiver for BUY.
    // A failed ASSERT leaves only this helper, not the test that called it.
    void openGifts(int seat) {
        ASSERT_TRUE(harness.tap(table()->state.seats[seat]->giftPanel));
        ASSERT_EQ(table()->gameState(), GamePlay::kGifts);
        harness.advance(0.5);
    }
};

TEST_F(Gifts, TheShopShowsTheCatalogueInRowsOfFourWithTheFirstSelected) {
    GiftOverlay* shop = table()->overlays.gift;
    // The fixture's catalogue has twelve gifts. ASSERT stops the test here if the count is wrong,
    // before the buttons are indexed.
    ASSERT_EQ(shop->giftButtons().size(), 12u);
    EXPECT_EQ(shop->giftButtons()[0]->getOpacity(), 255);
    EXPECT_EQ(shop->giftButtons()[1]->getOpacity(), 0);
    // Index 4 starts the second row, so x is back at 120. The first row lies at 800 - 95 = 705,
    // and one row of 200 below it is 505.
    EXPECT_EQ(shop->giftButtons()[4]->getPosition(), engine::Vec2(120, 200 * 4 - 95 - 200));
    openGifts(1);
    shop->giftButtons()[2]->activate();
    // Gift ids start at 1, so the button at index 2 selects gift 3. Opacity marks the choice: 255
    // on the selected button, 0 on the one it replaces.
    EXPECT_EQ(table()->social.selectedGift, 3);
    EXPECT_EQ(shop->giftButtons()[2]->getOpacity(), 255);
    EXPECT_EQ(shop->giftButtons()[0]->getOpacity(), 0);
    // The picture of each gift comes from the game server's own host and port.
    engine::Node* cake = harness.find("Cake");
    ASSERT_NE(cake, nullptr);
}

TEST_F(Gifts, BuyingForOneSeatSendsTheSelectedGiftToItsUser) {
    openGifts(1);
    table()->overlays.gift->giftButtons()[2]->activate();
    ASSERT_TRUE(harness.tap("BUY"));
    EXPECT_THAT(allSent("SEND_GIFTS"), ElementsAre(R"({"gift_id":"3","send_to":"robot-1"})"));
    EXPECT_EQ(table()->gameState(), GamePlay::kTable);
}

// The price for all is five times the gift's, however few are seated: gift 1 costs 100, so 499
// chips are refused and 500 are enough. The requests still go only to the two seated users, the
// buyer included.
TEST_F(Gifts, BuyingForAllCountsEverySeatEvenWithTwoPlayers) {
    io()->setMyChips(499);
    openGifts(1);
    ASSERT_TRUE(harness.tap("BUY_ALL"));
    EXPECT_THAT(allSent("SEND_GIFTS"), IsEmpty());
    EXPECT_EQ(table()->gameState(), GamePlay::kLowChips);

    // The low chips notice has to be left and the table state restored before a seat's gift panel
    // can open the shop again.
    table()->lowChipsBtnOptionCallBack(harness.find("back"));
    table()->setGameState(GamePlay::kTable);
    io()->setMyChips(500);
    openGifts(1);
    ASSERT_TRUE(harness.tap("BUY_ALL"));
    EXPECT_THAT(allSent("SEND_GIFTS"), ElementsAre(R"({"gift_id":"1","send_to":"me-1"})",
                                                   R"({"gift_id":"1","send_to":"robot-1"})"));
    EXPECT_EQ(table()->gameState(), GamePlay::kTable);
}

TEST_F(Gifts, AGivenGiftFliesToTheReceiversSlotWhenItsPictureIsKept) {
    const std::string kept = engine::FileUtils::getInstance().getWritablePath() + "gift2.png";
    // A picture left by an earlier run would let the gift fly at once and spoil the first half of
    // the test.
    std::filesystem::remove(kept);
    const char* given =
        R"({"en":"SEND_GIFTS_INFO","data":{"from":"me-1","to":"robot-1","gift":"/gifts/giftc1/gift2.png"}})";
    inject(given);
    EXPECT_EQ(harness.find("flyingGift"), nullptr) << "no picture kept yet";

    // Only the file name ties the kept picture to the gift, so a bundled picture copied under the
    // name gift2.png serves as the download. The same message, sent again, now starts the flight.
    std::filesystem::copy_file(engine::FileUtils::getInstance().fullPathForFilename("gift7.png"),
                               kept);
    inject(given);
    engine::Node* flying = harness.find("flyingGift");
    ASSERT_NE(flying, nullptr);
    Player* robot = table()->state.seats[1];
    // Read while the gift is still in the air, as the slot changes by the time it lands, within
    // the next 0.4 seconds.
    const engine::Texture2D* before = robot->giftPicture->getTexture();
    harness.advance(0.4);
    EXPECT_EQ(harness.find("flyingGift"), nullptr);
    EXPECT_NE(robot->giftPicture->getTexture(), before);

    // Nobody seated receives it: nothing flies, no seat changes.
    inject(
        R"({"en":"SEND_GIFTS_INFO","data":{"from":"me-1","to":"watcher-9","gift":"/gifts/giftc1/gift2.png"}})");
    EXPECT_EQ(harness.find("flyingGift"), nullptr);
    std::filesystem::remove(kept);
}

class Tip : public SocialTest {
  protected:
    DealerTipOverlay* tip() const { return table()->overlays.tip; }
    // Calls the handler directly instead of tapping, so a test can also press a disabled button
    // and see that the handler itself keeps the limits.
    void press(const char* name) { table()->tipOption(harness.find(name)); }
};

// The tip starts at 500 and moves in steps of 50, so ten presses reach the top of 1000 exactly.
// The bottom is 50, and the button that leads past an end is disabled there.
TEST_F(Tip, PlusAndMinusStopAtTheEnds) {
    table()->setGameState(GamePlay::kDealerTip);
    for (int i = 0; i < 10; ++i)
        press("TIP_PLUS");
    EXPECT_EQ(table()->state.tipAmount, 1000);
    EXPECT_EQ(tip()->amount()->getString(), "₹1000");
    EXPECT_FALSE(tip()->plusButton()->isEnabled());
    EXPECT_EQ(tip()->plusButton()->getOpacity(), 150);
    press("TIP_PLUS");
    EXPECT_EQ(table()->state.tipAmount, 1000) << "no step past the top";
    // Eighteen steps take off 900 and leave 100, one step above the bottom, where minus must still
    // work. The next press reaches 50 and disables it.
    for (int i = 0; i < 18; ++i)
        press("TIP_MINUS");
    EXPECT_EQ(table()->state.tipAmount, 100);
    EXPECT_TRUE(tip()->minusButton()->isEnabled());
    press("TIP_MINUS");
    EXPECT_EQ(table()->state.tipAmount, 50);
    EXPECT_FALSE(tip()->minusButton()->isEnabled());
    EXPECT_TRUE(tip()->plusButton()->isEnabled());
}

// One plus makes the tip 550, so 549 chips are one too few. The refusal keeps the chosen amount:
// the second attempt sends 550 without another plus. Only a paid tip sets it back to 500.
TEST_F(Tip, ATipIsPaidOnlyWithEnoughChipsAndStartsOverAtFiveHundred) {
    ASSERT_TRUE(harness.tap(table()->nodes.dealer));
    ASSERT_EQ(table()->gameState(), GamePlay::kDealerTip);
    press("TIP_PLUS");
    io()->setMyChips(549);
    press("TIP_SENT");
    EXPECT_THAT(allSent("SDT"), IsEmpty());
    EXPECT_EQ(table()->gameState(), GamePlay::kLowChips);

    table()->lowChipsBtnOptionCallBack(harness.find("back"));
    io()->setMyChips(550);
    table()->setGameState(GamePlay::kDealerTip);
    press("TIP_SENT");
    EXPECT_THAT(allSent("SDT"),
                ElementsAre(R"({"chips":"550","roomId":"room-1","sno":"1","uid":"me-1"})"));
    EXPECT_EQ(table()->state.tipAmount, 500);
    EXPECT_EQ(tip()->amount()->getString(), "₹500");
    EXPECT_TRUE(hostCalled("kochavaTracting(Dealer_tip)"));
    EXPECT_EQ(table()->gameState(), GamePlay::kTable);
}

TEST_F(Tip, TheDealerThanksTheTippingSeatWithEightFramesTwice) {
    const std::string name = table()->state.seats[1]->nameLabel->getString();
    inject(R"({"en":"DT","data":{"chips":200,"sno":2,"id":"robot-1"}})");
    // The checks fall at 0.2, 1.4 and 1.8 seconds. Two rounds of 0.8 end at 1.6, so the second
    // check is inside the second round and the third is after it.
    harness.advance(0.2);
    EXPECT_EQ(table()->nodes.dealerMessage->getString(), name + " thanks for tip.");
    EXPECT_NE(harness.find("tipAnimation"), nullptr);
    harness.advance(1.2);
    EXPECT_NE(harness.find("tipAnimation"), nullptr) << "two rounds of 0.8 s";
    harness.advance(0.4);
    EXPECT_EQ(harness.find("tipAnimation"), nullptr);
    inject(R"({"en":"DT","data":{"chips":200}})");
    EXPECT_EQ(harness.find("tipAnimation"), nullptr) << "no seat, no thanks";
}

class Invite : public SocialTest {};

TEST_F(Invite, CheckedFriendsGetAnInvitationAndOnePushWhoseFieldsSurviveAnyName) {
    // Quotes, a backslash, line and tab characters and a brace would all break JSON that is joined
    // together from raw strings. The facebookID below carries quotes for the same reason.
    const std::string name = "Ann \"the\" \\ Ace\n\t}";
    gc()->setStringForKey("facebookName", name);
    gc()->setStringForKey("facebookID", "fb-\"1\"");
    // Put in unescaped, this id would close its string and add a field x. The count of two fields
    // in each message below would then fail.
    io()->currentRoom.roomId = "room\",\"x\":\"1";
    table()->inviteBtnCallBack(nullptr);
    ASSERT_EQ(table()->gameState(), GamePlay::kInvite);
    const std::vector<engine::CheckBox*>& boxes = table()->overlays.invite->boxes();
    boxes[0]->setSelected(true);
    boxes[1]->setSelected(true);
    harness.step();
    ASSERT_TRUE(harness.tap("sendReq"));

    const std::vector<std::string> sent = allSent("SNTF");
    ASSERT_EQ(sent.size(), 2u);
    const char* friends[] = {"f1", "f2"};
    for (size_t i = 0; i < sent.size(); ++i) {
        const picojson::value data = parse(sent[i]);
        EXPECT_EQ(data.get("frndid").to_str(), friends[i]);
        // The msg property is a string that itself holds JSON, so it is parsed a second time. The
        // name and room id must survive both layers of escaping.
        const picojson::value message = parse(data.get("property").get("msg").to_str());
        EXPECT_EQ(message.get<picojson::object>().size(), 2u);
        EXPECT_EQ(message.get("msg").to_str(), name);
        EXPECT_EQ(message.get("room_id").to_str(), io()->currentRoom.roomId);
    }
    EXPECT_FALSE(boxes[0]->isSelected());
    // Each friend gets a separate SNTF request, but a single push carries both push ids, in the
    // order of the friends.
    ASSERT_EQ(pushes->size(), 1u);
    const picojson::value push = parse(pushes->front());
    EXPECT_EQ(push.get("contents").get("en").to_str(), name + " invites you to play 3Patti");
    const picojson::array& ids = push.get("include_player_ids").get<picojson::array>();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].to_str(), "push-1");
    EXPECT_EQ(ids[1].to_str(), "push-2");
    EXPECT_EQ(push.get("data").get("user_name").to_str(), name);
    EXPECT_EQ(push.get("data").get("oparations").to_str(), "invitations");
    EXPECT_EQ(push.get("data").get("user_id").to_str(), "fb-\"1\"");
    EXPECT_EQ(push.get("data").get<picojson::object>().size(), 3u);

    // Sending doesn't close the invite screen. It closes when the server's SNTF reply arrives.
    EXPECT_EQ(table()->gameState(), GamePlay::kInvite);
    inject(R"({"en":"SNTF","data":{"nid":"n1","frndid":"f2"}})");
    EXPECT_EQ(table()->gameState(), GamePlay::kTable);
}

TEST_F(Invite, NothingIsSentWithoutACheckedFriend) {
    table()->inviteBtnCallBack(nullptr);
    table()->inviteFrndOption(harness.find("sendReq"));
    EXPECT_THAT(allSent("SNTF"), IsEmpty());
    EXPECT_THAT(*pushes, IsEmpty());
}

class Notices : public SocialTest {};

// "Twelve Chars" is exactly 12 characters and stays whole; "Thirteen Char" has 13 and is cut to 12
// plus dots. PN carries only ids, so its name comes from friendsData, while OFN brings the name
// itself.
TEST_F(Notices, FriendNamesAreCutAfterTwelveCharacters) {
    gc()->friendsData = {Friends("f12", "Twelve Chars"), Friends("f13", "Thirteen Char")};
    inject(R"({"en":"PN","data":{"senderId":"f12","receiverId":"me-1"}})");
    EXPECT_EQ(noticeText(), "Twelve Chars invite to play with him.");
    // Four seconds clear each banner, so that the next check can't read the text of the previous
    // one.
    harness.advance(4);
    EXPECT_EQ(noticeText(), "") << "the banner goes away";
    inject(R"({"en":"PN","data":{"senderId":"f13","receiverId":"me-1"}})");
    EXPECT_EQ(noticeText(), "Thirteen Cha... invite to play with him.");
    harness.advance(4);
    // An invitation addressed to another user must not show a banner here.
    inject(R"({"en":"PN","data":{"senderId":"f12","receiverId":"someone-else"}})");
    EXPECT_EQ(noticeText(), "");

    inject(R"({"en":"OFN","data":{"un":"Thirteen Char","id":"f13","on_off":1}})");
    EXPECT_EQ(noticeText(), "Thirteen Cha... is online");
    harness.advance(4);
    inject(R"({"en":"OFN","data":{"un":"Twelve Chars","id":"f12","on_off":0}})");
    EXPECT_EQ(noticeText(), "Twelve Chars is offline");
    harness.advance(4);
    inject(R"({"en":"OFN"})");
    EXPECT_EQ(noticeText(), "") << "a notice about nobody is dropped";
}

}  // namespace
