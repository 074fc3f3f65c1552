// The table chat: own quick lines kept across visits, what is sent for a line or a typed text,
// the bubbles of whoever talks, the bounded history (bubbles only while open) and private
// messages.

#include <gmock/gmock.h>

#include <map>

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "table/Player.h"
#include "table/overlays/ChatOverlay.h"
#include "table/overlays/ProfileCards.h"
#include "tests/screens/table/SocialFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The keys stand in the order in which the client sends them, because the tests compare whole
// strings.
constexpr const char* kMsgData = R"({"msg":"%s","receiverId":"%s","roomId":"room-1","type":"%s"})";

std::string msgData(const std::string& text, const std::string& receiver, const char* type) {
    // Longer results would be cut at 255 characters. The text is inserted as it is, so quotes in
    // it must already be escaped by the caller.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, kMsgData, text.c_str(), receiver.c_str(), type);
    return buffer;
}

class Chat : public SocialTest {
  protected:
    ChatOverlay* chat() const { return table()->overlays.chat; }
    void openChat() {
        table()->chatBtnCallBAck(nullptr);
        // A failing ASSERT in a helper ends just the helper; the test goes on, and its later
        // checks fail as well.
        ASSERT_EQ(table()->gameState(), GamePlay::kChat);
    }
    int quickItems() const {
        int items = 0;
        for (engine::Node* node : harness.findAll("quickMessage"))
            items += node->getParent() && shown(node) ? 1 : 0;
        return items;
    }
};

TEST_F(Chat, OwnQuickLinesAreKeptAfterTheSevenFixedOnesAcrossVisits) {
    openChat();
    // Five lines are typed and the empty one is dropped, so four are stored, the last as "msg4".
    // With the seven fixed lines this makes 11.
    for (const char* line : {"GOOD LUCK", "", "SEE YOU", "BRAVO", "ONE MORE"}) {
        typeInto(chat()->addBox(), line);
        EXPECT_TRUE(shown(chat()->addCover())) << "the cover returns after each line";
    }
    EXPECT_EQ(gc()->getIntegerForKey("noOfMsgAdded", 0), 4) << "the empty line was not kept";
    EXPECT_EQ(gc()->getStringForKey("msg4", ""), "ONE MORE");
    EXPECT_EQ(table()->social.quickMessages.size(), 11u);
    EXPECT_THAT(sentCodes(), IsEmpty()) << "adding a line sends nothing";

    // The new table must rebuild its list from the stored keys, as nothing is typed again before
    // the lines are compared.
    reopenTable();
    const std::vector<std::string>& lines = table()->social.quickMessages;
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "i love 3patti");
    EXPECT_EQ(lines[6], "hi all!");
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 7, lines.end()),
                ElementsAre("GOOD LUCK", "SEE YOU", "BRAVO", "ONE MORE"));
    openChat();
    // Each line takes 80 and the list 10 more: 80 * 11 + 10 = 890.
    EXPECT_EQ(chat()->quickList()->getInnerContainerSize().height, 80 * 11 + 10);
}

TEST_F(Chat, EditingTheNewLineBoxHidesItsCover) {
    openChat();
    // Opening the keyboard is enough to hide the cover; no text has to be entered.
    chat()->addBox()->openKeyboard();
    EXPECT_FALSE(shown(chat()->addCover()));
}

TEST_F(Chat, AQuickLineOrATypedTextIsSentAndGoesToTheHistoryAsOwn) {
    openChat();
    // The second item of the list, "please play fast". Activating it sends the line and closes the
    // chat in one step, so the chat is opened again below.
    auto* line = dynamic_cast<engine::MenuItem*>(harness.findAll("quickMessage").at(1));
    ASSERT_NE(line, nullptr);
    line->activate();
    EXPECT_EQ(table()->gameState(), GamePlay::kTable);
    // An empty receiver with the type NORMAL addresses the whole table.
    EXPECT_EQ(lastSent("SENDMSG"), msgData("please play fast", "", "NORMAL"));

    socket()->clearEmitted();
    openChat();
    typeInto(chat()->chatBox(), "");
    EXPECT_THAT(sentCodes(), IsEmpty()) << "an empty text is not sent";
    EXPECT_EQ(table()->gameState(), GamePlay::kChat);
    typeInto(chat()->chatBox(), "say \"hi\"");
    // Typed text is turned into capitals. Its quotes are escaped in the message but stand plain in
    // the history, so escaping must happen on sending and not before the text is stored.
    EXPECT_EQ(lastSent("SENDMSG"), msgData("SAY \\\"HI\\\"", "", "NORMAL"));
    EXPECT_EQ(chat()->chatBox()->getText(), "");
    EXPECT_EQ(table()->gameState(), GamePlay::kTable);
    EXPECT_THAT(table()->social.chatTexts,
                ElementsAre("you:\nplease play fast", "you:\nSAY \"HI\""));
    EXPECT_THAT(table()->social.chatFlags, ElementsAre(0, 0));
    // The history lives in the table's chatTexts and chatFlags, which grow while the chat is
    // closed. The bubbles are built from them when it opens.
    EXPECT_EQ(chat()->historySize(), 0u) << "a closed chat holds no bubbles";
    openChat();
    ASSERT_EQ(chat()->historySize(), 2u);
    EXPECT_EQ(chat()->history()->getChildren().back()->getPositionX(), 350) << "own, right";
}

