/*
 * Drives one connection through its phases: Transport, Handshake, Joining, Connected and finally
 * Ended, which is never left. The transport feeds in frames, timer expiries and losses; the
 * answers go out through the output interface during the same call. Emits made before Connected
 * are encoded and queued, then sent when the namespace is joined. Both ways of ending set Ended
 * before reporting it, so later input is ignored and the end is reported once. There is no
 * locking, so all calls must come from one thread.
 */
#include "engine/services/detail/SioStateMachine.h"

#include "engine/services/Log.h"

namespace engine {
namespace network {
namespace detail {

SioStateMachine::SioStateMachine(SIOProtocol protocol, SioMachineOutput& output)
    : _protocol(protocol), _out(output) {}

void SioStateMachine::transportOpened() {
    if (_phase == Phase::Transport) _phase = Phase::Handshake;
}

// `_phase` is read before it is overwritten, since the output needs to know whether the session
// had been joined. Setting Ended before the callback makes a nested call to fail() or close()
// return at once.
void SioStateMachine::fail(const std::string& reason) {
    if (_phase == Phase::Ended) return;
    bool wasConnected = _phase == Phase::Connected;
    _phase = Phase::Ended;
    _pendingEmits.clear();
    _out.ended(SioMachineOutput::End::Error, reason, wasConnected);
}

// Differs from fail() in the End kind it reports and in logging how many queued emits are lost.
void SioStateMachine::close(const std::string& reason) {
    if (_phase == Phase::Ended) return;
    bool wasConnected = _phase == Phase::Connected;
    _phase = Phase::Ended;
    if (!_pendingEmits.empty())
        log("socket.io: %zu emits not sent before the close", _pendingEmits.size());
    _pendingEmits.clear();
    _out.ended(SioMachineOutput::End::Close, reason, wasConnected);
}

void SioStateMachine::transportLost(const std::string& reason) {
    // Losing the socket before the namespace is joined means the connection never worked.
    if (_phase == Phase::Connected)
        close(reason);
    else
        fail("connection lost during the handshake: " + reason);
}

void SioStateMachine::transportFailed(const std::string& reason) {
    fail(reason);
}

// With an interval of 25000 and a timeout of 20000, v4 waits 45000 ms for the next server ping. v3
// waits 25000 ms before its own ping, then 20000 ms for the pong. The choice depends on
// `_awaitingPong`, so callers must update that flag first.
void SioStateMachine::armHeartbeat() {
    if (_protocol == SIOProtocol::EIO4) {
        _out.armTimer(_handshake.pingInterval + _handshake.pingTimeout);
    } else {
        _out.armTimer(_awaitingPong ? _handshake.pingTimeout : _handshake.pingInterval);
    }
}

void SioStateMachine::timerFired() {
    if (_phase == Phase::Ended || _phase == Phase::Transport) return;
    // An expiry in v4 means no ping came in time, as only a ping re-arms that timer and events do
    // not. In v3 it is a timeout only if a ping is still unanswered; otherwise it is the moment to
    // send one.
    if (_protocol == SIOProtocol::EIO4 || _awaitingPong) {
        close("ping timeout");
        return;
    }
    _out.sendFrame("2");
    _awaitingPong = true;
    armHeartbeat();
}

void SioStateMachine::binaryFrame() {
    if (_phase != Phase::Ended) log("socket.io: binary frame ignored");
}

// The decoded packets are views into `frame`, so everything that is kept or passed on must be done
// before this returns. The first frame has to be the handshake, and a second handshake ends the
// session as an error.
void SioStateMachine::textFrame(std::string_view frame) {
    if (_phase == Phase::Ended || _phase == Phase::Transport) return;
    EioPacket packet;
    std::string error;
    if (!decodeEio(frame, packet, error)) return fail("malformed packet: " + error);
    if (_phase == Phase::Handshake) {
        if (packet.type != EioType::Open) return fail("malformed packet: expected the handshake");
        return onEngineOpen(packet.data);
    }
    switch (packet.type) {
        case EioType::Open:
            return fail("malformed packet: second handshake");
        case EioType::Close:
            return close("transport close");
        case EioType::Ping:
            if (_protocol == SIOProtocol::EIO4) {
                _out.sendFrame("3");
                armHeartbeat();
            }
            // v3 servers do not ping; a probe "2probe" only belongs to transport upgrades.
            return;
        case EioType::Pong:
            // A pong nobody waits for is ignored; re-arming on it would push back the next v3
            // ping.
            if (_protocol == SIOProtocol::EIO3 && _awaitingPong) {
                _awaitingPong = false;
                armHeartbeat();
            }
            return;
        case EioType::Message:
            return onSocketPacket(packet.data);
        case EioType::Upgrade:
        case EioType::Noop:
            return;
    }
}

void SioStateMachine::onEngineOpen(std::string_view data) {
    std::string error;
    if (!parseHandshake(data, _handshake, error)) return fail("malformed packet: " + error);
    // readMillis lets 0 through. A zero interval would make the v3 timer fire again at once after
    // each pong, so it is raised to 1 ms.
    if (_handshake.pingInterval <= 0) _handshake.pingInterval = 1;
    _phase = Phase::Joining;
    // v5 joins the main namespace explicitly; a v2 server puts every client in it at once.
    if (_protocol == SIOProtocol::EIO4) _out.sendFrame("40");
    // Arming here, before the join completes, lets the heartbeat also catch a server that goes
    // silent while joining.
    armHeartbeat();
}

void SioStateMachine::onSocketPacket(std::string_view data) {
    SioPacket packet;
    std::string error;
    if (!decodeSio(data, packet, error)) return fail("malformed packet: " + error);
    if (packet.nsp != "/") return;  // only the main namespace is ours
    switch (packet.type) {
        case SioType::Connect: {
            // A repeated CONNECT is ignored, so connected() is reported once per session.
            if (_phase != Phase::Joining) return;
            std::string sid;
            // Only v4 reads the payload. The presence of "pid" sets `_serverKeepsOffsets`, which
            // later decides whether the last string of an event is dropped.
            if (_protocol == SIOProtocol::EIO4 &&
                !parseConnectPayload(packet.json, sid, _serverKeepsOffsets, error))
                return fail("malformed packet: " + error);
            _phase = Phase::Connected;
            _out.connected();
            // The queue is sent oldest first, after the connection has been reported, so the order
            // of the early emits is kept.
            while (!_pendingEmits.empty() && _phase == Phase::Connected) {
                _out.sendFrame(_pendingEmits.front());
                _pendingEmits.pop_front();
            }
            return;
        }
        case SioType::Disconnect:
            return close("io server disconnect");
        case SioType::Event: {
            if (_phase != Phase::Connected) return;
            SioEvent ev;
            // The recovery offset is only appended to events that do not ask for an ack.
            bool dropOffset = _serverKeepsOffsets && !packet.ackId;
            if (!decodeEventArgs(packet.json, dropOffset, ev, error))
                return fail("malformed packet: " + error);
            _out.event(ev.name, ev.text);
            return;
        }
        case SioType::ConnectError:
            return fail(connectErrorText(packet.json));
        case SioType::Ack:
            return;  // this client never asks for acks
        case SioType::BinaryEvent:
        case SioType::BinaryAck:
            log("socket.io: binary event ignored");
            return;
    }
}

// The frame is encoded before the phase is looked at, so the queue holds finished frames that need
// no more work when the join completes.
void SioStateMachine::emit(const std::string& event, const std::string& text) {
    if (_phase == Phase::Ended) {
        log("socket.io: emit \"%s\" after close dropped", event.c_str());
        return;
    }
    std::string frame = encodeEvent(event, text);
    if (_phase == Phase::Connected)
        _out.sendFrame(frame);
    else
        _pendingEmits.push_back(std::move(frame));
}

void SioStateMachine::disconnect() {
    if (_phase == Phase::Ended) return;
    // "41" has to go out before close(), because the end report makes the transport start closing.
    // Before the join there is no namespace to leave, so nothing is sent.
    if (_phase == Phase::Connected) _out.sendFrame("41");
    close("io client disconnect");
}

}  // namespace detail
}  // namespace network
}  // namespace engine
