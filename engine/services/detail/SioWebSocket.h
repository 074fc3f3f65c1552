#pragma once

#include <memory>
#include <string>

#include "engine/services/SocketIO.h"

namespace engine {
namespace network {
namespace detail {

// The real client: Socket.IO over a Boost.Beast WebSocket (ws or wss) on the process's
// single I/O thread, started on first use.
std::unique_ptr<SIOClient> createWebSocketClient(const std::string& uri, SIODelegate* delegate,
                                                 const SIOConnectOptions& options);

// Stops the I/O thread; clients must already be destroyed.
void stopIoThread();

}  // namespace detail
}  // namespace network
}  // namespace engine
