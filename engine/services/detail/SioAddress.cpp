/*
 * Splits a URI into host, port and a TLS flag, working left to right: scheme, authority, host,
 * port. Each step can stop with false and a reason in `error`; `out` may then be half filled, so
 * callers use it only after true.
 */
#include "engine/services/detail/SioAddress.h"

namespace engine {
namespace network {
namespace detail {

bool parseAddress(const std::string& uri, Address& out, std::string& error) {
    auto schemeEnd = uri.find("://");
    if (schemeEnd == std::string::npos) {
        error = "address has no scheme: " + uri;
        return false;
    }
    std::string scheme = uri.substr(0, schemeEnd);
    if (scheme == "ws" || scheme == "http") {
        out.secure = false;
    } else if (scheme == "wss" || scheme == "https") {
        out.secure = true;
    } else {
        error = "unsupported scheme \"" + scheme + "\"";
        return false;
    }
    std::string rest = uri.substr(schemeEnd + 3);
    // Cutting at the first '/', '?' or '#' keeps a colon in a path or query from being read as the
    // port separator.
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string portText;
    if (!authority.empty() && authority[0] == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) {
            error = "bad IPv6 address in " + uri;
            return false;
        }
        // For "[::1]:8080" `close` is 4, so the host is "::1" without brackets and the port text
        // starts at index 6.
        out.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') {
                error = "bad address " + uri;
                return false;
            }
            portText = authority.substr(close + 2);
        }
    } else {
        auto colon = authority.rfind(':');
        out.host = authority.substr(0, colon);
        if (colon != std::string::npos) portText = authority.substr(colon + 1);
    }
    if (out.host.empty()) {
        error = "address has no host: " + uri;
        return false;
    }
    if (portText.empty()) portText = out.secure ? "443" : "80";
    // The length and digit tests come first because std::stoi throws on non-numbers and on
    // overflow; five digits give at most 99999.
    if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(portText) == 0 || std::stoi(portText) > 65535) {
        error = "bad port in " + uri;
        return false;
    }
    out.port = portText;
    return true;
}

}  // namespace detail
}  // namespace network
}  // namespace engine