TEST_F(Chat, AMessagePopsTheSendersSeatAndOnlyOthersGoToTheHistory) {
    inject(R"({"en":"SENDMSG","data":{"msg":"hello all","type":"NORMAL","senderId":"robot-1"}})");
    // 0.3 s let the bubble grow to its full scale of 1; the other seat's bubble stays at 0.
    harness.advance(0.3);
    Player* robot = table()->state.seats[1];
    EXPECT_FLOAT_EQ(robot->chatBubble->getScale(), 1);
    EXPECT_EQ(robot->chatText->getString(), "hello all");
    EXPECT_FLOAT_EQ(table()->state.seats[0]->chatBubble->getScale(), 0);
    EXPECT_THAT(table()->social.chatTexts, ElementsAre("Robo1:\nhello all"));
    EXPECT_THAT(table()->social.chatFlags, ElementsAre(1));

    // The server repeats the player's own message to the whole table.
    inject(R"({"en":"SENDMSG","data":{"msg":"mine","type":"NORMAL","senderId":"me-1"}})");
    harness.advance(0.3);
    EXPECT_EQ(table()->state.seats[0]->chatText->getString(), "mine");
    // The own line entered the history when it was sent, so adding the server's copy would show it
    // twice. The copy still pops the own bubble.
    EXPECT_EQ(table()->social.chatTexts.size(), 1u);

    // Somebody watching has no seat to pop, but is read.
    inject(R"({"en":"SENDMSG","data":{"msg":"psst","type":"NORMAL","senderId":"watcher-9"}})");
    EXPECT_EQ(table()->social.chatTexts.size(), 2u);
}

TEST_F(Chat, TheHistoryKeepsTheLastHundredMessagesWithoutRebuilding) {
    openChat();
    // Even numbers are the player's own lines (flag 0, right side), odd ones another's (flag 1,
    // left side).
    for (int i = 0; i < 60; ++i)
        table()->updatechatHistory("line " + std::to_string(i), i % 2 == 0);
    // The reference keeps the bubble alive. If the list were rebuilt, a new bubble could otherwise
    // take the same address and the search would wrongly succeed.
    const engine::RefPtr<engine::Node> kept = chat()->history()->getChildren().back();
    table()->updatechatHistory("line 60", true);
    const std::vector<engine::Node*>& after = chat()->history()->getChildren();
    EXPECT_NE(std::find(after.begin(), after.end(), kept.get()), after.end())
        << "a message adds a bubble; the others stay";
    for (int i = 61; i < 250; ++i)
        table()->updatechatHistory("line " + std::to_string(i), i % 2 == 0);
    EXPECT_EQ(table()->social.chatTexts.size(), GamePlay::kChatHistoryLimit);
    // 250 lines were added, 0 to 249, and the limit of 100 leaves 150 to 249.
    EXPECT_EQ(table()->social.chatTexts.front(), "line 150");
    EXPECT_EQ(table()->social.chatTexts.back(), "line 249");
    EXPECT_EQ(table()->social.chatFlags.front(), 0);
    EXPECT_EQ(chat()->historySize(), GamePlay::kChatHistoryLimit);
    EXPECT_EQ(chat()->history()->getChildrenCount(), GamePlay::kChatHistoryLimit);
    // A line takes 155, so 100 lines need 15500.
    EXPECT_EQ(chat()->history()->getInnerContainerSize().height, 155 * 100);
    // Own lines stand to the right, the others' to the left; the newest is at the bottom.
    const std::vector<engine::Node*>& bubbles = chat()->history()->getChildren();
    float lowest = 1e9f;
    for (engine::Node* bubble : bubbles)
        lowest = std::min(lowest, bubble->getPositionY());
    EXPECT_EQ(bubbles.back()->getPositionY(), lowest);
    EXPECT_EQ(bubbles.back()->getPositionX(), 200) << "line 249 is another's";
    EXPECT_EQ(bubbles[bubbles.size() - 2]->getPositionX(), 350);
}

