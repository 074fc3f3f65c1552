#include "engine/services/Log.h"
#include "net/SEngineIO.h"
#include "net/detail/PictureDecoder.h"

using engine::network::SocketIO;

SEngineIO* SEngineIO::engineInstance = nullptr;

SEngineIO* SEngineIO::getInstance() {
    if (!engineInstance) engineInstance = new SEngineIO();
    return engineInstance;
}

void SEngineIO::destroyInstance() {
    if (engineInstance) engineInstance->release();
    engineInstance = nullptr;
}

namespace {
NetSettings& startSettings() {
    static NetSettings settings;
    return settings;
}
}  // namespace

void SEngineIO::start(NetSettings settings) {
    startSettings() = std::move(settings);
}

const NetSettings& SEngineIO::settings() {
    return startSettings();
}

SEngineIO::~SEngineIO() {
    // No late reply or socket callback may reach a freed engine.
    for (const auto id : _photoRequests)
        engine::network::HttpClient::getInstance()->detach(id);
    for (const auto id : _photoDecodes)
        photo::cancelDecode(id);
    if (sioClient) SocketIO::destroy(sioClient);
}

void SEngineIO::connectAsGuest(std::string userName, std::string email) {
    if (connectionState == 2) {
        engine::log("your connection state = %d", connectionState);
        return;
    }
    isGuestLogin = true;
    loginUserName = std::move(userName);
    loginEmail = std::move(email);
    openConnection();
}

void SEngineIO::connectAsFB(std::string userName, std::string email, std::string token,
                            std::string facebookId) {
    isGuestLogin = false;
    loginUserName = std::move(userName);
    loginEmail = std::move(email);
    loginToken = std::move(token);
    loginFacebookId = std::move(facebookId);
    openConnection();
}

void SEngineIO::openConnection() {
    const std::string address = "ws://" + settings().serverHost + ":" + settings().serverPort;
    connectionState = 1;
    ++_connectionSerial;
    _closeReported = false;
    // The earlier client would otherwise keep calling us; the new one replaces it.
    if (sioClient) SocketIO::destroy(sioClient);
    engine::network::SIOConnectOptions options = SocketIO::getDefaultOptions();
    options.protocol = settings().protocol;
    // The certificate file only matters for wss://, which this address never is.
    options.caFile = "cacert.pem.ca";
    sioClient = SocketIO::connect(address, *this, options);
    sioClient->on("connect", [this](SIOClient* c, const std::string& t) { onConnect(c, t); });
    sioClient->on("disconnect", [this](SIOClient* c, const std::string& t) { onDisconnect(c, t); });
    sioClient->on("res", [this](SIOClient* c, const std::string& t) { onResponse(c, t); });
}

void SEngineIO::disConnectUser() {
    connectionState = 0;
    if (sioClient) {
        const uint64_t connection = _connectionSerial;
        call(disconnectUserListener, 0);
        // A listener that connected again has already replaced (and destroyed) this client;
        // the serial tells, where a reused address would not.
        if (connection == _connectionSerial && sioClient) {
            // Reported just now: the close that follows is the same loss, not a second one.
            _closeReported = true;
            sioClient->disconnect();
        }
    } else {
        call(disconnectUserListener, 1);
    }
}

void SEngineIO::onMessage(SIOClient*, const std::string&) {}

void SEngineIO::fireEventToScript(SIOClient*, const std::string&, const std::string&) {}

// Replaced clients are destroyed, so their callbacks never arrive; the check keeps a stray
// one from touching the current connection all the same.
bool SEngineIO::isStale(SIOClient* client) const {
    return sioClient && client != sioClient;
}

void SEngineIO::onClose(SIOClient* client) {
    if (isStale(client)) return;
    connectionState = 0;
    sioClient = nullptr;
    SocketIO::destroy(client);
    if (!_closeReported) call(internetOffListener, 0);
}

void SEngineIO::onError(SIOClient* client, const std::string& text) {
    if (isStale(client)) return;
    engine::log("socket error: %s", text.c_str());
    connectionState = 0;
    if (!_closeReported) call(receivedErrorListener, 0);
}

void SEngineIO::onConnect(SIOClient* client, const std::string&) {
    if (isStale(client)) return;
    if (isGuestLogin) {
        createGuestUser(loginUserName, loginEmail);
    } else {
        createFBUser(loginUserName, loginEmail, loginToken, loginFacebookId);
    }
}

void SEngineIO::onDisconnect(SIOClient* client, const std::string&) {
    if (isStale(client)) return;
    connectionState = 0;
    sioClient = nullptr;
}
