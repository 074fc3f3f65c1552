// The network slots of the table's social features.

#include "table/GamePlay.h"

// Connects the social events of the network engine to the table's handlers: chat, private
// messages, player info, photos, gifts, tips and friends. For each event _slots.take gets a
// pointer to the engine's listener member and a small lambda, which passes the arguments on
// unchanged. The lambdas hold this, so a slot must not be called once the table is gone.
void GamePlay::createSocialListeners() {
    using IO = SEngineIO;
    using Doc = IO::Document;
    _slots.take(&IO::msgReceivedListener,
                [this](int status, IO::userInfo sender, std::string text) {
                    // The lambda owns its copies of sender and text, so it can move them into the
                    // handler.
                    onMsgRecive(status, std::move(sender), std::move(text));
                });
    _slots.take(&IO::privateMsgReceivedListener,
                [this](int status, IO::userInfo sender, std::string text) {
                    onPrivateMsgRecive(status, std::move(sender), std::move(text));
                });
    _slots.take(&IO::sendPrivateMsgDoneListener,
                [this](int status) { onSendPrivateMsgDone(status); });
    _slots.take(&IO::tableUserInfoListener,
                [this](int status, Doc& document) { onTableUserInfo(status, document); });
    _slots.take(
        &IO::photoDownloadedListener,
        [this](int status, std::string userId, IO::PhotoTexture texture, IO::PhotoFailure failure) {
            // The texture and the failure value are both passed on, leaving it to the handler to
            // tell success from failure.
            onPhotoDownload(status, std::move(userId), std::move(texture), failure);
        });
    _slots.take(&IO::sendGiftListener,
                [this](int status, Doc& document) { onSendGift(status, document); });
    _slots.take(&IO::sendGiftInfoListener,
                [this](int status, Doc& document) { onSendGiftInfo(status, document); });
    _slots.take(&IO::dealerTipListener,
                [this](int status, Doc& document) { onDelarTip(status, document); });
    _slots.take(&IO::friendRequestListener,
                [this](int status, Doc& document) { onFriendRequest(status, document); });
    _slots.take(&IO::sendNotificationListener,
                [this](int status) { onSendNotificationToFriend(status); });
    _slots.take(&IO::onlineFriendListener,
                [this](int status, std::string name, std::string id, int online) {
                    onOnlineFriendNotification(status, std::move(name), std::move(id), online);
                });
}
