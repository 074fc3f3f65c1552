/*
 * Runs a loopback web server on a background thread, so a test can talk real HTTP to it. The
 * worker waits in poll on the listening socket and a pipe, reads one request per connection,
 * records it, then sends the reply from the handler or the table. The mutex guards the table, the
 * fallback reply and the recorded requests, which the test's thread and the worker share.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

// An empty handler makes handle() fall back to fromTable().
LoopbackHttpServer::LoopbackHttpServer() : LoopbackHttpServer(Handler()) {}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : _handler(std::move(handler)) {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, so bind picks a free one and getsockname writes it
    // back into the same struct.
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof where;
    if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&where), size) != 0 ||
        listen(_listener, 16) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&where), &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    _port = ntohs(where.sin_port);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe");
    _wakeRead = ends[0];
    _wakeWrite = ends[1];
    // Started last, because serve() uses the listener and the pipe at once.
    _worker = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    (void)!write(_wakeWrite, "x", 1);
    // The byte in the pipe wakes poll. The descriptors are closed only after the worker has ended,
    // since it still uses them.
    _worker.join();
    close(_listener);
    close(_wakeRead);
    close(_wakeWrite);
}

void LoopbackHttpServer::answer(const std::string& target, int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _table[target] = Reply{status, body};
}

void LoopbackHttpServer::answerEverything(int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _everything = Reply{status, body};
}

std::string LoopbackHttpServer::address() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _seen;
}

size_t LoopbackHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _seen.size();
}

// The target must match exactly, query included: "/a?x=1" does not find an answer set for "/a".
LoopbackHttpServer::Reply LoopbackHttpServer::fromTable(const Request& request) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _table.find(request.target);
    return it != _table.end() ? it->second : _everything;
}

void LoopbackHttpServer::serve() {
    for (;;) {
        pollfd watched[2] = {{_listener, POLLIN, 0}, {_wakeRead, POLLIN, 0}};
        if (poll(watched, 2, -1) < 0) continue;
        // Tested before accept, so a stop request wins over a waiting connection.
        if (watched[1].revents) return;
        int connection = accept(_listener, nullptr, nullptr);
        if (connection >= 0) {
            handle(connection);
            close(connection);
        }
    }
}

void LoopbackHttpServer::handle(int connection) {
    std::string received;
    size_t headerEnd = std::string::npos;
    size_t bodyLength = 0;
    char buffer[8192];
    for (;;) {
        // With the blank line found at 60 and a length of 5, reading goes on until 60 + 4 + 5 = 69
        // bytes are in.
        if (headerEnd != std::string::npos && received.size() >= headerEnd + 4 + bodyLength) break;
        ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        received.append(buffer, size_t(got));
        // Searches all the bytes so far, so a separator split over two reads is still found.
        if (headerEnd == std::string::npos &&
            (headerEnd = received.find("\r\n\r\n")) != std::string::npos) {
            std::string head = received.substr(0, headerEnd);
            for (std::string name : {"Content-Length:", "content-length:"}) {
                auto at = head.find(name);
                if (at != std::string::npos)
                    bodyLength = std::strtoul(head.c_str() + at + name.size(), nullptr, 10);
            }
        }
    }
    Request request;
    std::istringstream head(received.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> request.method >> request.target;
    while (std::getline(head, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) request.headers.push_back(line);
    }
    request.body = received.substr(headerEnd + 4, bodyLength);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Recorded before the reply is made, so a client that has its answer can count on the
        // request being listed.
        _seen.push_back(request);
    }
    // The lock is released by now, so a handler may call requests() without deadlock.
    const Reply reply = _handler ? _handler(request) : fromTable(request);
    std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                           " X\r\nContent-Type: " + reply.contentType +
                           "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                           "\r\nConnection: close\r\n\r\n" + reply.body;
    // MSG_NOSIGNAL turns a vanished client into an error result instead of a SIGPIPE that would
    // end the test program.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
