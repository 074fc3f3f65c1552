// The one translation unit that includes Boost.Beast (it is heavy to compile).
//
// Sections: the I/O thread; Session (protocol glue, timers, write queue);
// WsSession<Stream> (plain and TLS transports); RealSIOClient (the main-thread face).
#include "engine/services/detail/SioWebSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <mutex>
#include <thread>

#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/detail/SioAddress.h"
#include "engine/services/detail/SioStateMachine.h"

namespace engine {
namespace network {
namespace detail {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using boost::system::error_code;

// ---- The I/O thread -------------------------------------------------------------------------

struct IoThread {
    // The thread starts running in its own initialiser and uses `io`, so it must stay the last
    // member. The work guard keeps run() from returning while no connection exists. With one
    // thread running the context, its handlers never overlap.
    net::io_context io{1};
    net::executor_work_guard<net::io_context::executor_type> work{net::make_work_guard(io)};
    std::thread thread{[this] { io.run(); }};
};

// Guards the pointer `gIo`, which is created on first use and cleared by stopIoThread().
std::mutex gIoMutex;
IoThread* gIo = nullptr;

// Starts the thread on the first call, and again on a call made after stopIoThread().
net::io_context& ioContext() {
    std::lock_guard<std::mutex> lock(gIoMutex);
    if (!gIo) gIo = new IoThread();
    return gIo->io;
}

// ---- Session: one connection, living on the I/O thread --------------------------------------

class RealSIOClient;
using ToMain = std::function<void(std::function<void(RealSIOClient&)>)>;

// Joins the state machine to a WebSocket. The machine, timers and write queue are touched only by
// handlers on the I/O thread and need no lock; `_outbox` is the one member shared with the main
// thread. Each pending operation captures a shared_ptr to the session, which keeps it alive until
// its last handler has run. The object must therefore be owned by a shared_ptr before start() is
// called.
class Session : public std::enable_shared_from_this<Session>, public SioMachineOutput {
  public:
    Session(net::io_context& io, Address address, SIOConnectOptions options, ToMain toMain)
        : _io(io),
          _address(std::move(address)),
          _options(std::move(options)),
          _toMain(std::move(toMain)),
          _machine(_options.protocol, *this),
          _heartbeat(io),
          _connectTimer(io),
          _resolver(io) {}
    ~Session() override = default;

    // Entry points, each posted onto the I/O thread.
    void start();
    // Called on the main thread: queues the emit and wakes the I/O thread only when the
    // queue was empty, so a burst of emits costs one hand-over.
    void queueEmit(std::string event, std::string text) {
        {
            std::lock_guard<std::mutex> lock(_outboxMutex);
            _outbox.emplace_back(std::move(event), std::move(text));
            // More than one entry means a flush is already posted and has not yet taken the batch,
            // so it will take this one too.
            if (_outbox.size() > 1) return;
        }
        net::post(_io, [self = shared_from_this()] { self->flushOutbox(); });
    }
    // Runs after the emits made before it, because their flush was posted to the same
    // single-threaded context earlier.
    void disconnect() { _machine.disconnect(); }
    // The owner is gone: leave politely when connected, else drop the socket.
    void abort() {
        // Must be set before the machine is told, since both branches call ended() within this
        // call and the flag is what stops the report to the destroyed client.
        _aborted = true;
        if (_machine.isConnected())
            _machine.disconnect();
        else
            _machine.transportFailed("client destroyed");
    }

  protected:
    virtual void openTransport(const tcp::resolver::results_type& endpoints) = 0;
    virtual void readNext() = 0;
    virtual void writeFront() = 0;
    virtual void closeGracefully() = 0;
    virtual void closeNow() = 0;

    // Called by the transports.
    void transportReady();
    void transportFailed(const std::string& what, const error_code& ec);
    void frameRead(const std::string& frame, bool text);
    void readFailed(const error_code& ec);
    void frameWritten(const error_code& ec);

    std::string handshakeTarget() const;
    std::string hostHeader() const;

