#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace network {

class SIOClient;

// Receives the life events of a client, always on the main thread.
// Every client ends with exactly one onClose or onError, never both:
// - onError: the connection could not be made (nothing listening, bad address, TLS
//   failure, handshake refused, the server's CONNECT_ERROR) or the server sent something
//   that is not Engine.IO/Socket.IO; the connection is closed when it arrives.
// - onClose: an open connection ended (disconnect(), the server closed it, the peer went
//   away, no heartbeat within the ping timeout).
class SIODelegate {
  public:
    virtual ~SIODelegate() = default;
    virtual void onConnect(SIOClient* /*client*/) {}
    // The socket.io event "message" (what a server's send() emits).
    virtual void onMessage(SIOClient* /*client*/, const std::string& /*data*/) {}
    virtual void onClose(SIOClient* client) = 0;
    virtual void onError(SIOClient* client, const std::string& data) = 0;
    // A named event that has no handler registered with on().
    virtual void fireEventToScript(SIOClient* /*client*/, const std::string& /*eventName*/,
                                   const std::string& /*data*/) {}
};

enum class SIOProtocol {
    EIO4,  // Engine.IO v4 with Socket.IO v5 (socket.io servers from 3.0 on)
    EIO3,  // Engine.IO v3 with Socket.IO v2 (older servers, or allowEIO3)
};

struct SIOConnectOptions {
    SIOProtocol protocol = SIOProtocol::EIO4;
    std::string path = "/socket.io/";
    // Extra query parameters ("token=abc&x=1"), appended to the handshake address.
    std::string query;
    // Time allowed for TCP, TLS, WebSocket and the socket.io handshake together (0 or less:
    // the default).
    int connectTimeoutMs = 10000;
    // PEM trust anchors for wss; empty, or a file that does not exist, means the system's
    // trust store. The server certificate is always verified and SNI is always sent.
    std::string caFile;
};

// A socket.io connection to the main namespace "/".
//
// Ownership: SocketIO owns every client. The pointer that connect returns stays valid until
// SocketIO::destroy(client) or SocketIO::shutdown(); a client that has closed (onClose or
// onError) stays valid and inert, so code that keeps the pointer may still call
// disconnect() or emit() on it (both then do nothing). Call SocketIO::destroy when the
// pointer is dropped, to free it at once. After destroy no callback of that client runs;
// destroy is safe while connecting, while connected and from inside the client's own
// callbacks (the object is then freed when the callback returns).
// The delegate and the handlers must outlive the client or destroy it first.
// Main thread only.
class SIOClient {
  public:
    using EventCallback = std::function<void(SIOClient*, const std::string&)>;
    enum class State { Connecting, Connected, Closed };

    virtual ~SIOClient();

    // Handlers by event name: "connect" (after the socket.io handshake; text ""),
    // "disconnect" (the connected session ended; text is the reason: "io server disconnect",
    // "io client disconnect", "transport close", "ping timeout"), and any named event, whose
    // text is the event's first argument (a string argument as it is, any other JSON value
    // as its compact JSON text, "" without arguments). A later on() for the same name
    // replaces the handler; an empty function removes it.
    void on(const std::string& event, EventCallback callback);

    // Sends the event with one string argument. While connecting, emits wait and go out in
    // order once connected; after close they are dropped with a log line.
    virtual void emit(const std::string& event, const std::string& text) = 0;
    // The event "message", as a server's socket.on("message") receives it.
    void send(const std::string& text) { emit("message", text); }

    // Leaves the namespace and closes the connection; "disconnect" (when connected) and
    // onClose follow, later, on the main thread. Does nothing when already closed.
    virtual void disconnect() = 0;

    State getState() const { return _state; }
    bool isConnected() const { return _state == State::Connected; }
    const std::string& getUri() const { return _uri; }
    SIODelegate* getDelegate() const { return _delegate; }

  protected:
    SIOClient(std::string uri, SIODelegate* delegate);

