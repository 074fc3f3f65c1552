/*
 * Sends HTTP requests one after another on a worker thread and delivers the replies on the main
 * thread. send() records an id in live and queues a Job; run() takes it, perform() does the
 * blocking transfer, and a posted function calls the callback if the id is still live. Removing an
 * id from live is thus how detach() cancels a delivery. shutdown() sets stopped, which wakes an
 * idle worker, aborts a running transfer and silences replies already posted, then joins the
 * thread.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <strings.h>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {
namespace network {

// The worker: a queue of requests, one thread running them with libcurl, and the set of
// ids still wanted. It is shared with the functions posted to the main thread, so a reply that
// is still queued when the client goes away finds `stopped` set and does nothing.
class HttpClient::Worker {
  public:
    // The limits are copied when the request is sent, so changing them on the client affects later
    // requests only.
    struct Job {
        HttpRequestId id;
        HttpRequest request;
        long connectTimeout;
        long totalTimeout;
        size_t maxBody;
    };

    // Guards queue and live. stopped is atomic because the transfer callbacks and run() also read
    // it without the lock.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    // Sent and neither delivered nor detached.
    std::set<HttpRequestId> live;
    std::atomic<bool> stopped{false};
    std::thread thread;
    HttpClient* owner = nullptr;

    void run();
    HttpResponse perform(Job& job);
};

namespace {

std::once_flag gCurlInit;
std::mutex gInstanceMutex;
HttpClient* gInstance = nullptr;

// What the curl callbacks need to reach during one transfer; it lives on the stack of perform().
struct Transfer {
    HttpResponse* response;
    size_t maxBody;
    bool tooLarge = false;
    const std::atomic<bool>* stopped;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Returning less than was offered makes curl abort, and tooLarge tells perform() why. With a
    // limit of 1000 and 900 bytes held, 100 more are accepted but 200 are not.
    if (t->response->body.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0;
    }
    t->response->body.insert(t->response->body.end(), data, data + n);
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // curl passes one header line per call. The status line stays as the first entry, while the
    // blank line that ends the block is dropped.
    std::string line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    // A redirect or 100-continue starts a new header block; keep only the last one.
    if (line.rfind("HTTP/", 0) == 0) t->response->headers.clear();
    if (!line.empty()) t->response->headers.push_back(std::move(line));
    // The full count is returned although the stored line was trimmed; any other number would
    // abort the transfer.
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result aborts the transfer, so shutdown() need not wait for the full timeout.
    return static_cast<Transfer*>(user)->stopped->load() ? 1 : 0;
}

}  // namespace

HttpResponse HttpClient::Worker::perform(Job& job) {
    HttpResponse response;
    response.tag = job.request.tag;
    response.userData = job.request.userData;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.errorText = "cannot create a transfer";
        return response;
    }
    Transfer transfer{&response, job.maxBody, false, &stopped};
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    bool hasContentType = false;
    for (const auto& line : job.request.headers) {
        headers = curl_slist_append(headers, line.c_str());
        // Header names ignore case, so a caller's "content-type:" also prevents the form default
        // from being added.
        if (strncasecmp(line.c_str(), "content-type:", 13) == 0) hasContentType = true;
    }
    // Without this, curl waits a second for a "100 Continue" before a large body.
    headers = curl_slist_append(headers, "Expect:");
    if (job.request.type == HttpRequest::Type::Post) {
        if (!hasContentType)
            headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // An explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(job.request.body.size()));
        // curl keeps this pointer without copying the data, so the job must stay unchanged until
        // the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.request.body.data());
    }
    curl_easy_setopt(curl, CURLOPT_URL, job.request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Limits redirects as well, so a server cannot send the client on to a file address or another
    // protocol.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which is not suitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
    // Covers the whole transfer, connecting included.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.totalTimeout);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this, onProgress() would never see the stop flag.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");

    CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.responseCode);
    if (rc != CURLE_OK) {
        if (transfer.tooLarge)
            response.errorText = "reply body larger than " + std::to_string(job.maxBody) + " bytes";
        else
            response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
        // A partial body is dropped, so a failed transfer does not look like a short reply.
        response.body.clear();
    } else if (response.responseCode < 200 || response.responseCode >= 300) {
        // To curl, a completed 404 is a success, so the status is checked here. The body is kept,
        // and the callback can read the server's error text.
        response.errorText = "HTTP " + std::to_string(response.responseCode);
    } else {
        response.succeeded = true;
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

void HttpClient::Worker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopped || !queue.empty(); });
            if (stopped) return;
            job = std::move(queue.front());
            queue.pop_front();
            // Detached while it was waiting, so no transfer is made.
            if (!live.count(job.id)) continue;
        }
        // Held by shared pointer, so copies of the posted function share one reply instead of
        // duplicating its body.
        auto response = std::make_shared<HttpResponse>(perform(job));
        // The client is shutting down: a transfer it aborted is neither logged nor delivered.
        if (stopped) return;
        if (!response->succeeded) {
            // Tags are often the address; a query string may hold a token, so it stays out.
            std::string what = job.request.tag.substr(0, job.request.tag.find('?'));
            log("http: %s failed: %s", what.empty() ? "request" : what.c_str(),
                response->errorText.c_str());
        }
        auto callback = std::make_shared<std::function<void(HttpClient*, HttpResponse&)>>(
            std::move(job.request.callback));
        // owner can be read on this thread because shutdown() joins it before the client is
        // destroyed.
        MainThreadQueue::instance().post(
            [worker = owner->_worker, id = job.id, callback, response] {
                {
                    std::lock_guard<std::mutex> lock(worker->mutex);
                    // Erasing the id claims the delivery; 0 means it was detached in the meantime.
                    if (worker->stopped || worker->live.erase(id) == 0) return;
                }
                // Called with the lock released, since a callback may well call send() or
                // detach(), which take the same mutex.
                if (*callback) (*callback)(worker->owner, *response);
            });
    }
}

namespace {

// Stops the worker at process exit, before the main-thread queue it posts to is gone.
struct ExitGuard {
    // Statics are destroyed in reverse order of construction, so creating the queue here makes it
    // outlive this guard.
    ExitGuard() { MainThreadQueue::instance(); }
    ~ExitGuard() { HttpClient::destroyInstance(); }
};

}  // namespace

HttpClient* HttpClient::getInstance() {
    static ExitGuard guard;
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (!gInstance) gInstance = new HttpClient();
    return gInstance;
}

void HttpClient::destroyInstance() {
    HttpClient* instance;
    {
        std::lock_guard<std::mutex> lock(gInstanceMutex);
        instance = gInstance;
        gInstance = nullptr;
    }
    // Deleted outside the lock because the destructor waits for the worker. A getInstance() call
    // in the meantime creates a new client.
    delete instance;
}

HttpClient::HttpClient() : _worker(std::make_shared<Worker>()) {
    // curl's global set-up must run once per process, before the first worker uses the library.
    std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _worker->owner = this;
    // Started last, when owner is set. A plain pointer is enough, because the destructor joins the
    // thread while _worker still exists.
    _worker->thread = std::thread([worker = _worker.get()] { worker->run(); });
}

HttpClient::~HttpClient() {
    shutdown();
}

HttpRequestId HttpClient::send(HttpRequest request) {
    std::lock_guard<std::mutex> lock(_worker->mutex);
    // After shutdown nothing is queued, and the 0 returned is an id that detach() ignores.
    if (_worker->stopped) return 0;
    HttpRequestId id = ++_nextId;
    _worker->live.insert(id);
    _worker->queue.push_back(
        {id, std::move(request), _connectTimeout, _totalTimeout, _maxBodyBytes});
    _worker->wake.notify_one();
    return id;
}

void HttpClient::detach(HttpRequestId id) {
    if (id == 0) return;
    std::lock_guard<std::mutex> lock(_worker->mutex);
    // A transfer already under way runs to its end, and its reply is then discarded on the main
    // thread.
    _worker->live.erase(id);
}

void HttpClient::setTimeoutForConnect(int seconds) {
    _connectTimeout = seconds > 0 ? seconds : 1;
}
int HttpClient::getTimeoutForConnect() const {
    return static_cast<int>(_connectTimeout);
}
void HttpClient::setTimeoutForRead(int seconds) {
    // At least one second, because curl takes 0 to mean no time limit at all.
    _totalTimeout = seconds > 0 ? seconds : 1;
}
int HttpClient::getTimeoutForRead() const {
    return static_cast<int>(_totalTimeout);
}
void HttpClient::setMaxBodyBytes(size_t bytes) {
    _maxBodyBytes = bytes;
}

void HttpClient::shutdown() {
    {
        std::lock_guard<std::mutex> lock(_worker->mutex);
        // Makes a second call harmless, such as the destructor's after an explicit shutdown().
        if (_worker->stopped && !_worker->thread.joinable()) return;
        // Set under the mutex, so the worker cannot miss the wake-up between testing the flag and
        // going to sleep.
        _worker->stopped = true;
        _worker->queue.clear();
        _worker->live.clear();
        _worker->wake.notify_all();
    }
    // Joined after the lock is released, since run() needs the mutex to wake and see the flag.
    if (_worker->thread.joinable()) _worker->thread.join();
}

}  // namespace network
}  // namespace engine