    net::io_context& _io;
    Address _address;
    SIOConnectOptions _options;
    // Frames waiting to be written. The front one is being written and its storage is in use until
    // frameWritten() removes it; adding to the back of a deque does not move it.
    std::deque<std::string> _writeQueue;
    // Set when the session has ended but queued frames, such as the final "41", must still go out
    // before the close.
    bool _closeAfterWrites = false;

  private:
    // SioMachineOutput, all on the I/O thread.
    void sendFrame(const std::string& frame) override;
    void armTimer(int ms) override;
    void connected() override;
    void event(const std::string& name, const std::string& text) override;
    void ended(End kind, const std::string& reason, bool wasConnected) override;

    // The swap keeps the lock short, so the main thread never waits for the encoding. An emit that
    // arrives after the swap finds an empty outbox and posts a new flush.
    void flushOutbox() {
        std::deque<std::pair<std::string, std::string>> batch;
        {
            std::lock_guard<std::mutex> lock(_outboxMutex);
            batch.swap(_outbox);
        }
        for (auto& [event, text] : batch)
            _machine.emit(event, text);
    }

    ToMain _toMain;
    std::mutex _outboxMutex;
    std::deque<std::pair<std::string, std::string>> _outbox;
    // Initialised from `_options`, so it has to be declared after it. It is given a reference to
    // this session but makes no calls on it during construction.
    SioStateMachine _machine;
    net::steady_timer _heartbeat;
    net::steady_timer _connectTimer;
    tcp::resolver _resolver;
    // Set once the WebSocket upgrade is done. Before that frames are dropped, and an ended session
    // closes its socket without a closing handshake.
    bool _transportOpen = false;
    bool _aborted = false;
};

// ---- RealSIOClient: the main-thread face of a session ---------------------------------------

class RealSIOClient : public SIOClient {
  public:
    // Starts the connection and returns without waiting for it; a bad address is reported through
    // the mailbox like any later failure.
    RealSIOClient(const std::string& uri, SIODelegate* delegate, const SIOConnectOptions& options);
    ~RealSIOClient() override { stop(); }

    void emit(const std::string& event, const std::string& text) override;
    void disconnect() override;

    // Deliveries from the session, on the main thread.
    void onConnected() { deliverConnect(); }
    void onEvent(const std::string& name, const std::string& text) { deliverEvent(name, text); }
    void onEnded(SioMachineOutput::End kind, const std::string& reason, bool wasConnected);

    // Posts a delivery that runs only while this client lives.
    static ToMain poster(const std::shared_ptr<Mailbox>& mailbox) {
        // The lambda holds the mailbox and not the client, so the session can keep it longer than
        // the client lives. The downcast holds because the mailbox passed in belongs to a
        // RealSIOClient.
        return [mailbox](std::function<void(RealSIOClient&)> fn) {
            postTo(mailbox,
                   [fn = std::move(fn)](SIOClient& c) { fn(static_cast<RealSIOClient&>(c)); });
        };
    }

  protected:
    void stop() override;

