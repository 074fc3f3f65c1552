/*
 * Opens the lobby with a result left in lastSessionResult and checks when the result popup is
 * built, what it says and how it closes. The result has to be set before openBonusLobby, whose
 * argument tells a return from a table (true) from a login (false). Closing makes the lobby active
 * again and parks the popup at scale 0.
 */
#include <string>

#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "tests/screens/lobby/BonusFixture.h"

namespace {

class TableResultTest : public BonusLobbyTest {};

TEST_F(TableResultTest, ResultOfTheLastStayIsShownOnce) {
    const struct {
        int result;
        const char* amount;  // as it follows the currency sign
        bool rateShown;
    } cases[] = {{-1234, "₹1,234 ", false}, {5000, "₹ 5,000 ", true}};
    // A loss of 1234 is written without its minus sign and with no space after the currency sign,
    // a win of 5000 with the space. The rate button comes with the win.
    for (const auto& c : cases) {
        gc()->lastSessionResult = c.result;
        ASSERT_NE(openBonusLobby(true), nullptr);
        TableResultPopup* popup = lobby->resultLayer;
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(lobby->state.isResultOpen);
        EXPECT_FALSE(lobby->state.isLobbyActive);
        EXPECT_TRUE(shown(popup->message));
        EXPECT_FLOAT_EQ(popup->panel()->getScale(), 1) << "full size at once";
        const std::string& text = popup->message->getString();
        EXPECT_NE(text.find(c.amount), std::string::npos) << text;
        EXPECT_EQ(text.find('-'), std::string::npos) << text;
        EXPECT_EQ(shown(popup->rateButton), c.rateShown);
        const float middle = popup->panel()->getContentSize().width / 2;
        // Beside the rate button ok stands 100 right of the middle, without it 200.
        EXPECT_FLOAT_EQ(popup->okButton->getPositionX(), middle + (c.rateShown ? 100 : 200));
        harness.advance(0.5);
        if (c.result < 0) harness.capture("lobby/table-result-loss.png");

        ASSERT_TRUE(harness.tap("ok_button"));
        EXPECT_FALSE(lobby->state.isResultOpen);
        EXPECT_TRUE(lobby->state.isLobbyActive);
        EXPECT_FALSE(shown(popup));
        EXPECT_FLOAT_EQ(popup->getPositionX(), LobbyOverlay::kParkedX);
        EXPECT_FLOAT_EQ(popup->panel()->getScale(), 0);
    }
}

TEST_F(TableResultTest, EvenStayOrLoginShowsNoResult) {
    gc()->lastSessionResult = 0;
    ASSERT_NE(openBonusLobby(true), nullptr);
    EXPECT_EQ(lobby->resultLayer, nullptr);
    EXPECT_FALSE(lobby->state.isResultOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);

    gc()->lastSessionResult = -1234;
    ASSERT_NE(openBonusLobby(false), nullptr);
    EXPECT_EQ(lobby->resultLayer, nullptr) << "only after a table";
}

}  // namespace
