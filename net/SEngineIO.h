#pragma once

// The client's only link to the game server: one socket.io connection, the session model
// (who is signed in, the room, its seats and watchers) and one listener slot per kind of
// server message. Screens call the request operations and fill the slots; every request is
// sent only while signed up (connectionState 2), every answer arrives later through a slot.
// Main thread only. Sections: SEngineIO_connection.cpp (life cycle, socket callbacks),
// _dispatch (reading and routing of server messages), _wire (envelope and cipher), _records,
// _account, _room, _round, _social, _photo.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/services/HttpClient.h"
#include "engine/services/SocketIO.h"
#include "net/NetSettings.h"

class SEngineIO : public engine::Node, public engine::network::SIODelegate {
  public:
    using SIOClient = engine::network::SIOClient;
    using Document = rapidjson::Document;
    using Properties = std::map<std::string, std::string>;

    // One member of a room, seated or watching.
    struct userInfo {
        std::string userName;
        std::string userId;
        std::string ip;
        std::string port;
        std::string rtype;
        bool isSubscriber = false;
        bool isJoined = false;
        bool isPacked = true;
        bool isOccupied = false;
        int32_t seatNumber = 0;
        int32_t chips = 0;
        std::string status;
        bool isBlind = true;
        bool isChaal = false;
        int32_t blindCount = 0;
        int32_t isRobot = 0;

        userInfo() = default;
        userInfo(int32_t chips, int32_t blindCount, bool isChaal, bool isBlind, std::string rtype,
                 std::string status, std::string userName, std::string userId, bool isSubscriber,
                 bool isJoined, bool isOccupied, std::string ip, std::string port,
                 int32_t seatNumber, int32_t isRobot);
    };

    // A user's profile, as the user-information reply gives it.
    struct userData {
        std::string userName;
        std::string userId;
        std::string ip;
        std::string port;
        std::string pushId;
        int32_t chips = 0;
        bool isFriend = false;
        bool isOnline = false;
        bool isInvited = false;
        int32_t level = 0;
    };

    struct roomInfo {
        int32_t maxUser = 0;
        double turnTimer = 0;
        std::string roomId;
        bool autopack = false;
        bool autostart = false;
        int32_t usercount = 0;
        int32_t gameState = 0;
        int32_t currentTurn = 0;
        int32_t maxBlinds = 0;
        int32_t maxBet = 0;
        int32_t tableChips = 0;
        int32_t potLimit = 0;
        int32_t lastBlindChaal = 0;
        int32_t lastChaal = 0;
        std::string tcstatus;
        std::string ttype;
        std::string mode;
        Properties properties;
    };

    struct notificationData {
        std::string message;
        std::string senderId;
        std::string notificationId;
        std::string receiverId;
    };

    struct lastMoveData {
        std::string move;
        userInfo user;
    };

    // Why a photo download failed (status 1): the server has no such picture (HTTP 404), the
    // transfer failed (no answer, another HTTP error), or the bytes are no picture or larger
    // than 2048 a side. Only a network failure is worth asking again at once.
    enum class PhotoFailure { None, NotFound, Network, Refused };
    // A received picture belongs to whoever keeps this reference; the engine keeps none.
    using PhotoTexture = engine::RefPtr<engine::Texture2D>;

    template <typename... Args>
    using Listener = std::function<void(int status, Args...)>;
    using DocumentListener = Listener<Document&>;
    using RoomListener = Listener<roomInfo, std::vector<userInfo>>;
    using TextListener = Listener<std::string>;
    using StatusListener = Listener<>;
    using SenderTextListener = Listener<userInfo, std::string>;

    static SEngineIO* engineInstance;
    static SEngineIO* getInstance();
    static void destroyInstance();
    // Hands over the build and host facts; they outlive destroyInstance, so an instance made
    // afterwards works with the same. Connections opened later use the new ones.
    static void start(NetSettings settings);
    static const NetSettings& settings();

    // --- connection (SEngineIO_connection.cpp) ---
    void connectAsGuest(std::string userName, std::string email);
    void connectAsFB(std::string userName, std::string email, std::string token,
                     std::string facebookId);
    void disConnectUser();
    bool isUserConnected() const { return connectionState == 1 || connectionState == 2; }

    virtual void onMessage(SIOClient* client, const std::string& text) override;
    virtual void fireEventToScript(SIOClient* client, const std::string& event,
                                   const std::string& data) override;
    virtual void onClose(SIOClient* client) override;
    virtual void onError(SIOClient* client, const std::string& text) override;
    using engine::network::SIODelegate::onConnect;
    virtual void onConnect(SIOClient* client, const std::string& text);
    virtual void onDisconnect(SIOClient* client, const std::string& text);

    // The handler of the socket.io event "res" (SEngineIO_dispatch.cpp).
    void onResponse(SIOClient* client, const std::string& text);

