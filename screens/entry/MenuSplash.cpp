/*
 * Builds the splash screen and sets its clocks going. The constructor hands the picture names to a
 * prefetcher, puts up the artwork, warms the fonts, and stores the language and the start-up
 * settings. After two seconds it schedules updateLoading, which then works through the file lists
 * defined here. A separate tagged delay of four seconds tells updateLoading when it may leave. The
 * order of the lists matters, because both the loader and the prefetcher address files by
 * position.
 */
#include "screens/entry/MenuSplash.h"

#include "app/GameController.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/services/DeviceLanguage.h"
#include "screens/common/ScreenFaces.h"
#include "screens/entry/PicturePrefetch.h"

namespace {
// leave() unschedules the loader with the same text written out, so the two must stay equal or
// updateLoading would keep running after the scene change.
constexpr const char* kLoadingKey = "updateLoading";
}

// updateLoading turns its call counter into a position across the four lists. With 15 pictures, 2
// sheets, 2 music files and 3 effects, counts 0 to 14 are pictures, 15 and 16 sheets, 17 and 18
// music, 19 to 21 effects, and from 22 on it waits to leave.
const std::vector<std::string> MenuSplash::imageList = {
    "card.png",          "spriteSheet.png",      "leadeboard_penal.png", "table1.png",
    "table2.png",        "table3.png",           "table4.png",           "table5.png",
    "3pattiOption1.png", "3pattiOption2.png",    "3pattiOption3.png",    "gamePlayBg2.png",
    "bonusPanel2.png",   "instructionPanel.png", "tournamentPenal.png"};
const std::vector<std::string> MenuSplash::nextScreenPictures = {
    "modeScreen.png", "chatMsg.png",   "chatMsgBlank.png", "Ace1.png",     "Ace2.png",
    "Ace3.png",       "chatPanel.png", "checkbox1.png",    "checkbox2.png", "gift7.png"};
// The pictures named like these sheets are in imageList, which is worked through first, so they
// have had their turn before the sheets are read.
const std::vector<std::string> MenuSplash::plistList = {"card.plist", "spriteSheet.plist"};
const std::vector<std::string> MenuSplash::bgmList = {"bgm_ingame_bg.mp3", "bgm_qxv.mp3"};
const std::vector<std::string> MenuSplash::sfxList = {"sfx_btn_press.mp3", "sfx_notification.mp3",
                                                      "sfx_card_drop.mp3"};

engine::Scene* MenuSplash::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(MenuSplash::create());
    return scene;
}

MenuSplash* MenuSplash::create() {
    auto* layer = new MenuSplash();
    layer->autorelease();
    return layer;
}

namespace {
// The joined order is a contract with the loader: imageList keeps its own indexes and the next
// screens' pictures follow. "chatMsg.png", at position 1 of its list, is therefore taken as 15 + 1
// = 16.
std::vector<std::string> prefetchList() {
    std::vector<std::string> files = MenuSplash::imageList;
    files.insert(files.end(), MenuSplash::nextScreenPictures.begin(),
                 MenuSplash::nextScreenPictures.end());
    return files;
}
}  // namespace

MenuSplash::MenuSplash() : _pictures(std::make_unique<PicturePrefetch>(prefetchList())) {
    reserveBigTextures();
    addPictures();
    std::vector<engine::FontFace> faces = screenFaces::entry();
    // lobby() is called twice, so it has to return a reference to one lasting list; two copies
    // would give iterators that do not belong together.
    faces.insert(faces.end(), screenFaces::lobby().begin(), screenFaces::lobby().end());
    addChild(engine::FontWarmer::create(std::move(faces), engine::FontWarmer::kPrintable, 16));
    GameController* controller = GameController::getInstance();
    controller->setAnalyticsOperation("Splash_screen");

    // Loading begins a second after the title artwork has replaced the logo, so slow frames do not
    // disturb that change.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(2), engine::CallFunc::create([this] {
                                     schedule([this](float dt) { updateLoading(dt); }, kLoadingKey);
                                 }),
                                 nullptr));
    // This action does nothing but last. While it runs, getActionByTag finds it and the splash
    // stays; stopping the layer's actions would end the minimum time early. It starts together
    // with the two-second delay, so the times overlap and do not add up.
    engine::Action* minimumTime = engine::DelayTime::create(4);
    minimumTime->setTag(kMinimumTimeTag);
    runAction(minimumTime);

    setCurrentLanguage(0);
    loadStoredData();
    controller->setSEngineIOListener(0);
}

// Defined here and not in the header, because the unique_ptr needs the complete PicturePrefetch
// type to destroy it.
MenuSplash::~MenuSplash() = default;

void MenuSplash::addPictures() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Vec2 centre = origin + engine::Vec2(visible.width / 2, visible.height / 2);

    auto appearAfterOneSecond = [this](const std::string& file, const engine::Vec2& at) {
        engine::Sprite* sprite = engine::Sprite::create(file);
        sprite->setPosition(at);
        sprite->setOpacity(0);
        // FadeIn with a duration of 0 jumps to full opacity, so the artwork appears at the
        // one-second mark, just when the maker's logo removes itself.
        sprite->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                   engine::FadeIn::create(0), nullptr));
        addChild(sprite);
    };
    // Added first so that the logos, which share its z-order, are drawn over it.
    appearAfterOneSecond("gamePlayBg.png", centre);

    engine::Sprite* makerLogo = engine::Sprite::create("pelloranLogo.png");
    makerLogo->setPosition(centre);
    makerLogo->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                  engine::RemoveSelf::create(), nullptr));
    addChild(makerLogo);

    appearAfterOneSecond("varkos.png", engine::Vec2(origin.x + visible.width / 2, 420));
    appearAfterOneSecond("LOGO_1.png", engine::Vec2(origin.x + visible.width / 2, 180));
}

void MenuSplash::setCurrentLanguage(float /*unused*/) {
    using engine::LanguageType;
    // The default stands for English, for Other and for any language without a case below; a
    // German device stores "GERMAN".
    const char* name = "ENGLISH";
    switch (engine::getCurrentLanguage()) {
        case LanguageType::Chinese:
            name = "CHINESE";
            break;
        case LanguageType::French:
            name = "FRENCH";
            break;
        case LanguageType::Italian:
            name = "ITALIAN";
            break;
        case LanguageType::German:
            name = "GERMAN";
            break;
        case LanguageType::Spanish:
            name = "SPANISH";
            break;
        case LanguageType::Dutch:
            name = "DUTCH";
            break;
        case LanguageType::Russian:
            name = "RUSSIAN";
            break;
        case LanguageType::Korean:
            name = "KOREAN";
            break;
        case LanguageType::Japanese:
            name = "JAPANESE";
            break;
        case LanguageType::Portuguese:
            name = "PORTUGUESE";
            break;
        case LanguageType::Arabic:
            name = "ARABIC";
            break;
        case LanguageType::English:
        case LanguageType::Other:
            break;
    }
    GameController::getInstance()->setLanguageId(name);
}
