#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A minimal HTTP/1.1 server on 127.0.0.1 at a port the system picks, answering each request
// through `handler` and closing the connection. Enough to stand in for a web endpoint.
class LocalHttpServer {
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
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();

    std::string address() const;  // "http://127.0.0.1:PORT"
    std::vector<Request> requests() const;

  private:
    void serve();
    void answer(int connection);

    Handler handler;
    int listener = -1;
    int port = 0;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread worker;
    mutable std::mutex mutex;
    std::vector<Request> seen;
};
