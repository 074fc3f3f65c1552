#pragma once

// Screen 3: the card table. A thin hub: the state the table keeps, its nodes and overlays,
// and the handlers by the names the game uses; the work lives in one file per concern.
// Sections: GamePlay.cpp (construction, node tree, loading layer and blur),
// GamePlay_overlays.cpp (createLayerOf), GamePlay_states.cpp (setGameState and its entry
// actions), GamePlay_buttons.cpp (table buttons and overlay handlers), GamePlay_input.cpp
// (listeners, touch, back key, connection loss), GamePlay_seating.cpp (seat list, stand up,
// sit down), GamePlay_arrivals.cpp (users joining and leaving), GamePlay_dealer.cpp
// (countdown, dealer message, crown, amounts), GamePlay_betting.cpp (the betting buttons and
// the see button), GamePlay_turns.cpp (round listeners, turns, moves, the message plate and
// the pot), GamePlay_sideshow.cpp (side-show requests, answers and cards),
// GamePlay_results.cpp (boot, deal, own cards, the result, chips and level).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Layer.h"
#include "net/ListenerSlots.h"
#include "net/SEngineIO.h"
#include "table/rules/PhotoRetries.h"
#include "table/rules/SideShow.h"

namespace engine {
class EditBox;
class Label;
class Menu;
class MenuItemSprite;
class Ref;
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class BettingPanel;
class ChatOverlay;
class DealerTipOverlay;
class GiftOverlay;
class InviteOverlay;
class LeaveOptionsOverlay;
class LevelUpOverlay;
class LoadingLayer;
class LowChipsOverlay;
class Player;
class ProfileCards;
class SettingsOverlay;
class SideShowRequestOverlay;
class TableInfoOverlay;
struct NextUserFlags;

class GamePlay : public engine::Layer {
  public:
    static constexpr int kSeats = 5;
    // The schedule that offers the see button a moment after the deal.
    static constexpr const char* kSeeButtonTimer = "showSeeBtn";
    static constexpr const char* kCountdownTimer = "countdown";
    // Overlay states (which layer is open); see setGameState.
    enum OverlayState {
        kTable = 1,
        kChat = 5,
        kProfile = 6,
        kLeaveOptions = 7,
        kSwitchingRoom = 8,
        kInvite = 9,
        kCloseInvite = 10,
        kDealerTip = 11,
        kTableInfo = 12,
        kGifts = 13,
        kSettings = 15,
        kLevelUp = 17,
        kLowChips = 18
    };

    struct State {
        int mode = 0;
        int gameState = -1;  // only setGameState writes it
        int localSeatIndex = 0;
        std::array<Player*, kSeats> seats{};
        int bootValue = 0;
        int currentStake = 0;
        int chaalLimit = 0;
        int ownChips = 0;
        int playersInRound = 0;
        bool gameRunning = false;
        bool spectator = false;
        bool doubled = false;
        bool packing = false;
        // Seat indexes of the last side-show request; nothing until one has been seen.
        std::optional<int> sideShowRequester;
        std::optional<int> sideShowPartner;
        int selectedSeat = -1;
        int countdown = 0;
        int tipAmount = 500;
        int privateInviteFlag = -1;
    };

    struct Nodes {
        engine::Node* backdrop = nullptr;  // holds the background and the table, for the blur
        engine::Sprite* background = nullptr;
        engine::Sprite* table = nullptr;
        engine::Sprite* dealer = nullptr;
        engine::Sprite* dealerMessagePanel = nullptr;
        engine::Label* dealerMessage = nullptr;
        engine::Sprite* pot = nullptr;
        engine::Menu* tableButtons = nullptr;
        engine::MenuItemSprite* backButton = nullptr;      // "back_button"
        engine::MenuItemSprite* inviteButton = nullptr;    // "INVITEFRIEND_ICON"
        engine::MenuItemSprite* settingsButton = nullptr;  // "settings"
        engine::MenuItemSprite* infoButton = nullptr;      // "about_icon"
        engine::MenuItemSprite* chatButton = nullptr;      // "msg_icon"
        engine::Sprite* bootPanel = nullptr;
        engine::Label* bootLabel = nullptr;
        engine::Label* potLabel = nullptr;
        engine::Sprite* potCoin = nullptr;
        engine::Label* waitingLabel = nullptr;
        engine::Sprite* waitingPlate = nullptr;  // behind the waiting label
        engine::Layer* seatsLayer = nullptr;
        engine::MenuItemSprite* seeButton = nullptr;  // "see_button", on the local seat
        engine::Layer* giftHost = nullptr;
    };

