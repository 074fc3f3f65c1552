#pragma once

#include <string>

namespace engine {
namespace network {
namespace detail {

// Where a socket.io address points: "ws://host:port", "wss://host" (443), "http(s)://..."
// as aliases, IPv6 literals in brackets. A path, query or fragment is not part of it.
struct Address {
    bool secure = false;
    std::string host;
    std::string port;
};

// False, with the reason in `error`, for a missing or unknown scheme, no host, or a port
// outside 1..65535.
bool parseAddress(const std::string& uri, Address& out, std::string& error);

}  // namespace detail
}  // namespace network
}  // namespace engine
