/*
 * Builds a profile card: framed photo with a level star, name, chips, player id and a bar for the
 * progress to the next level. Level, progress and id are taken from the given facts, while the
 * name is left empty and the chips at zero, so both must be set afterwards. Edit icon and star are
 * children of the frame, and the level number is a child of the star, so they move and scale with
 * it. Whether the profile is editable decides if the photo reacts to taps.
 */
#include "lobby/overlays/ProfileOverlay.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressTimer.h"
#include "lobby/overlays/BoardPanel.h"

namespace {
// Photo button and frame share this scale, so that the frame keeps fitting the photo.
constexpr float kPhotoScale = 1.5f;
constexpr float kLineScale = 1.15f;
}  // namespace

ProfileOverlay* ProfileOverlay::create(const ProfileFacts& facts, const ButtonCallback& onPhoto,
                                       const ButtonCallback& onClose) {
    auto* overlay = new ProfileOverlay(facts, onPhoto, onClose);
    overlay->autorelease();
    return overlay;
}

ProfileOverlay::ProfileOverlay(const ProfileFacts& facts, const ButtonCallback& onPhoto,
                               const ButtonCallback& onClose)
    : LobbyOverlay(false) {
    panelSprite = addBoardPanel(this, 0);
    const engine::Size size = panelSprite->getContentSize();
    const float w = size.width, h = size.height;

    engine::Menu* menu = addPanelMenu(panelSprite);
    const engine::Vec2 photoAt(w / 2 - 250, h / 2 + 100);
    photoButton = addMenuButton(menu, "player_male.png", "player_male", photoAt, onPhoto);
    photoButton->setScale(kPhotoScale);
    closeButton = addCloseButton(menu, panelSprite, onClose);

    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("imgFrame.png");
    frame->setScale(kPhotoScale);
    frame->setPosition(photoAt);
    panelSprite->addChild(frame);
    // This size is unscaled, which is what the frame's children need, since the frame's scale of
    // 1.5 is applied to them as well. The edit icon thus appears at 0.6 times 1.5, or 0.9 of its
    // own size.
    const engine::Size frameSize = frame->getContentSize();
    editIcon = engine::Sprite::createWithSpriteFrameName("editIcon.png");
    editIcon->setScale(0.6f);
    editIcon->setPosition(-5, frameSize.height - 5);
    frame->addChild(editIcon);
    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("star.png");
    star->setPosition(frameSize.width - 5, frameSize.height - 5);
    frame->addChild(star);
    const engine::Size starSize = star->getContentSize();
    // Centred in the star by half its content size. The frame's scale reaches down to this label,
    // so size 15 looks like 22.5 on the panel.
    levelLabel = addText(star, std::to_string(facts.level), 15,
                         engine::Vec2(starSize.width / 2, starSize.height / 2));
    levelLabel->setTextColor(engine::Color4B(0, 0, 0, 255));
    // For a profile that cannot be edited the photo stays visible, but it no longer reacts and
    // loses its edit icon.
    if (!facts.editable) {
        photoButton->setEnabled(false);
        editIcon->setVisible(false);
    }

    const engine::Vec2 nameAt(w / 2 - 50, h / 2 + 150);
    nameLabel = addText(panelSprite, "", 35, nameAt);
    // With the left middle as anchor, a name set later starts at the same x and grows to the right
    // along its line.
    nameLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    engine::Sprite* nameLine = engine::Sprite::createWithSpriteFrameName("line1.png");
    nameLine->setScale(kLineScale);
    nameLine->setPosition(nameAt.x + 190, nameAt.y - 20);
    panelSprite->addChild(nameLine);

    const engine::Vec2 chipsAt(nameAt.x, nameAt.y - 80);
    addText(panelSprite, "chips: ", 35, chipsAt)->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The amount is a label apart from the "chips: " caption, so it can change alone. It starts a
    // fixed 80 to the right, so a longer caption would need a larger offset.
    chipsLabel = engine::Label::createWithSystemFont(" ₹ 0", "arial", 35);
    chipsLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    chipsLabel->setPosition(chipsAt.x + 80, chipsAt.y);
    panelSprite->addChild(chipsLabel);
    engine::Sprite* chipsLine = engine::Sprite::createWithSpriteFrameName("line2.png");
    chipsLine->setScale(kLineScale);
    chipsLine->setPosition(chipsLabel->getPositionX() + 110, chipsAt.y - 20);
    panelSprite->addChild(chipsLine);

    playerIdLabel =
        addText(panelSprite, "PLAYER ID: " + facts.playerKey, 25, engine::Vec2(w / 2, 50));
    // Reads the panel's size and adds to it, so it can run only after the panel is made.
    addLevelBar(facts);
}

void ProfileOverlay::addLevelBar(const ProfileFacts& facts) {
    const engine::Size size = panelSprite->getContentSize();
    engine::Sprite* track = engine::Sprite::create("loding_1_penal.png");
    track->setPosition(size.width / 2, size.height / 2 - 150);
    panelSprite->addChild(track);
    const engine::Size trackSize = track->getContentSize();
    levelBar = engine::ProgressTimer::create(
        engine::Sprite::createWithSpriteFrameName("loding_2_penal.png"));
    levelBar->setType(engine::ProgressTimer::Type::BAR);
    // A midpoint at x = 0 with a change rate of 1 in x and 0 in y makes the bar grow from its left
    // edge at full height. A percentage of 40 shows the left 40 percent of the picture.
    levelBar->setMidpoint(engine::Vec2(0, 0));
    levelBar->setBarChangeRate(engine::Vec2(1, 0));
    levelBar->setPosition(trackSize.width / 2, trackSize.height / 2);
    levelBar->setPercentage(facts.levelPercent);
    // As a child of the track, the bar is centred by the track's own size and follows it when it
    // is moved.
    track->addChild(levelBar);

    const engine::Vec2 barAt = track->getPosition();
    addText(panelSprite, "current\nlevel-" + std::to_string(facts.level), 35,
            engine::Vec2(barAt.x - 300, barAt.y));
    // The next level is simply the current one plus 1, with no upper limit: level 7 shows
    // "level-8". Anchored at the left, this text grows away from the bar as the number gets
    // longer.
    addText(panelSprite, " next\nlevel-" + std::to_string(facts.level + 1), 35,
            engine::Vec2(barAt.x + 230, barAt.y))
        ->setAnchorPoint(engine::Vec2(0, 0.5f));
}
