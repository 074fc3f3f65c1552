/*
 * Turns a list of players into a scrolling board with one row for each. The constructor sizes the
 * list from the number of entries and calls createRow, which adds the row to the list and returns
 * its parts to be kept in rows. The place in the list, and not entry.rank, picks the panel, the
 * medal and the photo's cache name, so the entries have to arrive already sorted. rank is merely
 * printed.
 */
#include "lobby/overlays/LeaderBoardOverlay.h"

#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "lobby/ChipsFormat.h"
#include "lobby/overlays/BoardPanel.h"
#include "net/RemoteSprite.h"

namespace {
// Used both for the height of the list's content and for the step between rows, which keeps the
// two in agreement.
constexpr float kRowHeight = 90;
constexpr float kPhotoScale = 0.6f;
const char* const kPodiumPanels[3] = {"goldPanel.png", "silvarPanel.png", "bronzePanel.png"};
const char* const kMedals[3] = {"goldMedal.png", "silvarMedal.png", "bronzeMedal.png"};
}  // namespace

std::string LeaderBoardOverlay::cacheName(int number) {
    return "leaderBoard" + std::to_string(number) + ".png";
}

std::string LeaderBoardOverlay::photoUrl(const std::string& serverAddress,
                                         const std::string& userId, int number) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    const bool cached = files.isFileExist(files.getWritablePath() + cacheName(number));
    // For row 2 and user "u7" the address ends in "/leaderBoard2.png" when that file is in the
    // writable folder, and in "/u7.png" when it is not.
    return serverAddress + "/" + (cached ? cacheName(number) : userId + ".png");
}

LeaderBoardOverlay* LeaderBoardOverlay::create(const std::vector<LeaderBoardEntry>& entries,
                                               const std::string& serverAddress,
                                               const ButtonCallback& onClose) {
    auto* overlay = new LeaderBoardOverlay(entries, serverAddress, onClose);
    overlay->autorelease();
    return overlay;
}

// Parked, so the closed overlay waits at kParkedX and open moves it back to 0. The list must be
// built and sized before the rows, since createRow adds to it.
LeaderBoardOverlay::LeaderBoardOverlay(const std::vector<LeaderBoardEntry>& entries,
                                       const std::string& serverAddress,
                                       const ButtonCallback& onClose)
    : LobbyOverlay(true) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* panel = addBoardPanel(this);
    closeButton = addCloseButton(addPanelMenu(panel), panel, onClose);
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("leadeboardTitle.png");
    title->setPosition(visible.width / 2, visible.height / 2 + 300);
    // Added to the overlay and not to the panel, so the title does not take part in the panel's
    // growing.
    addChild(title);

    const float innerHeight = kRowHeight * entries.size();
    list = engine::ScrollView::create();
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setScrollBarOpacity(0);
    list->setContentSize(engine::Size(800, 480));
    list->setInnerContainerSize(engine::Size(500, innerHeight));
    list->setPosition(0, 30);
    panel->addChild(list);
    // A short list: the container grows to the view's height and the rows keep to its top.
    const float top = list->getInnerContainerSize().height - innerHeight;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Three entries need 270; in a container grown to 480, top is 210 and the rows lie at 430,
        // 340 and 250. Ten entries fill 900, top is 0 and the rows run from 850 down to 40. With
        // no entries the loop does not run and rows stays empty.
        const float y = top + static_cast<int>(innerHeight - 50) - kRowHeight * i;
        rows.push_back(createRow(entries[i], static_cast<int>(i), y, serverAddress));
    }
    list->jumpToTop();
}

// Places the parts in a chain: the photo from the rank label, the name from the photo, the coin
// from the name and the chips from the coin. Moving the rank therefore moves them all, while the
// medal is placed from the panel's own size. On a panel 800 wide the x positions are 70, 160, 250,
// 250 and 265.
LeaderBoardOverlay::Row LeaderBoardOverlay::createRow(const LeaderBoardEntry& entry, int index,
                                                      float y, const std::string& serverAddress) {
    Row row;
    row.panel = engine::Sprite::createWithSpriteFrameName(index < 3 ? kPodiumPanels[index]
                                                                    : "buyPanel.png");
    row.panel->setPosition(410, y);
    list->addChild(row.panel);
    const engine::Size size = row.panel->getContentSize();
    const engine::Color4B white(255, 255, 255, 255);

    row.rank = addText(row.panel, std::to_string(entry.rank) + ".", 25,
                       engine::Vec2(size.width / 2 - 330, size.height / 2));
    row.rank->setTextColor(white);

    // Cache names count rows from 1, so index 0 belongs to "leaderBoard1.png".
    const int number = index + 1;
    const engine::Vec2 photoAt(row.rank->getPositionX() + 90, row.rank->getPositionY());
    // The cache name passed here has to match the one photoUrl looks for, or a stored copy would
    // not be found again.
    row.photo = RemoteSprite::createWithURL(photoUrl(serverAddress, entry.userId, number),
                                            "player_male.png", engine::Vec2(106, 110), true,
                                            cacheName(number));
    // Without a sprite the row is still built and its photo stays null, so code that goes through
    // rows has to test for that.
    if (row.photo) {
        row.photo->setScale(kPhotoScale);
        row.photo->setPosition(photoAt);
        row.panel->addChild(row.photo);
    }
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("imgFrame.png");
    frame->setScale(kPhotoScale);
    frame->setPosition(photoAt);
    frame->setVisible(false);
    row.panel->addChild(frame);

    row.name = addText(row.panel, entry.name, 25, engine::Vec2(photoAt.x + 90, photoAt.y));
    // Anchored at its lower left corner, the name lies above this point and leaves the space
    // beneath it to the coin and the chips.
    row.name->setAnchorPoint(engine::Vec2(0, 0));
    row.name->setTextColor(white);
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("single_coin1.png");
    coin->setScale(kPhotoScale);
    coin->setPosition(row.name->getPositionX(), row.name->getPositionY() - 10);
    row.panel->addChild(coin);
    row.chips =
        engine::Label::createWithSystemFont("₹ " + chipsFormat(false, entry.chips), "arial", 25);
    row.chips->setAnchorPoint(engine::Vec2(0, 0.5f));
    row.chips->setTextColor(white);
    row.chips->setPosition(coin->getPositionX() + 15, coin->getPositionY() - 2);
    row.panel->addChild(row.chips);

    // The limit of three matches the length of kMedals and of kPodiumPanels; a higher index would
    // read past their ends.
    if (index < 3) {
        row.medal = engine::Sprite::createWithSpriteFrameName(kMedals[index]);
        row.medal->setPosition(size.width / 2 + 175, size.height / 2 + 10);
        row.panel->addChild(row.medal);
    }
    return row;
}