  private:
    std::shared_ptr<Session> _session;
    bool _disconnectAsked = false;
};

// One timer covers everything from the name lookup to the joined namespace, not just the TCP
// connect. Zero or a negative option means 10000 ms.
void Session::start() {
    auto self = shared_from_this();
    int timeoutMs = _options.connectTimeoutMs > 0 ? _options.connectTimeoutMs : 10000;
    _connectTimer.expires_after(std::chrono::milliseconds(timeoutMs));
    _connectTimer.async_wait([self](const error_code& ec) {
        // Cancelling cannot recall a handler that is already queued with success, hence the second
        // test. If the session has ended by then, the machine ignores the call.
        if (!ec && !self->_machine.isConnected()) self->_machine.transportFailed("connect timeout");
    });
    _resolver.async_resolve(_address.host, _address.port,
                            [self](const error_code& ec, tcp::resolver::results_type results) {
                                // A timeout or a disconnect may have ended the session during the
                                // lookup; connecting now would open a socket for nobody.
                                if (self->_machine.isEnded()) return;
                                if (ec) return self->transportFailed("cannot resolve host", ec);
                                self->openTransport(results);
                            });
}

// The path "chat" with protocol EIO3 and the query "a=1" gives
// "/chat/?EIO=3&transport=websocket&a=1". An empty path becomes "/socket.io/", and missing slashes
// are added at both ends.
std::string Session::handshakeTarget() const {
    std::string target = _options.path.empty() ? "/socket.io/" : _options.path;
    if (target.front() != '/') target.insert(target.begin(), '/');
    if (target.back() != '/') target += '/';
    target += _options.protocol == SIOProtocol::EIO4 ? "?EIO=4" : "?EIO=3";
    target += "&transport=websocket";
    if (!_options.query.empty()) target += "&" + _options.query;
    return target;
}

// parseAddress() removed the brackets of an IPv6 literal, so they are put back: host "::1" and
// port "3000" give "[::1]:3000". The port is left out when it is the default of the scheme.
std::string Session::hostHeader() const {
    bool ipv6 = _address.host.find(':') != std::string::npos;
    std::string host = ipv6 ? "[" + _address.host + "]" : _address.host;
    bool defaultPort = _address.port == (_address.secure ? "443" : "80");
    return defaultPort ? host : host + ":" + _address.port;
}

void Session::transportReady() {
    // The session may have ended while the upgrade was completing; the fresh socket is then closed
    // without being read.
    if (_machine.isEnded()) return closeNow();
    _transportOpen = true;
    // The machine ignores frames until it has been told of the open transport, so this must come
    // before the first read.
    _machine.transportOpened();
    readNext();
}

// If the session has already ended, as when closing the socket aborts a running connect, the
// machine ignores this.
void Session::transportFailed(const std::string& what, const error_code& ec) {
    _machine.transportFailed(what + ": " + ec.message());
}

void Session::frameRead(const std::string& frame, bool text) {
    if (text)
        _machine.textFrame(frame);
    else
        _machine.binaryFrame();
    // Not reading on after the end breaks the chain of reads, and with it one of the references
    // that keep the session alive.
    if (!_machine.isEnded()) readNext();
}

// A close frame and a plain end of stream get the same reason text. operation_aborted comes from
// our own closing of the socket, so it is not reported as a loss.
void Session::readFailed(const error_code& ec) {
    if (ec == websocket::error::closed || ec == net::error::eof)
        _machine.transportLost("transport close");
    else if (ec != net::error::operation_aborted)
        _machine.transportLost("transport error: " + ec.message());
}

void Session::frameWritten(const error_code& ec) {
    // The frame is removed only now because the write used its bytes in place. After an error the
    // rest of the queue is left unsent.
    _writeQueue.pop_front();
    if (ec) {
        if (ec != net::error::operation_aborted)
            _machine.transportLost("write failed: " + ec.message());
        return;
    }
    if (!_writeQueue.empty()) return writeFront();
    // Reached once the last queued frame is out, which puts the "41" on the wire before the
    // WebSocket close.
    if (_closeAfterWrites) closeGracefully();
}

void Session::sendFrame(const std::string& frame) {
    if (!_transportOpen) return;
    _writeQueue.push_back(frame);
    // A size of 1 means no write was running. Otherwise frameWritten() goes on to this frame, so
    // two writes never overlap, which a Beast stream does not allow.
    if (_writeQueue.size() == 1) writeFront();
}

// Setting a new expiry cancels the wait in progress, whose handler then gets an error and does
// nothing. This is how one timer serves each re-arm.
void Session::armTimer(int ms) {
    auto self = shared_from_this();
    _heartbeat.expires_after(std::chrono::milliseconds(ms));
    _heartbeat.async_wait([self](const error_code& ec) {
        if (!ec) self->_machine.timerFired();
    });
}

// The join is what ends the connect timeout, not the open socket.
void Session::connected() {
    _connectTimer.cancel();
    _toMain([](RealSIOClient& c) { c.onConnected(); });
}

void Session::event(const std::string& name, const std::string& text) {
    // Both strings are captured by value, as the originals are gone by the time the main thread
    // runs the lambda.
    _toMain([name, text](RealSIOClient& c) { c.onEvent(name, text); });
}

// Called from inside the machine, once. Cancelling the timers and the lookup also releases the
// session references held by their handlers.
void Session::ended(End kind, const std::string& reason, bool wasConnected) {
    _connectTimer.cancel();
    _heartbeat.cancel();
    _resolver.cancel();
    if (!_aborted)
        _toMain([kind, reason, wasConnected](RealSIOClient& c) {
            c.onEnded(kind, reason, wasConnected);
        });
    // A client that leaves sends its "41" first and then closes the WebSocket properly.
    if (kind == End::Close && reason == "io client disconnect" && _transportOpen) {
        _closeAfterWrites = true;
        if (_writeQueue.empty()) closeGracefully();
    } else {
        closeNow();
    }
}

// ---- WsSession: the transport, plain or TLS --------------------------------------------------

template <class Stream>
class WsSession : public Session {
  public:
    // The trailing arguments build the stream: the context alone for plain TCP, the context and a
    // TLS context for wss.
    template <class... StreamArgs>
    WsSession(net::io_context& io, Address address, SIOConnectOptions options, ToMain toMain,
              StreamArgs&&... streamArgs)
        : Session(io, std::move(address), std::move(options), std::move(toMain)),
          _ws(std::forward<StreamArgs>(streamArgs)...) {}

