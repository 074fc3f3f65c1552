#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace network {

class HttpClient;
struct HttpResponse;

// One HTTP exchange. Build it, hand it to HttpClient::send, and keep the returned id if the
// owner may go away before the reply (see HttpClient::detach).
struct HttpRequest {
    enum class Type { Get, Post };

    Type type = Type::Get;
    std::string url;
    // Whole header lines, "Name: value". A POST without a Content-Type header is sent as
    // "application/x-www-form-urlencoded".
    std::vector<std::string> headers;
    std::string body;  // POST only; bytes, not necessarily text
    std::string tag;   // free text, handed back in the response
    // Caller's slot, handed back untouched in the response; the caller owns what it points to
    // (and frees it in the callback, or after detach).
    void* userData = nullptr;
    // Runs on the main thread, once, unless the request was detached or the client shut down.
    std::function<void(HttpClient*, HttpResponse&)> callback;
};

struct HttpResponse {
    std::string tag;
    void* userData = nullptr;
    // The HTTP status code; 0 when no response arrived (refused, timeout, bad URL).
    long responseCode = 0;
    std::vector<uint8_t> body;
    std::vector<std::string> headers;  // response header lines without line ends
    // True for a completed transfer with a 2xx code.
    bool succeeded = false;
    // Empty on success; otherwise why it failed ("HTTP 404", curl's text for transfer errors).
    std::string errorText;

    std::string bodyText() const { return std::string(body.begin(), body.end()); }
};

using HttpRequestId = uint64_t;

// libcurl on one worker thread, requests in the order sent. Every callback is delivered on
// the main thread through MainThreadQueue. Call everything from the main thread.
class HttpClient {
  public:
    static HttpClient* getInstance();
    // Shuts the client down and frees it; a later getInstance makes a fresh one.
    static void destroyInstance();

    // Queues the request; returns its id (never 0). After shutdown nothing is sent, the
    // callback never runs and 0 is returned.
    HttpRequestId send(HttpRequest request);

    // The owner is gone: the request may still run, but its callback will not. Safe for an id
    // that already completed. userData stays the caller's to free.
    void detach(HttpRequestId id);

    // Seconds; applied to requests sent afterwards. Defaults: 30 to connect, 60 in all.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);  // the whole transfer
    int getTimeoutForRead() const;

    // Largest body accepted; a longer reply fails with an error. Default 64 MiB.
    void setMaxBodyBytes(size_t bytes);

    // Aborts what is running, drops what is queued, joins the worker; no callback arrives
    // afterwards, even one already queued for the main thread.
    void shutdown();

    ~HttpClient();

  private:
    HttpClient();
    class Worker;
    std::shared_ptr<Worker> _worker;
    HttpRequestId _nextId = 0;
    long _connectTimeout = 30;
    long _totalTimeout = 60;
    size_t _maxBodyBytes = 64u << 20;
};

}  // namespace network
}  // namespace engine
