/*
 * Answers HTTP requests on the loopback interface from a background thread, so tests can talk to a
 * real socket. The constructor opens the listener and starts serve, which accepts one connection
 * at a time and passes it to handle; handle reads one request, records it and sends the reply set
 * for its path. The test thread sets replies and reads the records while the server runs, so both
 * containers are guarded by _mutex.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

LoopbackHttpServer::LoopbackHttpServer() {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; the number is known only after bind, hence the
    // getsockname call that reads it back.
    address.sin_port = 0;
    ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_listener, 16);
    socklen_t length = sizeof address;
    ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    // Started last, because serve uses _listener as soon as it runs.
    _thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The thread must be joined before the listener is closed, since serve still polls it. An idle
    // server notices the flag within about 20 ms, the poll timeout.
    _stopping = true;
    _thread.join();
    ::close(_listener);
}

void LoopbackHttpServer::answer(const std::string& path, int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    _answers[path] = {status, body};
}

std::vector<RecordedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

size_t LoopbackHttpServer::requestCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests.size();
}

void LoopbackHttpServer::serve() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept(_listener, nullptr, nullptr);
        if (connection < 0) continue;
        handle(connection);
        ::close(connection);
    }
}

void LoopbackHttpServer::handle(int connection) {
    std::string data;
    char buffer[8192];
    size_t headerEnd = std::string::npos;
    size_t contentLength = 0;
    while (true) {
        if (headerEnd == std::string::npos) {
            headerEnd = data.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                const size_t at = data.find("Content-Length:");
                if (at != std::string::npos && at < headerEnd) {
                    // 15 is the length of "Content-Length:"; strtoul skips the blank after it.
                    // Without the header the body length stays 0.
                    contentLength = std::strtoul(data.c_str() + at + 15, nullptr, 10);
                }
            }
        }
        // The blank line takes 4 bytes: with headerEnd 50 and a body of 5, the request is complete
        // at 59 bytes, however many reads that took.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        // A peer that closes early leaves no record and gets no reply.
        if (n <= 0) return;
        data.append(buffer, size_t(n));
    }
    RecordedRequest request;
    const size_t space = data.find(' ');
    request.method = data.substr(0, space);
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so 6 - 3 - 1 = 2 characters give "/a".
    request.path = data.substr(space + 1, data.find(' ', space + 1) - space - 1);
    request.body = data.substr(headerEnd + 4, contentLength);
    std::pair<int, std::string> reply{404, "missing"};
    {
        // The request is recorded before the reply goes out, so a client holding its answer
        // already finds it in requests(). The lock ends before the send, which may block.
        std::lock_guard<std::mutex> lock(_mutex);
        _requests.push_back(request);
        const auto it = _answers.find(request.path);
        if (it != _answers.end()) reply = it->second;
    }
    const std::string response = "HTTP/1.1 " + std::to_string(reply.first) +
                                 " X\r\nContent-Length: " + std::to_string(reply.second.size()) +
                                 "\r\nConnection: close\r\n\r\n" + reply.second;
    ::send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
