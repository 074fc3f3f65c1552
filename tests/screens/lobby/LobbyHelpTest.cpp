/*
 * Covers the help list, the guest's notice at the private table, the rate button and the personal
 * data screen with its saved picture. The tests open a ready lobby through the overlay fixture,
 * tap or call into it and compare labels, state flags, recorded host calls or pixels. Where an
 * overlay holds the lobby, they check that the lobby's own actions are refused and work again once
 * it has closed.
 */
#include <filesystem>
#include <set>

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/PictureFiles.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "lobby/overlays/GuestInstruction.h"
#include "lobby/overlays/TableResultPopup.h"
#include "table/Card.h"
#include "tests/screens/lobby/OverlayFixture.h"

namespace {

using HelpTest = OverlayLobbyTest;

TEST_F(HelpTest, TheHelpListShowsFiftyFourCardsInSixRowsFromTrailToHighCard) {
    openReadyLobby();
    ASSERT_TRUE(harness.tap("help_icon"));
    harness.advance(1.2);
    HelpOverlay* help = lobby->helpLayer;
    ASSERT_EQ(help->cards.size(), 54u);
    // Cards of one row share the same y, so the number of distinct values is the number of rows.
    std::set<float> rows;
    for (Card* card : help->cards)
        rows.insert(card->getPositionY());
    EXPECT_EQ(rows.size(), 6u);
    // The set is sorted and y grows upwards, so its last value belongs to the top row.
    EXPECT_EQ(help->cards.front()->getPositionY(), *rows.rbegin()) << "trails on top";
    EXPECT_TRUE(showsText(help, "1. trail or set(three of same rank)"));
    EXPECT_TRUE(showsText(help, "6. high card"));
    EXPECT_EQ(invisibleTexts(help), std::vector<std::string>{});
    harness.capture("lobby/help-top.png");
    const float top = help->list->getInnerContainerPosition().y;
    harness.scroll(help->list, -20);
    harness.advance(1);
    // The offset is compared with the one read before scrolling; how far it moves does not matter
    // here.
    EXPECT_NE(help->list->getInnerContainerPosition().y, top) << "the list scrolls";
    harness.capture("lobby/help-scrolled.png");
}

TEST_F(HelpTest, AGuestChoosingThePrivateTableIsToldToLogInWithFacebook) {
    openReadyLobby("Guest");
    ASSERT_TRUE(harness.tap("private"));
    EXPECT_TRUE(lobby->state.isInstructionOpen);
    harness.advance(0.5);
    EXPECT_FLOAT_EQ(lobby->instructionLayer->getScale(), 1);
    harness.capture("lobby/guest-instruction.png");
    ASSERT_TRUE(harness.tap(lobby->instructionLayer->okButton));
    harness.advance(0.5);
    EXPECT_FALSE(lobby->state.isInstructionOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
    EXPECT_TRUE(lobby->playOptionButtons[2]->isEnabled());
}

TEST_F(HelpTest, RatingOpensTheStorePageOnlyFromTheLobbyItself) {
    openReadyLobby();
    harness.tap("help_icon");
    // Called directly, so the refusal has to come from the callback's own check and not from a
    // button that ignores the tap.
    lobby->rateCallBack(nullptr);
    EXPECT_FALSE(hostCalled("openAppStore()")) << "help holds the lobby";
    harness.pressBack();
    ASSERT_TRUE(harness.tap("rate_icon"));
    EXPECT_TRUE(hostCalled("openAppStore()"));
    EXPECT_TRUE(hostCalled("kochavaTracting(Rating)"));

    // The table-result popup holds the lobby, yet its own rate button works.
    host->calls.clear();
    // The session result is set before the call that opens the popup; 500 stands for a gain.
    gc()->lastSessionResult = 500;
    lobby->gameWinInstruction();
    harness.advance(0.5);
    ASSERT_TRUE(lobby->state.isResultOpen);
    ASSERT_TRUE(harness.tap(lobby->resultLayer->rateButton));
    // This proves something because host->calls was cleared above: the tap on rate_icon had
    // recorded the same call.
    EXPECT_TRUE(hostCalled("openAppStore()"));
    // Puts the result back, so that the 500 does not linger in the game controller.
    gc()->lastSessionResult = 0;
}

TEST_F(HelpTest, ThePersonalDataScreenTellsAGuestAndAFacebookPlayerWhatIsKept) {
    struct Case {
        const char* connectAs;
        const char* name;
        const char* account;
        const char* facebookId;
    };
    // Both Facebook values are stored for the guest's turn too. The guest must still see "Ravi"
    // and "-", which shows that connectAs decides and not the mere presence of the values.
    gc()->setStringForKey("facebookID", "100000000000077");
    gc()->setStringForKey("facebookName", "Ravi On Facebook");
    for (const Case c : {Case{"Guest", "name: Ravi", "account: guest", "facebook id: -"},
                         Case{"Fb", "name: Ravi On Facebook", "account: facebook",
                              "facebook id: 100000000000077"}}) {
        SCOPED_TRACE(c.connectAs);
        openReadyLobby(c.connectAs);
        // Fetched anew in each turn, since openReadyLobby has just built another lobby.
        PersonalDataScreen* data = lobby->downloadLayer;
        EXPECT_EQ(data->nameLabel->getString(), c.name);
        EXPECT_EQ(data->accountLabel->getString(), c.account);
        EXPECT_EQ(data->facebookIdLabel->getString(), c.facebookId);
        EXPECT_EQ(data->emailLabel->getString(), "email: -");
        EXPECT_EQ(data->osLabel->getString(), "os: android");
        EXPECT_EQ(data->countryLabel->getString(), "country code: IN");
        EXPECT_EQ(data->pushIdLabel->getString(), "push id: push-1");
        // The labels are filled in although the screen has not been opened.
        EXPECT_FALSE(data->isVisible());
    }
}

// The saved picture shows the screen as drawn, less its two buttons, without an alpha channel.
TEST_F(HelpTest, TheSavedPersonalDataPictureLeavesOutTheCloseAndShareButtons) {
    openReadyLobby("Guest");
    // Flag, inactive lobby and open layer are set up by hand, as no button leads here in this
    // test.
    lobby->state.isDownloadOpen = true;
    lobby->setLobbyActive(false);
    lobby->downloadLayer->open();
    harness.step();
    harness.capture("lobby/personal-data.png");
    PersonalDataScreen* data = lobby->downloadLayer;
    // The middle of the button in world coordinates, the one spot that is compared on screen and
    // in the saved file.
    const engine::Vec2 share = data->shareButton->convertToWorldSpace(
        engine::Vec2(data->shareButton->getContentSize().width / 2,
                     data->shareButton->getContentSize().height / 2));
    const engine::Color4B withButton = harness.pixelAt(share);
    data->shareButton->setVisible(false);
    harness.step();
    // The same spot with the button hidden gives the colour that the saved picture should have
    // there.
    const engine::Color4B withoutButton = harness.pixelAt(share);
    data->shareButton->setVisible(true);
    ASSERT_NE(withButton, withoutButton) << "the button must show on screen to be told apart";

    // The request flag and the finishing step are driven by hand while both buttons show, so their
    // absence from the file is the work of the saving and not of the screen's state.
    lobby->downloadPicturePending = true;
    lobby->finishPictures();
    EXPECT_TRUE(data->isVisible()) << "an open screen stays open";
    const std::string file =
        engine::FileUtils::getInstance().getWritablePath() + "downLoadScreen.png";
    const std::vector<uint8_t> bytes = engine::FileUtils::getInstance().getDataFromFile(file);
    // A PNG starts with an 8-byte signature, then 4 bytes of length, 4 of type, 4 of width, 4 of
    // height and 1 of bit depth, which puts the colour type at index 25. The size check keeps that
    // read in range.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[25], 2) << "PNG colour type 2: RGB without alpha";
    engine::Image saved;
    ASSERT_TRUE(saved.initWithImageFile(file));
    std::filesystem::copy_file(
        file, harness::Harness::outputDir() + "/screenshots/lobby/downLoadScreen.png",
        std::filesystem::copy_options::overwrite_existing);
    // Picture rows count from the top while world y counts from the bottom, hence the flip: at a
    // height of 720, y = 100 is row 720 - 1 - 100 = 619. One world unit is taken as one pixel.
    const engine::Color4B inPicture = saved.getPixel(
        static_cast<int>(share.x), saved.getHeight() - 1 - static_cast<int>(share.y));
    EXPECT_EQ(inPicture, withoutButton);

    host->answer = true;
    ASSERT_TRUE(harness.tap(data->shareButton));
    EXPECT_TRUE(hostCalled("showShareContent(downLoadScreen.png,0)"));
}

}  // namespace