  protected:
    // get_lowest_layer reaches the TCP stream under either kind of WebSocket. The endpoints from
    // the lookup are tried in turn, and an error arrives only when none accepts.
    void openTransport(const tcp::resolver::results_type& endpoints) override {
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        beast::get_lowest_layer(_ws).async_connect(
            endpoints, [self](const error_code& ec, const tcp::endpoint&) {
                if (ec) return self->transportFailed("cannot connect", ec);
                // Turns off Nagle's algorithm, so small frames such as heartbeats are not held
                // back to be merged.
                beast::get_lowest_layer(self->_ws).socket().set_option(tcp::no_delay(true));
                self->secureThenUpgrade();
            });
    }

    // One read is outstanding at a time, with frameRead() asking for the next. The frame is copied
    // out and the buffer emptied first, because async_read appends to what the buffer holds.
    void readNext() override {
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        _ws.async_read(_buffer, [self](const error_code& ec, size_t) {
            if (ec) return self->readFailed(ec);
            std::string frame = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            self->frameRead(frame, self->_ws.got_text());
        });
    }

    void writeFront() override {
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        _ws.text(true);
        // net::buffer only refers to the string, so the front entry must stay in the queue until
        // the handler runs.
        _ws.async_write(net::buffer(_writeQueue.front()),
                        [self](const error_code& ec, size_t) { self->frameWritten(ec); });
    }

    // `_closing` makes a second call do nothing. The TCP socket is closed whether the closing
    // handshake succeeds or not.
    void closeGracefully() override {
        if (_closing) return;
        _closing = true;
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        _ws.async_close(websocket::close_code::normal, [self](const error_code&) {
            error_code ignored;
            beast::get_lowest_layer(self->_ws).socket().close(ignored);
        });
    }

    // May run at any stage, even before the socket is connected, so the errors of both calls are
    // ignored. Operations still pending finish with operation_aborted, and setting `_closing`
    // rules out a later graceful close.
    void closeNow() override {
        _closing = true;
        error_code ignored;
        beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(_ws).socket().close(ignored);
    }

  private:
    void secureThenUpgrade();

