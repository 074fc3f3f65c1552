/*
 * Serves HTTP on a worker thread that accepts one connection at a time, reads the whole request,
 * asks the handler for a reply and closes the connection. The worker adds to the list of seen
 * requests under the mutex, and requests() copies it under the same lock. The destructor wakes the
 * worker through a pipe and joins it.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

LocalHttpServer::LocalHttpServer(Handler handler) : handler(std::move(handler)) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 in the zeroed address lets the system choose, and getsockname reports the choice.
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof where;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&where), size) != 0 ||
        listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port = ntohs(where.sin_port);
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe");
    wakeRead = ends[0];
    wakeWrite = ends[1];
    // The sockets and the pipe must exist before the thread starts, as serve() polls them at once.
    worker = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    (void)!write(wakeWrite, "x", 1);
    // Closing comes after the join, because the worker uses these descriptors until it ends.
    worker.join();
    close(listener);
    close(wakeRead);
    close(wakeWrite);
}

std::string LocalHttpServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex);
    return seen;
}

void LocalHttpServer::serve() {
    for (;;) {
        pollfd watched[2] = {{listener, POLLIN, 0}, {wakeRead, POLLIN, 0}};
        if (poll(watched, 2, -1) < 0) continue;
        // A byte in the pipe ends the loop even if a connection is waiting.
        if (watched[1].revents) return;
        int connection = accept(listener, nullptr, nullptr);
        if (connection >= 0) {
            answer(connection);
            close(connection);
        }
    }
}

void LocalHttpServer::answer(int connection) {
    std::string received;
    size_t headerEnd = std::string::npos;
    size_t bodyLength = 0;
    char buffer[4096];
    for (;;) {
        // The body starts 4 bytes after headerEnd, past the blank line, and counts as complete
        // once bodyLength bytes are in.
        if (headerEnd != std::string::npos && received.size() >= headerEnd + 4 + bodyLength) break;
        ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        // A client that closes early or fails gets no answer and is not recorded.
        if (got <= 0) return;
        received.append(buffer, got);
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
        // getline splits at the line feed only, so the carriage return is still at the end of the
        // line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) request.headers.push_back(line);
    }
    request.body = received.substr(headerEnd + 4, bodyLength);
    // Called on the worker thread without the lock and before the request is recorded, so
    // requests() called from the handler does not list the current one.
    Reply reply = handler(request);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Done before sending, so the request is listed by the time the client has its reply.
        seen.push_back(request);
    }
    std::string response = "HTTP/1.1 " + std::to_string(reply.status) +
                           " X\r\nContent-Type: application/json\r\n" +
                           "Content-Length: " + std::to_string(reply.body.size()) +
                           "\r\nConnection: close\r\n\r\n" + reply.body;
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