    // --- envelope and cipher (SEngineIO_wire.cpp) ---
    // Wraps, encrypts and emits on "req" without looking at the connection state.
    void emit(const std::string& en, const std::string& data);
    std::string encryptClientString(std::string plain);
    // Empty when the text does not decode or decrypt.
    std::string decryptServerString(std::string text);
    // The salted hash chain the server expects for device and Facebook ids.
    std::string encryptHash256(std::string value);

    // --- session model (SEngineIO_records.cpp) ---
    userInfo getLocalUserInfo(std::string userId);
    static int getIndexAtVector(std::vector<userInfo> users, int seatNumber);
    int getMyChips() const { return myChips; }
    void setMyChips(int chips) { myChips = chips; }

    // --- account (SEngineIO_account.cpp) ---
    void createGuestUser(std::string userName, std::string email);
    void createFBUser(std::string userName, std::string email, std::string token,
                      std::string facebookId);
    void getUserInfo(std::string userId);
    void changeUserName(std::string name);
    void deleteSelf();
    void getTopUser();
    void getLevelInfo();

    // --- room (SEngineIO_room.cpp) ---
    void gamePlay(int maxUser, std::string mode, int buyIn);
    void createPrivateRoom(int maxUser, int bootValue);
    void joinRoomWithRoomID(std::string roomId, bool subscribe);
    void createRoom(int maxUser, double turnTimer, bool isJoinRoom, bool isSubscribe, bool autopack,
                    bool autostart, int usercount, int gameState, Properties properties);
    void joinRoom(int maxUser, double turnTimer, bool isSubscribe, bool isJoinPlay,
                  Properties properties);
    void subscribeRoom(int seatNumber);
    void unSubscribeRoom();
    void leaveRoom();
    void switchRoom();
    void getTableUserInfo(int seatNumber);
    void getRoomProperty();
    void changeRoomProperty(Properties properties);
    void getRoomUserInfo();
    void getCurrentRoomInfo();

    // --- round (SEngineIO_round.cpp) ---
    void playerMove(int seat, bool doubleBet, bool sideShow, bool show, bool pack);
    void showCard(int seat);
    void sideShowProcess(int seatNumber, bool accepted);
    void sendTip(int seatNumber, int chips);
    void startGame(int startFlag, bool isUser);
    void stopGame();
    void sendMove(bool pack, bool isNextTurn, bool isTimerReset, std::string move);
    void pack();
    void getLastMoves(int count);
    void getLastMoves(std::string timestamp);

    // --- social (SEngineIO_social.cpp) ---
    void sendChat(std::string text);
    void sendPrivateChat(std::string receiverId, std::string text);
    void sendMsg(std::string text);
    void sendPrivateMsg(std::string receiverId, std::string text);
    void sendOper(std::string operation, std::string text);
    void sendPrivateOper(std::string receiverId, std::string text);
    void sendGift(std::string giftId, std::string sendTo);
    void sendNotificationToFriend(std::string friendId, std::string text);
    void getNotification();
    void deleteNotification(std::string notificationId);
    void getFriendInfo(std::string userId);
    void getGiftInfo();
    void addRewardVideoBonus();

    // --- photo transfer (SEngineIO_photo.cpp) ---
    void setProfilePhoto(std::string path);
    void downloadProfilePhotoOf(std::string userId);
    void onPhotoUploaded(engine::network::HttpClient* client,
                         engine::network::HttpResponse& response, const std::string& userId);
    void onPhotoDownloaded(engine::network::HttpClient* client,
                           engine::network::HttpResponse& response, const std::string& userId);

    roomInfo currentRoom;
    userData roomUserData;
    std::vector<notificationData> notifications;
    std::vector<lastMoveData> lastMoves;

    DocumentListener signupListener;
    StatusListener disconnectUserListener;
    TextListener photoUploadedListener;
    Listener<PhotoTexture, PhotoFailure> giftPhotoDownloadedListener;
    // user id, the picture (status 0), why it failed (status 1)
    Listener<std::string, PhotoTexture, PhotoFailure> photoDownloadedListener;
    RoomListener createRoomListener;
    RoomListener joinRoomListener;
    RoomListener currentRoomInfoListener;
    RoomListener joinRoomWithRoomIDListener;
    Listener<int, roomInfo, std::vector<userInfo>> unSubscribeRoomListener;
    Listener<std::vector<userInfo>, Document&> playGameListener;
    Listener<std::vector<userInfo>, Document&> subscribeRoomListener;
    Listener<int, userInfo> userJoinRoomListener;
    // win count, seat number, the leaver's record, leave reason, crown seat
    Listener<int, int, userInfo, std::string, int> userLeftRoomListener;
    StatusListener sendChatDoneListener;
    StatusListener sendMsgDoneListener;
    StatusListener sendOperDoneListener;
    StatusListener sendPrivateChatDoneListener;
    StatusListener sendPrivateMsgDoneListener;
    StatusListener sendPrivateOperDoneListener;
    SenderTextListener chatReceivedListener;
    SenderTextListener msgReceivedListener;
    SenderTextListener operReceivedListener;
    SenderTextListener privateChatReceivedListener;
    SenderTextListener privateMsgReceivedListener;
    SenderTextListener privateOperReceivedListener;
    Listener<roomInfo> roomPropertyListener;
    DocumentListener deleteSelfListener;
    // old properties, changed properties, the changer
    Listener<Properties, Properties, userInfo> roomPropertyChangedListener;
    Listener<userInfo> userPackListener;
    StatusListener internetOffListener;
    StatusListener receivedErrorListener;
    TextListener rewardVideoBonusListener;
    TextListener updateUserInfoListener;
    Listener<std::vector<lastMoveData>> lastMovesListener;
    StatusListener stopGameListener;
    Listener<userData> getUserInfoListener;
    Listener<std::vector<std::string>> friendInfoListener;