    void upgrade() {
        auto self = std::static_pointer_cast<WsSession>(shared_from_this());
        // Our own heartbeat watches the connection; Beast only bounds the handshakes.
        websocket::stream_base::timeout timeouts{};
        // This limit covers the closing handshake as well as the opening one, so a server that
        // never answers our close cannot hold the session.
        timeouts.handshake_timeout = std::chrono::seconds(5);
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        _ws.set_option(timeouts);
        _ws.read_message_max(kMaxMessageBytes);
        _ws.set_option(websocket::stream_base::decorator([](websocket::request_type& req) {
            req.set(beast::http::field::user_agent, "zarnovi-socketio");
        }));
        // The WebSocket stream has its own timeouts, and Beast wants the timer of the TCP stream
        // beneath it switched off before they are used.
        beast::get_lowest_layer(_ws).expires_never();
        _ws.async_handshake(hostHeader(), handshakeTarget(), [self](const error_code& ec) {
            if (ec) return self->transportFailed("WebSocket handshake failed", ec);
            self->transportReady();
        });
    }

    // 64u << 20 is 67,108,864 bytes, or 64 MiB. A longer message fails the read, which ends the
    // session through readFailed().
    static constexpr size_t kMaxMessageBytes = 64u << 20;
    Stream _ws;
    beast::flat_buffer _buffer;
    bool _closing = false;
};

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Both specialisations must stand before anything that instantiates these classes' members, such
// as the make_shared calls below.
template <>
void WsSession<PlainStream>::secureThenUpgrade() {
    upgrade();
}

template <>
void WsSession<TlsStream>::secureThenUpgrade() {
    auto& tls = _ws.next_layer();
    // SNI, so a shared host presents the right certificate, and the name check against it.
    if (!SSL_set_tlsext_host_name(tls.native_handle(), _address.host.c_str()))
        return transportFailed(
            "cannot set the TLS server name",
            error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category()));
    // Both settings must be in place before the handshake. Verification then fails it for an
    // untrusted chain or for a certificate that does not name the host, and the upgrade request is
    // never sent.
    tls.set_verify_mode(ssl::verify_peer);
    tls.set_verify_callback(ssl::host_name_verification(_address.host));
    auto self = std::static_pointer_cast<WsSession>(shared_from_this());
    tls.async_handshake(ssl::stream_base::client, [self](const error_code& ec) {
        if (ec) return self->transportFailed("TLS handshake failed", ec);
        self->upgrade();
    });
}

// The TLS context must outlive the stream that uses it: the session owns both.
class TlsSession : public WsSession<TlsStream> {
  public:
    // The base is initialised before the member, so `*context` is still valid when the stream
    // takes it. Moving the unique_ptr afterwards changes the owner, not the address of the
    // context.
    TlsSession(net::io_context& io, Address address, SIOConnectOptions options, ToMain toMain,
               std::unique_ptr<ssl::context> context)
        : WsSession(io, std::move(address), std::move(options), std::move(toMain), io, *context),
          _context(std::move(context)) {}

