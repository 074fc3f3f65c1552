/*
 * Keeps the list of socket.io clients and delivers their events to handlers and delegates on the
 * main thread. connect builds a client through the installed factory or the WebSocket
 * implementation and stores it in the registry, which owns it. Work from other threads travels
 * through postTo and the client's mailbox, whose pointer goes null once the client is destroyed.
 * Each deliver method runs between beginCallback and endCallback; the depth they count lets
 * destroy put off freeing a client that is still inside its own callback.
 */
#include "engine/services/SocketIO.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/detail/SioWebSocket.h"

namespace engine {
namespace network {
namespace {

// Main thread only, like every SocketIO call.
struct Registry {
    std::vector<std::unique_ptr<SIOClient>> clients;
    SIOConnectOptions defaults;
    SocketIO::ClientFactory factory;

    // The queue must outlive the registry, whose destructor still stops the I/O thread.
    Registry() { MainThreadQueue::instance(); }
    // The body runs before the members are destroyed, so shutdown still finds the client list.
    ~Registry() { SocketIO::shutdown(); }
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

SIOClient::SIOClient(std::string uri, SIODelegate* delegate)
    : _uri(std::move(uri)),
      _delegate(delegate),
      _mailbox(std::make_shared<Mailbox>(Mailbox{this})) {}

SIOClient::~SIOClient() {
    _mailbox->client = nullptr;
}

void SIOClient::on(const std::string& event, EventCallback callback) {
    if (callback)
        _handlers[event] = std::move(callback);
    else
        _handlers.erase(event);
}

void SIOClient::postTo(const std::shared_ptr<Mailbox>& mailbox,
                       std::function<void(SIOClient&)> fn) {
    MainThreadQueue::instance().post([mailbox, fn = std::move(fn)] {
        // Checked when the function runs, not when it is posted; the captured mailbox outlives the
        // client.
        if (mailbox->client) fn(*mailbox->client);
    });
}

// When this returns false the depth is unchanged, so the caller must return without calling
// endCallback.
bool SIOClient::beginCallback() {
    if (_destroyed || _ended) return false;
    ++_callbackDepth;
    return true;
}

// Must be the last thing a delivery does: it may free the client.
void SIOClient::endCallback() {
    // If onConnect destroyed the client, the depth was 1 and destroy only marked it; here the
    // depth reaches 0 and the second destroy erases it.
    if (--_callbackDepth == 0 && _destroyed) SocketIO::destroy(this);
}

void SIOClient::deliverConnect() {
    if (!beginCallback()) return;
    _state = State::Connected;
    if (_delegate) _delegate->onConnect(this);
    // onConnect may have destroyed the client; the "connect" handler must then not run.
    if (!_destroyed) {
        auto it = _handlers.find("connect");
        if (it != _handlers.end()) {
            EventCallback handler = it->second;  // the handler may replace itself
            handler(this, "");
        }
    }
    endCallback();
}

// A registered handler takes the event alone, "message" included; the delegate sees it only when
// there is none.
void SIOClient::deliverEvent(const std::string& event, const std::string& text) {
    if (!beginCallback()) return;
    auto it = _handlers.find(event);
    if (it != _handlers.end()) {
        EventCallback handler = it->second;
        handler(this, text);
    } else if (_delegate) {
        if (event == "message")
            _delegate->onMessage(this, text);
        else
            _delegate->fireEventToScript(this, event, text);
    }
    endCallback();
}

// Leaves _ended unset, so deliverClose can still follow. The other order would lose "disconnect",
// as beginCallback refuses once _ended is set.
void SIOClient::deliverDisconnect(const std::string& reason) {
    if (!beginCallback()) return;
    auto it = _handlers.find("disconnect");
    if (it != _handlers.end()) {
        EventCallback handler = it->second;
        handler(this, reason);
    }
    endCallback();
}

void SIOClient::deliverClose() {
    if (!beginCallback()) return;
    // Set before onClose, so a delivery made from inside it is refused.
    _ended = true;
    _state = State::Closed;
    if (_delegate) _delegate->onClose(this);
    endCallback();
}

void SIOClient::deliverError(const std::string& text) {
    if (!beginCallback()) return;
    _ended = true;
    _state = State::Closed;
    if (_delegate) _delegate->onError(this, text);
    endCallback();
}

SIOClient* SocketIO::connect(const std::string& uri, SIODelegate& delegate,
                             const std::string& caFile) {
    SIOConnectOptions options = registry().defaults;
    if (!caFile.empty()) options.caFile = caFile;
    return connect(uri, delegate, options);
}

SIOClient* SocketIO::connect(const std::string& uri, SIODelegate& delegate,
                             const SIOConnectOptions& options) {
    auto& r = registry();
    std::unique_ptr<SIOClient> client =
        r.factory ? r.factory(uri, &delegate, options)
                  : detail::createWebSocketClient(uri, &delegate, options);
    SIOClient* raw = client.get();
    r.clients.push_back(std::move(client));
    return raw;
}

void SocketIO::setDefaultOptions(const SIOConnectOptions& options) {
    registry().defaults = options;
}

SIOConnectOptions SocketIO::getDefaultOptions() {
    return registry().defaults;
}

void SocketIO::destroy(SIOClient* client) {
    if (!client) return;
    auto& clients = registry().clients;
    auto it = std::find_if(clients.begin(), clients.end(),
                           [client](const auto& c) { return c.get() == client; });
    // A pointer that is not in the list has only been compared, never followed, and is ignored
    // here.
    if (it == clients.end()) return;
    if (!client->_destroyed) {
        // Marked before stop(), so deliveries made while it runs are refused. The second call from
        // endCallback skips this block.
        client->_destroyed = true;
        client->_mailbox->client = nullptr;
        client->stop();
    }
    // Inside one of its own callbacks: freed when the callback returns (endCallback).
    if (client->_callbackDepth == 0) clients.erase(it);
}

void SocketIO::shutdown() {
    auto& clients = registry().clients;
    // destroy erases from clients, so the loop below walks a copy of the pointers.
    std::vector<SIOClient*> all;
    for (auto& c : clients)
        all.push_back(c.get());
    for (SIOClient* c : all)
        destroy(c);
    detail::stopIoThread();
}

std::vector<SIOClient*> SocketIO::liveClients() {
    std::vector<SIOClient*> live;
    // A client destroyed within its own callback stays listed until that callback returns.
    for (const auto& c : registry().clients)
        if (!c->_destroyed) live.push_back(c.get());
    return live;
}

size_t SocketIO::clientCount() {
    const auto& clients = registry().clients;
    return static_cast<size_t>(std::count_if(clients.begin(), clients.end(),
                                             [](const auto& c) { return !c->_destroyed; }));
}

void SocketIO::setClientFactory(ClientFactory factory) {
    registry().factory = std::move(factory);
}

}  // namespace network
}  // namespace engine