    // Delivery on the main thread, shared by both implementations. Each does nothing once
    // the client is destroyed or has already ended.
    void deliverConnect();
    void deliverEvent(const std::string& event, const std::string& text);
    void deliverDisconnect(const std::string& reason);
    void deliverClose();
    void deliverError(const std::string& text);

    // How another thread reaches this client later: the function runs on the main thread
    // (through MainThreadQueue), and only if the client has not been destroyed by then.
    struct Mailbox {
        SIOClient* client;
    };
    std::shared_ptr<Mailbox> mailbox() const { return _mailbox; }
    static void postTo(const std::shared_ptr<Mailbox>& mailbox, std::function<void(SIOClient&)> fn);

    // Called by SocketIO::destroy before the object is freed: drop the connection now.
    virtual void stop() {}

  private:
    friend class SocketIO;
    bool beginCallback();
    void endCallback();

    std::string _uri;
    SIODelegate* _delegate;
    std::map<std::string, EventCallback> _handlers;
    std::shared_ptr<Mailbox> _mailbox;
    State _state = State::Connecting;
    bool _destroyed = false;
    bool _ended = false;
    int _callbackDepth = 0;
};

class SocketIO {
  public:
    using ClientFactory = std::function<std::unique_ptr<SIOClient>(
        const std::string& uri, SIODelegate* delegate, const SIOConnectOptions& options)>;

    // "ws://host:port" or "wss://host:port", with an optional path ("ws://host:8007/");
    // the handshake path comes from the options. Never returns null: a client that cannot
    // connect reports onError. Uses the default options with the given caFile.
    static SIOClient* connect(const std::string& uri, SIODelegate& delegate,
                              const std::string& caFile = "");
    static SIOClient* connect(const std::string& uri, SIODelegate& delegate,
                              const SIOConnectOptions& options);

    // The options of the three-argument connect (a build setting picks the protocol).
    static void setDefaultOptions(const SIOConnectOptions& options);
    static SIOConnectOptions getDefaultOptions();

    static void destroy(SIOClient* client);

    // Destroys every client and stops the I/O thread (process end, test isolation).
    static void shutdown();

    // Clients that are not destroyed yet, oldest first.
    static size_t clientCount();
    static std::vector<SIOClient*> liveClients();

    // Replaces the real client (tests install the recording fake); an empty factory
    // restores it.
    static void setClientFactory(ClientFactory factory);
};

// The recording in-process fake. Every inject* call delivers at once, on the calling (main)
// thread; disconnect() records the call and posts "disconnect" (when connected) and onClose
// to MainThreadQueue, as the real client would. injectDisconnect delivers "disconnect" and
// then onClose, as a server-side disconnect does.
class FakeSIOClient : public SIOClient {
  public:
    FakeSIOClient(std::string uri, SIODelegate* delegate, SIOConnectOptions options);

    void emit(const std::string& event, const std::string& text) override;
    void disconnect() override;

    // Every emit in order, including those made while connecting or after close.
    const std::vector<std::pair<std::string, std::string>>& emitted() const { return _emitted; }
    // Texts emitted on one event, in order.
    std::vector<std::string> emittedOn(const std::string& event) const;
    void clearEmitted() { _emitted.clear(); }
    int disconnectCalls() const { return _disconnectCalls; }
    const SIOConnectOptions& options() const { return _options; }

    void injectConnect();
    void injectEvent(const std::string& event, const std::string& text);
    void injectDisconnect(const std::string& reason = "io server disconnect");
    void injectClose();
    void injectError(const std::string& text);

  private:
    SIOConnectOptions _options;
    std::vector<std::pair<std::string, std::string>> _emitted;
    int _disconnectCalls = 0;
};

// Installs the fake for its lifetime and remembers every client connect made.
class FakeSocketIO {
  public:
    FakeSocketIO();
    ~FakeSocketIO();
    FakeSocketIO(const FakeSocketIO&) = delete;
    FakeSocketIO& operator=(const FakeSocketIO&) = delete;

    // Clients in order of connect; destroyed ones are removed.
    std::vector<FakeSIOClient*> clients() const;
    // The newest live client, or null.
    FakeSIOClient* last() const;
};

}  // namespace network
}  // namespace engine