    // One view per overlay number of createLayerOf.
    struct Overlays {
        SettingsOverlay* settings = nullptr;         // 10
        LoadingLayer* loading = nullptr;             // 11
        BettingPanel* betting = nullptr;             // 13
        ChatOverlay* chat = nullptr;                 // 14
        SideShowRequestOverlay* sideShow = nullptr;  // 15
        ProfileCards* profile = nullptr;             // 16
        LeaveOptionsOverlay* leave = nullptr;        // 17
        InviteOverlay* invite = nullptr;             // 18
        DealerTipOverlay* tip = nullptr;             // 19
        TableInfoOverlay* info = nullptr;            // 20
        GiftOverlay* gift = nullptr;                 // 21
        LevelUpOverlay* levelUp = nullptr;           // 24
        LowChipsOverlay* lowChips = nullptr;         // 25
    };

    static engine::Scene* scene(int mode);
    static GamePlay* create(int mode);
    // The table that is showing; nullptr when none.
    static GamePlay* gamePlayObject;
    ~GamePlay() override;

    // --- construction (GamePlay.cpp) ---
    void initGame();
    void createBlurLoadingEffect();
    void showLoadingLayer();
    void hideLoadingLayer();
    // --- overlays (GamePlay_overlays.cpp) ---
    void createLayerOf(int overlay);
    // The overlay numbers in the order the table builds them.
    static const std::vector<int>& overlayNumbers();

    // --- overlay state (GamePlay_states.cpp) ---
    void setGameState(int state);
    int gameState() const { return state.gameState; }
    void updateGame(float dt);

    // --- buttons (GamePlay_buttons.cpp) ---
    void leaveBtnCallBack(engine::Ref* sender);
    void backBtnCallBack(engine::Ref* sender);
    void settingBtnCallBack(engine::Ref* sender);
    void infoBtnCallBack(engine::Ref* sender);
    void chatBtnCallBAck(engine::Ref* sender);
    void inviteBtnCallBack(engine::Ref* sender);
    void settingOptionCallBack(engine::Ref* sender);
    void leaveGameOption(engine::Ref* sender);
    void levelUpOkCallBack(engine::Ref* sender);
    void lowChipsBtnOptionCallBack(engine::Ref* sender);
    // The close buttons of the chat, profile, invite and tip overlays.
    void chatCloseCallBack(engine::Ref* sender);
    void profileCloseCallBack(engine::Ref* sender);
    void inviteFrndOption(engine::Ref* sender);
    void tipOption(engine::Ref* sender);

    // --- input and connection (GamePlay_input.cpp) ---
    void createAllListener();
    void removeAllListener();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);
    void onInternetOff(int status);
    void onReceivedError(int status);

    // --- seating (GamePlay_seating.cpp) ---
    void onPlayGameDone(int status, std::vector<SEngineIO::userInfo> users,
                        SEngineIO::Document& document);
    void onSubscribeRoomDone(int status, std::vector<SEngineIO::userInfo> users,
                             SEngineIO::Document& document);
    void onUnSubscribeRoomDone(int status, int crownSeat, SEngineIO::roomInfo room,
                               std::vector<SEngineIO::userInfo> users);
    void onJoinRoomWithRoomIDDone(int, SEngineIO::roomInfo, std::vector<SEngineIO::userInfo>) {}
    void onSwitchRoom(int, std::string) {}

    // --- arrivals and departures (GamePlay_arrivals.cpp) ---
    void onUserJoinRoomDone(int status, int seat, SEngineIO::userInfo user);
    void onUserLeftRoomDone(int status, int winCount, int seat, SEngineIO::userInfo user,
                            std::string reason, int crownSeat);

    // --- countdown, dealer, crown (GamePlay_dealer.cpp) ---
    void onGameStart(int status, double milliseconds);
    void showDelarMsg(std::string text);
    void setCrown(int seatNumber);
    std::string getChipsFormat(int amount);
    // Removes the five seat panels and the see button (a room switch, a new seating).
    void removeSeats();

    // --- betting buttons (GamePlay_betting.cpp) ---
    void blindBtnCallBack(engine::Ref* sender);
    void chaalBtnCallBack(engine::Ref* sender);
    void packBtnCallBack(engine::Ref* sender);
    void showBtnCallBack(engine::Ref* sender);
    void sideShowBtnCallBack(engine::Ref* sender);
    void plusChalBtnCallBack(engine::Ref* sender);
    void minusChalBtnCallBack(engine::Ref* sender);
    void seeBtnCallBack(engine::Ref* sender);
    void showSeeBtn(float dt);

    // --- turns and moves (GamePlay_turns.cpp) ---
    void createRoundListeners();
    void onPlayerTurn(int status, SEngineIO::Document& document);
    void onPlayerMove(int status, SEngineIO::Document& document);
    void onShowCardInfo(int status, SEngineIO::Document& document);
    void onUserPack(int status, SEngineIO::userInfo user);
    void sideShowInfoMsgShow(std::string text);
    void setTableChips(std::string text);

    // --- side show (GamePlay_sideshow.cpp) ---
    void onSideShowRequest(int status, SEngineIO::Document& document);
    void onSideShowProcess(int status, SEngineIO::Document& document);
    void onSideShowCard(int status, SEngineIO::Document& document);
    void sideShowAcceptCallBack(engine::Ref* sender);
    void sideShowDeclineCallBack(engine::Ref* sender);
    void hideSideShowPlayerCard(int seatIndex);