// Opening on a full history builds the newest bubbles at once and the older ones a few a
// frame, each in its place; lines that come and go meanwhile keep the order.
TEST_F(Chat, AFullHistoryOpensWithItsNewestBubblesAndBuildsTheOlderOnesInTheNextFrames) {
    for (int i = 0; i < 100; ++i)
        table()->updatechatHistory("line " + std::to_string(i), i % 2 == 0);
    openChat();
    engine::ScrollView* list = chat()->history();
    // historySize counts lines whose bubbles are still to be built, while the list's children are
    // just those built so far.
    EXPECT_EQ(chat()->historySize(), 100u);
    EXPECT_EQ(list->getChildrenCount(), ChatOverlay::kBubblesAFrame);
    EXPECT_EQ(list->getInnerContainerSize().height, 155 * 100) << "room for every line at once";

    // Added while older bubbles are still waiting. Whatever tracks the unbuilt ones has to allow
    // for the removal of the oldest line, or bubbles end up missing, doubled or out of order.
    table()->updatechatHistory("line 100", true);  // the oldest, line 0, goes
    harness.advance(0.5);
    ASSERT_EQ(list->getChildrenCount(), 100u);
    // The negative height as key sorts the bubbles from top to bottom. Two bubbles at one height
    // would share a key, which the size check below notices.
    std::map<float, std::string> byHeight;
    for (engine::Node* bubble : list->getChildren())
        byHeight[-bubble->getPositionY()] =
            static_cast<engine::Label*>(bubble->getChildren().front())->getString();
    ASSERT_EQ(byHeight.size(), 100u) << "two bubbles share a place";
    // The list is 15500 high and its first bubble stands 50 below the top, at 15450.
    EXPECT_EQ(byHeight.begin()->first, -(155 * 100 - 50)) << "the oldest at the top";
    EXPECT_EQ(byHeight.begin()->second, "line 1");
    EXPECT_EQ(byHeight.rbegin()->second, "line 100");
    int expected = 1;
    for (const auto& [height, text] : byHeight)
        EXPECT_EQ(text, "line " + std::to_string(expected++));
}

TEST_F(Chat, APrivateMessageGoesToTheSeatsUserAndShowsWhenDelivered) {
    ASSERT_TRUE(harness.tap(table()->state.seats[1]->background));
    ASSERT_EQ(table()->gameState(), GamePlay::kProfile);
    ProfileCards* cards = table()->overlays.profile;
    // An empty private text sends nothing and leaves the profile open, since the next line is
    // typed into the same box.
    typeInto(cards->privateBox(), "");
    EXPECT_THAT(allSent("SENDMSG"), IsEmpty());
    typeInto(cards->privateBox(), "just you");
    EXPECT_EQ(table()->gameState(), GamePlay::kTable);
    EXPECT_EQ(lastSent("SENDMSG"), msgData("JUST YOU", kRobot, "PRIVATE"));
    EXPECT_THAT(table()->social.chatTexts, IsEmpty()) << "shown once delivered";

    // The delivery note names no sender or receiver. It moves the message into the history, pops
    // the own seat's bubble and empties pendingPrivateMessage.
    inject(R"({"en":"SENDMSGD","data":{"msg":"JUST YOU","type":"PRIVATE"}})");
    harness.advance(0.3);
    EXPECT_EQ(table()->state.seats[0]->chatText->getString(), "JUST YOU");
    EXPECT_THAT(table()->social.chatTexts, ElementsAre("you:\nJUST YOU"));
    EXPECT_TRUE(table()->social.pendingPrivateMessage.empty());

    // Typed and sent with the send button, without the return key.
    socket()->clearEmitted();
    // The profile closed after the first message, so the seat has to be tapped again before the
    // box can be used.
    ASSERT_TRUE(harness.tap(table()->state.seats[1]->background));
    cards->privateBox()->openKeyboard();
    harness.typeText("again");
    ASSERT_TRUE(harness.tap(cards->sendButton()));
    EXPECT_EQ(lastSent("SENDMSG"), msgData("AGAIN", kRobot, "PRIVATE"));
    EXPECT_EQ(cards->privateBox()->getText(), "");
}

TEST_F(Chat, APrivateMessageFromAnotherSeatPopsItsBubble) {
    inject(
        R"({"en":"SENDMSG","data":{"msg":"psst","type":"PRIVATE","senderId":"robot-1","receiverId":"me-1"}})");
    // A private message pops the sender's seat, not the receiver's, and enters the history like a
    // public one.
    harness.advance(0.3);
    EXPECT_EQ(table()->state.seats[1]->chatText->getString(), "psst");
    EXPECT_THAT(table()->social.chatTexts, ElementsAre("Robo1:\npsst"));
}

}  // namespace
