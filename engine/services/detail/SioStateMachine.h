#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/services/SocketIO.h"
#include "engine/services/detail/SioPacket.h"

namespace engine {
namespace network {
namespace detail {

// What the protocol asks of its transport and its owner.
class SioMachineOutput {
  public:
    enum class End { Close, Error };

    virtual ~SioMachineOutput() = default;
    virtual void sendFrame(const std::string& frame) = 0;
    // (Re)arms the single heartbeat timer; onTimer follows after `ms` unless re-armed.
    virtual void armTimer(int ms) = 0;
    virtual void connected() = 0;
    virtual void event(const std::string& name, const std::string& text) = 0;
    // The session ended: "disconnect" (when `wasConnected`) and onClose, or onError.
    // Called once; the transport must be closed afterwards.
    virtual void ended(End kind, const std::string& reason, bool wasConnected) = 0;
};

// The Engine.IO/Socket.IO conversation over one WebSocket, without any I/O: it reads
// server frames, answers heartbeats, and tells its output what to send and report.
// Engine.IO v4: the server pings, we answer; silence for interval + timeout closes.
// Engine.IO v3: we ping every interval and expect the pong within the timeout.
class SioStateMachine {
  public:
    SioStateMachine(SIOProtocol protocol, SioMachineOutput& output);

    // The WebSocket is open: wait for the Engine.IO handshake.
    void transportOpened();
    void textFrame(std::string_view frame);
    // Binary frames carry attachments of binary events, which this client does not take.
    void binaryFrame();
    void timerFired();
    // The WebSocket ended without us asking (peer closed, network error).
    void transportLost(const std::string& reason);
    // The transport could not be set up (resolve, connect, TLS, upgrade, timeout).
    void transportFailed(const std::string& reason);

    // Waits in order until the namespace is joined; dropped once ended.
    void emit(const std::string& event, const std::string& text);
    // Leaves the namespace (when joined) and ends with Close.
    void disconnect();

    bool isEnded() const { return _phase == Phase::Ended; }
    bool isConnected() const { return _phase == Phase::Connected; }
    const EioHandshake& handshake() const { return _handshake; }

  private:
    enum class Phase { Transport, Handshake, Joining, Connected, Ended };

    void onEngineOpen(std::string_view data);
    void onSocketPacket(std::string_view data);
    void fail(const std::string& reason);
    void close(const std::string& reason);
    void armHeartbeat();

    SIOProtocol _protocol;
    SioMachineOutput& _out;
    Phase _phase = Phase::Transport;
    EioHandshake _handshake;
    bool _awaitingPong = false;
    bool _serverKeepsOffsets = false;
    std::deque<std::string> _pendingEmits;
};

}  // namespace detail
}  // namespace network
}  // namespace engine
