#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Engine.IO and Socket.IO text packets, as both protocol generations write them:
// Engine.IO "<type><data>", Socket.IO "<type>[<attachments>-][<namespace>,][<ack id>][json]".
namespace engine {
namespace network {
namespace detail {

enum class EioType { Open = 0, Close, Ping, Pong, Message, Upgrade, Noop };

struct EioPacket {
    EioType type = EioType::Noop;
    std::string_view data;
};

// False (with a reason in `error`) for an empty frame or an unknown type digit.
bool decodeEio(std::string_view frame, EioPacket& out, std::string& error);

struct EioHandshake {
    std::string sid;
    int pingInterval = 25000;  // ms
    int pingTimeout = 20000;   // ms
    uint64_t maxPayload = 0;   // 0 when the server does not say
};

// The JSON of the Engine.IO OPEN packet; sid, pingInterval and pingTimeout are required.
bool parseHandshake(std::string_view json, EioHandshake& out, std::string& error);

enum class SioType { Connect = 0, Disconnect, Event, Ack, ConnectError, BinaryEvent, BinaryAck };

struct SioPacket {
    SioType type = SioType::Event;
    std::string nsp = "/";
    int attachments = 0;
    std::optional<uint64_t> ackId;
    std::string_view json;  // the rest of the packet, possibly empty
};

bool decodeSio(std::string_view text, SioPacket& out, std::string& error);

struct SioEvent {
    std::string name;
    // The first argument: a string as it is, any other value as compact JSON, "" for none.
    std::string text;
};

// An EVENT payload: a JSON array whose first element is the event name. With
// `dropTrailingOffset` a last string argument is the server's recovery offset and is not
// counted as an argument.
bool decodeEventArgs(std::string_view json, bool dropTrailingOffset, SioEvent& out,
                     std::string& error);

// The CONNECT payload of Socket.IO v5: {"sid": ..., "pid": ...}; `pid` is set when the server
// keeps connection state for recovery.
bool parseConnectPayload(std::string_view json, std::string& sid, bool& hasPid, std::string& error);

// A readable reason from a CONNECT_ERROR payload ({"message": ...} or a bare JSON string).
std::string connectErrorText(std::string_view json);

// "42[\"event\",\"text\"]": an EVENT for the main namespace with one string argument.
std::string encodeEvent(const std::string& event, const std::string& text);

}  // namespace detail
}  // namespace network
}  // namespace engine