  private:
    std::unique_ptr<ssl::context> _context;
};

// Load failures are only logged, because verification stays on: with no usable trust anchor the
// handshake fails later instead of passing unchecked.
std::unique_ptr<ssl::context> makeTlsContext(const std::string& caFile) {
    auto context = std::make_unique<ssl::context>(ssl::context::tls_client);
    error_code ec;
    context->set_options(
        ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3, ec);
    context->set_default_verify_paths(ec);
    if (ec) log("socket.io: cannot load the system trust store: %s", ec.message().c_str());
    if (!caFile.empty()) {
        error_code fileEc;
        // Adds to the system store and does not replace it, so certificates from public
        // authorities are still accepted.
        context->load_verify_file(caFile, fileEc);
        if (fileEc)
            log("socket.io: trust file %s not used (%s); the system trust store applies",
                caFile.c_str(), fileEc.message().c_str());
    }
    return context;
}

// ---- RealSIOClient --------------------------------------------------------------------------

RealSIOClient::RealSIOClient(const std::string& uri, SIODelegate* delegate,
                             const SIOConnectOptions& options)
    : SIOClient(uri, delegate) {
    Address address;
    std::string error;
    ToMain toMain = poster(mailbox());
    if (!parseAddress(uri, address, error)) {
        log("socket.io: %s", error.c_str());
        // Sent through the poster and not called directly, as the caller has not yet received the
        // client. `_session` stays null, which makes emit(), disconnect() and stop() return early.
        toMain(
            [error](RealSIOClient& c) { c.onEnded(SioMachineOutput::End::Error, error, false); });
        return;
    }
    auto& io = ioContext();
    if (address.secure) {
        // Only a wss address reads the trust file; a ws address ignores it.
        _session = std::make_shared<TlsSession>(io, address, options, toMain,
                                                makeTlsContext(options.caFile));
    } else {
        _session = std::make_shared<WsSession<PlainStream>>(io, address, options, toMain, io);
    }
    // Posted after make_shared has finished, since start() calls shared_from_this(). Being the
    // first handler of this session, it runs before any flush or disconnect.
    net::post(io, [session = _session] { session->start(); });
}

void RealSIOClient::emit(const std::string& event, const std::string& text) {
    // The state here can lag behind the I/O thread. An emit that passes this test after the
    // session has ended is dropped and logged by the machine.
    if (getState() == State::Closed || !_session) {
        log("socket.io: emit \"%s\" on a closed client dropped", event.c_str());
        return;
    }
    _session->queueEmit(event, text);
}

void RealSIOClient::disconnect() {
    if (getState() == State::Closed || !_session || _disconnectAsked) return;
    // Keeps repeated calls from posting again while the end is still on its way back to the main
    // thread.
    _disconnectAsked = true;
    net::post(ioContext(), [session = _session] { session->disconnect(); });
}

// Gives the session away to the I/O thread, where abort() closes it without further deliveries. A
// second call finds a null pointer and returns.
void RealSIOClient::stop() {
    if (!_session) return;
    // Held across the test and the post, so stopIoThread() cannot take and delete the context in
    // between.
    std::lock_guard<std::mutex> lock(gIoMutex);
    if (gIo) net::post(gIo->io, [session = std::move(_session)] { session->abort(); });
    _session.reset();
}

// An Error gives onError alone. A Close gives the disconnect event first, if the namespace had
// been joined, and then onClose.
void RealSIOClient::onEnded(SioMachineOutput::End kind, const std::string& reason,
                            bool wasConnected) {
    if (kind == SioMachineOutput::End::Error) {
        std::string where =
            getUri().substr(0, getUri().find('?'));  // no query: it may hold a token
        log("socket.io: %s: %s", where.c_str(), reason.c_str());
        deliverError(reason);
        return;
    }
    // Taken before the callback because `this` may be gone afterwards; the local shared_ptr keeps
    // the mailbox readable for the test below.
    auto box = mailbox();
    if (wasConnected) deliverDisconnect(reason);
    // The disconnect handler may have destroyed the client.
    if (box->client) deliverClose();
}

}  // namespace

std::unique_ptr<SIOClient> createWebSocketClient(const std::string& uri, SIODelegate* delegate,
                                                 const SIOConnectOptions& options) {
    return std::make_unique<RealSIOClient>(uri, delegate, options);
}

// Clears the pointer under the lock but waits without it, so other users of the lock are not held
// up for the whole second. A later connection starts a new thread.
void stopIoThread() {
    IoThread* io;
    {
        std::lock_guard<std::mutex> lock(gIoMutex);
        io = gIo;
        gIo = nullptr;
    }
    if (!io) return;
    // Without the guard, run() returns by itself when no handlers are left, and the loop below
    // ends early. Otherwise stop() cuts off what remains after one second.
    io->work.reset();
    // Sessions still closing get a moment to finish their close handshakes.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!io->io.stopped() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    io->io.stop();
    // The join must come before the delete, as the thread still uses the context until run() has
    // returned.
    io->thread.join();
    delete io;
}

}  // namespace detail
}  // namespace network
}  // namespace engine