    std::vector<std::string> friendIdList;

    Listener<userData> roomUserInfoListener;
    StatusListener sendNotificationListener;
    Listener<std::vector<notificationData>> getNotificationListener;
    // name, id, on/off (-1 when the message had no data)
    Listener<std::string, std::string, int> onlineFriendListener;
    StatusListener deleteNotificationListener;
    // milliseconds until the deal
    Listener<double> gameStartListener;
    TextListener switchRoomListener;
    TextListener startGameListener;
    DocumentListener userChipsCutListener;
    DocumentListener friendRequestListener;
    DocumentListener tournamentUserChipsCutListener;
    DocumentListener sendGiftListener;
    DocumentListener giftInfoListener;
    DocumentListener sendGiftInfoListener;
    DocumentListener sideShowProcessListener;
    DocumentListener dealerTipListener;
    DocumentListener levelUpListener;
    DocumentListener topUserInfoListener;
    DocumentListener tableUserInfoListener;
    DocumentListener sideShowRequestListener;
    DocumentListener collectBootListener;
    DocumentListener playerTableCardListener;
    DocumentListener gameWinListener;
    DocumentListener playerTurnListener;
    DocumentListener playerMoveListener;
    DocumentListener showCardListener;
    DocumentListener sideShowCardListener;
    DocumentListener showCardInfoListener;

    std::vector<userInfo> seatUsers;
    std::vector<userInfo> watchingUsers;
    SIOClient* sioClient = nullptr;
    bool isGuestLogin = false;
    std::string loginUserName;
    std::string loginEmail;
    std::string loginToken;
    std::string loginFacebookId;
    std::string myUserId;
    int32_t connectionState = 0;
    int32_t myChips = 0;

    ~SEngineIO() override;
    SEngineIO(const SEngineIO&) = delete;
    SEngineIO& operator=(const SEngineIO&) = delete;

  private:
    SEngineIO() = default;

    using Handler = void (*)(SEngineIO&, int status, Document& message);
    static const std::map<std::string, Handler>& handlers();

    bool isSignedUp() const { return connectionState == 2; }
    // The seat record with this seat number (counted from 1), or nullptr; never an emptied one.
    userInfo* seatRecord(int32_t seatNumber);
    // Calls a copy, so a listener that empties its own slot (a screen leaving) stays alive
    // until it returns. An empty slot is skipped.
    template <typename Slot, typename... Args>
    static void call(const Slot& slot, Args&&... args) {
        if (!slot) return;
        Slot copy = slot;
        copy(std::forward<Args>(args)...);
    }
    void send(const char* code, const std::string& dataText) { emit(code, dataText); }
    void forward(const DocumentListener& listener, int status, Document& message, bool successOnly);
    void openConnection();
    bool isStale(SIOClient* client) const;

    // Handlers of server messages, by family.
    void signupEventCall(int status, Document& message);
    void getUserInfoEventCall(int status, Document& message);
    void callRoomEvent(int status, const std::string& code, Document& message);
    void subscribeRoomEventCall(int status, Document& message);
    void unSubscribeRoomEventCall(int status, Document& message);
    void newUserJoinEventCall(int status, Document& message);
    void removeUserEventCall(int status, Document& message);
    void switchRoomEventCall(int status, Document& message);
    void getRoomPropertyEventCall(int status, Document& message);
    void changeRoomPropertyEventCall(int status, Document& message);
    void gameStartEventCall(int status, Document& message);
    void userPackEventCall(int status, Document& message);
    void getLastMovesEventCall(int status, Document& message);
    void sendEventCall(int status, const std::string& code, Document& message);
    void reciveEventCall(int status, const std::string& code, Document& message);
    void getNotificationEventCall(int status, Document& message);
    void getFriendInfoEventCall(int status, Document& message);
    void onlineFriendNotificationEventCall(int status, Document& message);

    void forgetPhotoRequest(engine::network::HttpRequestId id);
    void forgetPhotoDecode(uint64_t id);

    std::vector<engine::network::HttpRequestId> _photoRequests;
    std::vector<uint64_t> _photoDecodes;  // photo::DecodeId
    uint64_t _connectionSerial = 0;       // counts openConnection calls
    uint64_t _roomVisit = 0;              // counts rooms entered and left; a seat belongs to one
    bool _closeReported = false;  // disConnectUser told the listener; the close stays quiet
};
