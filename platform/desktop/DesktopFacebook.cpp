/*
 * Keeps one login session in memory and on disk and turns login and graph calls into answers for
 * the listener. The constructor restores the session from its file, a login begins or ends it,
 * each graph request carries its token, and a failed request or a logout ends it. Login answers
 * are queued for the main thread, while graph answers come from the HTTP callback. Both look up
 * the listener only when they deliver, so an answer with no listener installed is dropped.
 */
#include "platform/desktop/DesktopFacebook.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>

#include "app/BuildSettings.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"

namespace {
// The listener is fetched when the queued call runs, not when it is posted, so one removed in
// between is never called.
void toListener(std::function<void(FacebookListener&)> call) {
    engine::MainThreadQueue::instance().post([call] {
        if (FacebookListener* listener = FacebookPlugin::getListener()) call(*listener);
    });
}

// A file that cannot be opened gives an empty token, which the constructor takes as logged out.
// Reading one line also drops the newline that writeToken adds.
std::string readToken(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string token;
    std::getline(in, token);
    return token;
}

// Written beside and renamed over, so a crash leaves the old session or the new one; the
// file is created for its owner only and stays so.
bool writeToken(const std::string& file, const std::string& token) {
    const std::string partial = file + ".new";
    // O_TRUNC empties a partial file left by an earlier crash, and O_CLOEXEC keeps the descriptor
    // out of programs this process starts.
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string text = token + "\n";
    // The mode given to open counts only when the file is created, so a leftover one gets its mode
    // set here, before the token goes in. A short write counts as a failure.
    bool ok = ::fchmod(fd, 0600) == 0 &&
              ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close stands first so that the descriptor is released even after a failed write; its own
    // error also stops the rename.
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(partial.c_str(), file.c_str()) == 0) return true;
    std::remove(partial.c_str());
    return false;
}
}  // namespace

// A failed save does not undo the login: it holds for this run, and the next run finds whatever
// the file held before.
void DesktopFacebook::Session::begin(const std::string& newToken) {
    loggedIn = true;
    token = newToken;
    if (!writeToken(file, token))
        engine::log("Facebook (desktop): cannot keep the login in %s", file.c_str());
}

// The file must go too, or the next run would log in again from it.
void DesktopFacebook::Session::end() {
    loggedIn = false;
    token.clear();
    std::remove(file.c_str());
}

DesktopFacebook::DesktopFacebook(std::string sessionFile) {
    session->file = std::move(sessionFile);
    session->token = readToken(session->file);
    session->loggedIn = !session->token.empty();
}

// Works on bytes, so a UTF-8 character becomes several escapes: a space gives "%20" and "é" gives
// "%C3%A9". The unsigned char matters: a negative value would be out of range for isalnum and for
// the index into the digits.
std::string urlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void DesktopFacebook::init() {
    engine::log(session->loggedIn ? "Facebook (desktop): ready, logged in since an earlier run"
                                  : "Facebook (desktop): ready");
}

void DesktopFacebook::login(const std::vector<std::string>&) {
    if (BuildSettings::facebookCancelLogin()) {
        // A cancel also ends a login kept from an earlier run.
        session->end();
        engine::log("Facebook (desktop): login cancelled by the settings");
        toListener([](FacebookListener& l) { l.onLogin(false, "cancel"); });
        return;
    }
    // The session begins before the answer is queued, so a listener that asks for the token in
    // onLogin gets the new one.
    session->begin(BuildSettings::facebookToken());
    engine::log("Facebook (desktop): logged in");
    toListener([](FacebookListener& l) { l.onLogin(true, "login success"); });
}

void DesktopFacebook::api(const std::string& path, const std::string& method,
                          const std::map<std::string, std::string>& params,
                          const std::string& tag) {
    if (!session->loggedIn) return;  // as the SDK: nothing happens without a login
    // Names and values are encoded but the separators are not: token "a b" with fields=id gives
    // "access_token=a%20b&fields=id".
    std::string query = "access_token=" + urlEncode(session->token);
    for (const auto& [name, value] : params)
        query += "&" + urlEncode(name) + "=" + urlEncode(value);

    engine::network::HttpRequest request;
    request.tag = tag;
    // Only the exact text "POST" puts the parameters in the body; other methods leave the request
    // type at its default and carry them in the address.
    if (method == "POST") {
        request.type = engine::network::HttpRequest::Type::Post;
        request.url = BuildSettings::graphAddress() + path;
        request.body = query;
    } else {
        request.url = BuildSettings::graphAddress() + path + "?" + query;
    }
    // The address holds the token: log the path only.
    engine::log("Facebook (desktop): graph %s %s", method.c_str(), path.c_str());
    // A weak pointer, because the plug-in may be gone when the answer comes: capturing this would
    // then dangle, and a shared pointer would keep the old session alive.
    std::weak_ptr<Session> weakSession = session;
    request.callback = [weakSession](engine::network::HttpClient*,
                                     engine::network::HttpResponse& response) {
        if (!response.succeeded) {
            // An expired or unknown token, or no stand-in: the session is over, as the SDK says.
            engine::log("Facebook (desktop): graph request failed (%s)",
                        response.errorText.c_str());
            // With the plug-in gone there is no session left to end, but the current listener
            // still hears of the failure.
            if (auto s = weakSession.lock()) s->end();
            if (FacebookListener* l = FacebookPlugin::getListener())
                l->onLogin(false, "graph request failed");
            return;
        }
        if (FacebookListener* l = FacebookPlugin::getListener())
            l->onAPI(response.tag, response.bodyText());
    };
    engine::network::HttpClient::getInstance()->send(std::move(request));
}

void DesktopFacebook::logout() {
    session->end();
}
