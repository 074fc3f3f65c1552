#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server for tests on 127.0.0.1 at a port the system picks. It records every
// request and answers it, one connection at a time, through a handler or, by default, from a
// table of answers by target (404 for a target it does not know). Stops when destroyed.
class LoopbackHttpServer {
  public:
    struct Request {
        std::string method;
        std::string target;  // path and query
        std::vector<std::string> headers;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
    };
    using Handler = std::function<Reply(const Request&)>;

    LoopbackHttpServer();
    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();

    // The default handler's table: `target` answers with `status` and `body`; answerEverything
    // sets the answer for every target not in the table.
    void answer(const std::string& target, int status, const std::string& body);
    void answerEverything(int status, const std::string& body);

    int port() const { return _port; }
    std::string address() const;  // "http://127.0.0.1:PORT"
    std::string url(const std::string& path) const { return address() + path; }
    std::vector<Request> requests() const;
    size_t requestCount() const;

  private:
    Reply fromTable(const Request& request) const;
    void serve();
    void handle(int connection);

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    int _wakeRead = -1;
    int _wakeWrite = -1;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _table;
    Reply _everything{404, "missing"};
    std::vector<Request> _seen;
    std::thread _worker;
};