    // --- round results (GamePlay_results.cpp) ---
    void onCollectBootAmount(int status, SEngineIO::Document& document);
    void onPlayerTableCard(int status, SEngineIO::Document& document);
    void onShowCard(int status, SEngineIO::Document& document);
    void onGameWin(int status, SEngineIO::Document& document);
    void onUserChipsCut(int status, SEngineIO::Document& document);
    void onTournamentUserChipsCut(int status, SEngineIO::Document& document);
    void onLevelUp(int status, SEngineIO::Document& document);
    void displayWinningType(std::string code);
    // ==== Social features: chat and private messages (GamePlay_chat.cpp), profile cards and
    // photos (_profile.cpp), gifts (_gifts.cpp), the dealer tip (_tip.cpp), inviting friends
    // (_invite.cpp), friend notices (_notices.cpp), their network slots (_socialSlots.cpp). ====
    static constexpr size_t kChatHistoryLimit = 100;
    struct Social {
        std::vector<std::string> quickMessages;
        // The chat history, oldest first, at most kChatHistoryLimit: the texts and, for each,
        // 0 for the local user's own and 1 for others'.
        std::vector<std::string> chatTexts;
        std::vector<int> chatFlags;
        std::string pendingPrivateMessage;
        int selectedGift = 1;  // from 1, in catalogue order
        PhotoRetries photoRetries;
    };
    Social social;

    void createSocialListeners();
    // Chat.
    void loadQuickMessages();
    void chatListCallBack(engine::Ref* sender);
    void editBoxEditingDidBegin(engine::EditBox* box);
    void editBoxTextChanged(engine::EditBox* box);
    void editBoxReturn(engine::EditBox* box);
    void updateChatScroll(std::string text);
    // Adds a message to the history, dropping the oldest beyond the limit.
    void updatechatHistory(const std::string& text, bool own);
    void sendPrivateMsgCallBack(engine::Ref* sender);
    void onMsgRecive(int status, SEngineIO::userInfo sender, std::string text);
    void onPrivateMsgRecive(int status, SEngineIO::userInfo sender, std::string text);
    void onSendPrivateMsgDone(int status);
    // Profile cards.
    void openProfileLayerInfo(int seat);
    void shareBtnCallBack(engine::Ref* sender);
    void onTableUserInfo(int status, SEngineIO::Document& document);
    void onPhotoDownload(int status, std::string userId, SEngineIO::PhotoTexture texture,
                         SEngineIO::PhotoFailure failure);
    // Gifts.
    void loadGiftCatalogue();
    void giftOptionSelection(engine::Ref* sender);
    void giftBuyOption(engine::Ref* sender);
    void onSendGift(int, SEngineIO::Document&) {}
    void onSendGiftInfo(int status, SEngineIO::Document& document);
    // Dealer tip.
    void delarTipAnimation(float dt);
    void onDelarTip(int status, SEngineIO::Document& document);
    // Inviting friends.
    void onSendNotificationToFriend(int status);
    // Notices.
    void onFriendRequest(int status, SEngineIO::Document& document);
    void onOnlineFriendNotification(int status, std::string name, std::string id, int online);
    // ==== end of the social features ====

    State state;
    Nodes nodes;
    Overlays overlays;

  protected:
    explicit GamePlay(int mode);

  private:
    // Seating helpers (GamePlay_seating.cpp).
    void seatFromList(const std::vector<SEngineIO::userInfo>& users);
    void readTableData(const SEngineIO::Document& document);
    // An empty seat while the local user watches: the hopping chair and the sit-here mark.
    void showEmptyChair(Player* seat);
    void stopHop(Player* seat);
    // The seat index of a wire seat number (1 to 5), or -1 with a log line.
    int seatIndexOf(int seatNumber, const char* what) const;
    Player* localSeat() const;
    void returnToTableSoon();
    void leaveTable(int scene);
    void leaveForLogin();
    // The waiting label's text, its plate kept centred behind it.
    void setWaitingText(const std::string& text);

    // Round helpers (GamePlay_betting.cpp, _turns, _sideshow, _results).
    void setStake(int stake);
    void sendLocalMove(bool sideShow, bool show, bool pack);
    void offerMoves(const NextUserFlags& flags);
    void remindOfTurn();
    // The name of the user on a seat, as the seat list has it ("" for none).
    std::string seatName(int seatIndex) const;
    RoundSeats roundSeats() const;
    // Sets a seat's cards from an array of card texts; a text that is no card is logged and
    // leaves its card as it was.
    void setSeatCards(int seatIndex, const rapidjson::Value& cards, int seatNumber);
    void celebrateWinner(const rapidjson::Value& winner, int winnings);

    ListenerSlots _slots;
};
